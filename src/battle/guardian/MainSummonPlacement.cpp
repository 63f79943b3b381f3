// MainSummon's placement on the field: its species' row of the placement table, once a
// scene, at the end of the summon.
#include "battle/guardian/GuardianPlacement.h"
#include "battle/guardian/MainSummon.h"
#include "common/GuardianMasterData.h"
#include "engine/Element.h"
#include "engine/PictureHolder.h"
#include "engine/Screen.h"

namespace numeria {

void MainSummon::setSummonSizeMovement() {
    const int species = guardianMasterData ? guardianMasterData->eqID : -1;
    const GuardianPlacementPlan plan = planGuardianPlacement(species, Screen::height());

    if (!plan.attackSprite.empty() && attackGuardianNormal) attackGuardianNormal->setSprite(plan.attackSprite);
    if (showSummonBattleShadow) showSummonBattleShadow->setSprite(plan.shadow);
    if (plan.scale && summonObject) summonObject->scale = *plan.scale;
    if (summonObjectLoc) {
        // Each move keeps x and sets the depth to 0; the parent is unscaled, so the
        // anchor's local y moves as its world y does.
        for (const float dy : plan.anchorMoves) {
            const Vec3 at = summonObjectLoc->position;
            summonObjectLoc->position = {at.x, at.y + dy, 0};
        }
    }
    if (plan.frontBack) movement = "frontback";
    switch (plan.weapons) {
        case GuardianWeapons::Blazon:
            if (weaponBlazon) weaponBlazon->scale = {-1, 1, 1};
            break;
        case GuardianWeapons::Emperon:
            if (phiWeapon1) phiWeapon1->scale = {1, 1, 1};
            break;
        case GuardianWeapons::BunBones:
            for (Element* bone : {bunBone1, bunBone2})
                if (bone) bone->scale = {1, 1, 1};
            break;
        case GuardianWeapons::None: break;
    }
}

}  // namespace numeria
