/*
 * Finds the drop row's scene objects once in Start, then at each battle end runs one award pass
 * and paints what it reports. The component is itself the pass's memory, so the handled flags
 * outlive the call and a second end in the same scene sees them.
 */
#include "battle/rewards/DropCardGuardian.h"

#include <string>

#include "battle/enemies/MainEnemy.h"
#include "data/SettingKeys.h"
#include "common/GuardianMasterData.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"

namespace numeria {

void DropCardGuardian::Start() {
    // All three arrays hold four entries, so cardDrop's size bounds the others too; index 0
    // belongs to "showDrop1".
    for (std::size_t i = 0; i < cardDrop.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        cardDrop[i] = PictureHolder::find(scene(), "showDrop" + n);
        soldReward[i] = scene().find("soldReward" + n);
        fragmentReward[i] = scene().find("fragmentReward" + n);
    }
    mainEnemy = scene().findObjectOfType<MainEnemy>();
    guardianMasterData = scene().findObjectOfType<GuardianMasterData>();
    isSlotSaved = {};
}

void DropCardGuardian::setDropCardAfterBattle() {
    // Leaving before the pass keeps every slot unhandled, so nothing is stored or sold.
    if (!mainEnemy || !guardianMasterData) {
        Log::line("BATTLE: the drop row has no enemy side or species service in this scene; no drops awarded");
        return;
    }
    const std::array<std::string, 3> keys = {handover::kEnemy1.get(), handover::kEnemy2.get(),
                                             handover::kEnemy3.get()};
    // The qualifier reaches the free function; unqualified, the name would find this member, which
    // takes no arguments.
    const DropPassResult pass = numeria::setDropCardAfterBattle(*mainEnemy, *this, keys, *guardianMasterData);
    for (const DropShown& shown : pass.shown) {
        const auto index = static_cast<std::size_t>(shown.position - 1);
        if (shown.iconSpecies && cardDrop[index])
            cardDrop[index]->setSprite(guardianMasterData->getGuardianSprite(*shown.iconSpecies, "icon"));
        // An empty marker gives null, which leaves a marker from an earlier pass alone.
        Element* marker = shown.marker == "sold"       ? soldReward[index]
                          : shown.marker == "fragment" ? fragmentReward[index]
                                                       : nullptr;
        if (marker) marker->setShown(true);
    }
}

}  // namespace numeria
