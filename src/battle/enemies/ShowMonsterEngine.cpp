/*
 * Carries out a computed plan on the scene's three enemy slots. Start finds the scene parts and
 * keeps pointers to them, so it has to run before setMonster, which turns keys, random draws and
 * screen height into a plan and then writes it out. Parts are checked for null one by one, so a
 * missing one drops only its own step. Object positions are worked out from where the objects
 * stand, so the result depends on setMonster running once.
 */
#include "battle/enemies/ShowMonsterEngine.h"

#include <string>

#include "battle/enemies/MainEnemy.h"
#include "engine/PictureHolder.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "data/SettingKeys.h"
#include "common/GuardianMasterData.h"
#include "battle/enemies/EnemySlotSetup.h"

namespace numeria {

void ShowMonsterEngine::Start() {
    Scene& s = scene();
    guardianMasterData = s.findObjectOfType<GuardianMasterData>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    // Scene names count from 1 and the arrays from 0: index 2 holds "ShowEnemy3".
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        showEnemy[i] = PictureHolder::find(s, "ShowEnemy" + n);
        showEnemyBattleShadow[i] = PictureHolder::find(s, "ShowEnemyBattleShadow" + n);
        enemyObject[i] = s.find("enemyObject" + n);
        sizeObject[i] = s.find("sizeObject" + n);
    }
}

// Without master data the answer is an empty name, which callers pass on to the holder unchecked.
std::string ShowMonsterEngine::sprite(int speciesId, const char* category) const {
    return guardianMasterData ? guardianMasterData->getGuardianSprite(speciesId, category) : std::string();
}

void ShowMonsterEngine::setMonster() {
    // 1. The handover, in read order.
    sel_level = handover::kLevel.get();
    sel_stage = handover::kStage.get();
    sel_enemy1 = handover::kEnemy1.get();
    sel_enemy2 = handover::kEnemy2.get();
    sel_enemy3 = handover::kEnemy3.get();
    cur_scene = handover::kCurScene.get();

    // 2. Three pool numbers, always, in slot order: the random stream's order matters.
    std::array<int, kEnemySlotCount> draws{};
    for (int& draw : draws) draw = Random::range(kPoolDrawMin, kPoolDrawEnd);

    const SetMonsterPlan plan = planSetMonster({sel_enemy1, sel_enemy2, sel_enemy3}, draws, Screen::height());

    // 3. Every shadow starts extra small.
    for (PictureHolder* shadow : showEnemyBattleShadow)
        if (shadow) shadow->setSprite(shadowXS);

    // 4. Each slot that found a row, in slot order.
    for (std::size_t i = 0; i < plan.slots.size(); ++i) {
        // A slot without a row keeps its picture, its stored settings and the extra-small shadow
        // from step 3.
        if (!plan.slots[i]) continue;
        const SlotSetup& setup = *plan.slots[i];
        if (showEnemy[i]) {
            // A row may name no species; the slot then shows the blank picture.
            showEnemy[i]->setSprite(setup.pictureSpeciesId ? sprite(*setup.pictureSpeciesId, "preview") : blankGuardian);
        }
        for (const SlotSetting& setting : setup.settings) {
            if (const int* number = std::get_if<int>(&setting.value)) {
                Settings::setInt(setting.key, *number);
            } else {
                Settings::setString(setting.key, std::get<std::string_view>(setting.value));
            }
        }
        if (setup.shadowSprite && showEnemyBattleShadow[i]) {
            const std::string_view s = *setup.shadowSprite;
            // The plan names a shadow by constant and the members hold the sprite to use. A name
            // other than these three gives the blank picture, while no name at all leaves the
            // extra-small shadow.
            showEnemyBattleShadow[i]->setSprite(s == kShadowS   ? shadowS
                                                : s == kShadowM ? shadowM
                                                : s == kShadowL ? shadowL
                                                                : blankGuardian);
        }
        if (setup.idleStyle && mainEnemy) {
            // The field is a pointer into mainEnemy, so writing through it changes the style
            // there; null means the slot has none.
            if (std::string* field = mainEnemy->idleStyleField(setup.slot)) *field = *setup.idleStyle;
        }
        // The scale is set outright, while the moves below build on each other, each starting from
        // the position the last one left.
        if (setup.sizeScale && sizeObject[i]) sizeObject[i]->scale = *setup.sizeScale;
        if (enemyObject[i]) {
            for (const float dy : setup.enemyObjectMovesY)
                enemyObject[i]->position = moveEnemyObject(enemyObject[i]->position, dy);
        }
    }

    // 5. The small-screen lift, whatever the slots hold.
    if (plan.finalLiftY) {
        for (Element* object : enemyObject)
            if (object) object->position = moveEnemyObject(object->position, *plan.finalLiftY);
    }
}

// Index 2 is slot 3, the last enemy. Only the picture changes; shadow, scale and position stay as
// setMonster left them.
void ShowMonsterEngine::setBunSPForm() {
    if (showEnemy[2]) showEnemy[2]->setSprite(sprite(161, "special"));
}

void ShowMonsterEngine::setBlazonSPForm() {
    if (showEnemy[2]) showEnemy[2]->setSprite(sprite(14, "special"));
}

}  // namespace numeria
