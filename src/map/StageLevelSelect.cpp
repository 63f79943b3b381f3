// The stage table run for the map's selection: the battle hand-over and the stage popup.
//
// The fixed part runs for every selection, so a level without a row still leaves a
// sound hand-over: three enemies, no fragment chances, no rare encounter, and the
// selected stage, level and difficulty. The row's part follows the order the battle's
// keys are written in (BattleHandover.h); each run draws a new encounter roll, and the
// last run before the battle button decides the battle.
#include <string>

#include "engine/Random.h"
#include "engine/Settings.h"
#include "common/GuardianMasterData.h"
#include "common/BattleHandover.h"
#include "map/StageInfoEngine.h"
#include "map/StageTable.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// The stored difficulty of a story stage's own slot.
std::string storedDifficulty(const std::string& stage) {
    const auto slot = ownSlot(SaveSystem::LoadStageProgress(), stage);
    return slot ? slot->difficulty : std::string{};
}

}  // namespace

void StageInfoEngine::LevelSelect() {
    handover::kNumberEnemy.set(handover::kAllThreeEnemies);
    hideAllFragmentRare();
    handover::kFragmentRate1.set(0);
    handover::kFragmentRate2.set(0);
    handover::kFragmentRate3.set(0);
    ratePlus = rateMinus = rateMulti = rateDivide = 0;
    exp = gold = 0;
    setText(infoStageName, "Stage: " + stage);
    handover::kRareGuardian.set(handover::kNoRare);
    setText(textEncounter, "Rare Encounter!");
    show(levelStage, true);
    show(levelPortal, false);
    show(firstBossBonus, false);
    if (stage == "Portal") {
        setText(textEncounter, "Legend Encounter!");
        show(levelStage, false);
        show(levelPortal, true);
    }

    if (const StageRow* row = findStageRow(stage, level)) fillRow(*row);

    handover::kLevel.set(level);
    handover::kStage.set(stage);
    handover::kDifficulty.set(difficulty);
    setMaxLevelProgress();
}

void StageInfoEngine::setOperatorBonusRate() {
    handover::kRatePlus.set(ratePlus);
    handover::kRateMinus.set(rateMinus);
    handover::kRateMultiply.set(rateMulti);
    handover::kRateDivide.set(rateDivide);
    handover::kExp.set(exp);
    handover::kGold.set(gold);
    handover::kGem.set(0);
}

void StageInfoEngine::fillRow(const StageRow& row) {
    ratePlus = row.rates[0];
    rateMinus = row.rates[1];
    rateMulti = row.rates[2];
    rateDivide = row.rates[3];
    exp = scaledReward(row.exp, row.scaled, difficulty);
    gold = scaledReward(row.gold, row.scaled, difficulty);
    setOperatorBonusRate();
    setText(infoOperator, "\n" + std::to_string(ratePlus) + "%\n" + std::to_string(rateMinus) + "%\n" +
                               std::to_string(rateMulti) + "%\n" + std::to_string(rateDivide) + "%");
    setText(infoReward, "\n" + std::to_string(exp) + "\n" + std::to_string(gold));

    handover::kEnemy1.set(row.enemies[0]);
    handover::kEnemy2.set(row.enemies[1]);
    handover::kEnemy3.set(row.enemies[2]);
    handover::kCardRate1.set(cardTierRate(drop, row.cardTiers[0]));
    handover::kCardRate2.set(cardTierRate(drop, row.cardTiers[1]));
    handover::kCardRate3.set(cardTierRate(drop, row.cardTiers[2]));
    if (row.fragmentTier != '-') handover::kFragmentRate3.set(fragmentTierRate(drop, row.fragmentTier));

    if (!row.caption.empty()) setText(textEncounter, std::string(row.caption));
    fillPreview(row);

    // The boss pays its first-clear gems until it is first beaten on "Easy".
    if (isStoryBoss(row) && difficulty == "Easy" && storedDifficulty(stage) == "Easy") {
        handover::kGem.set(kFirstClearGem);
        show(firstBossBonus, true);
    }

    const auto threshold = encounterThreshold(row, rateRareEncounter, rateSRareEncounter);
    if (!threshold) return;
    randomEncounter = Random::range(1, 101);
    if (randomEncounter > *threshold) return;
    const EncounterRule& hit = *row.encounter;
    handover::kEnemy3.set(row.rareKey);
    handover::kCardRate3.set(cardTierRate(drop, hit.hitTier));
    if (hit.hitFragment) handover::kFragmentRate3.set(drop.fragmentA);
    handover::kRareGuardian.set(row.rareKey);
    handover::kGem.set(hit.hitAddsGem ? handover::kGem.get() + hit.hitGem : hit.hitGem);
}

void StageInfoEngine::fillPreview(const StageRow& row) {
    for (std::size_t i = 0; i < row.icons.size(); ++i) {
        const int icon = row.icons[i];
        std::string sprite;
        if (icon >= 0 && guardianMasterData_) sprite = guardianMasterData_->getGuardianSprite(icon, "icon");
        else sprite = std::string(fixedIconSprite(icon));
        if (showEnemy[i]) showEnemy[i]->setSprite(sprite);

        const char mark = row.marks[i];
        if (mark == '.') continue;
        show(rareSlot[i], true);
        setText(textSlot[i], std::string(markLabel(mark)));
        if (mark == 'r' || mark == 's' || mark == 'u') show(fragmentSlot[i], true);
    }
    if (row.encounterSpecies >= 0 && showRareEncounter && guardianMasterData_)
        showRareEncounter->setSprite(guardianMasterData_->getGuardianSprite(row.encounterSpecies, "fit"));
}

}  // namespace numeria
