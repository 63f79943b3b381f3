// The enhancement itself: ability, exp, the offers given up, then the charge; the result texts.
#include "engine/Log.h"
#include "data/EquippedStats.h"
#include "common/GuardianMasterData.h"
#include "home/HomeCollection.h"
#include "common/ElementSetters.h"
#include "common/ShowPictures.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"

namespace numeria {
bool HomeCollection::enhanceGuardianProcess() {
    const int base = selectUniqueIdBase;
    const int exp = selectExpOffer1 + selectExpOffer2;
    const int cost = selectCostOffer1 + selectCostOffer2;
    {
        // The three picks must still stand as they were picked, and neither offer may be
        // the equipped guardian.
        const GuardianData owned = SaveSystem::LoadGuardianPlayer();
        const GuardianOwn* baseRow = ownedAt(owned, base);
        const GuardianOwn* offer1 = ownedAt(owned, selectIdOffer1);
        const GuardianOwn* offer2 = ownedAt(owned, selectIdOffer2);
        if (totalSelectEnhance != 3 || base != selectIdBase || !baseRow || !offer1 || !offer2 ||
            offer1->isEquip || offer2->isEquip) {
            Log::line("HOME: the enhancement picks no longer stand; nothing enhanced");
            return false;
        }
    }

    int rolled = 0;
    bool learned = false;
    if (selectEnhanceStatus == "Perfect") {
        rolled = species_.getRandomGuardianAbility(false, base);
        setGuardianDataRequest("enhance_base_grade");
        // A roll that found nothing (an ability file without the rolled grade; the roll
        // logs it) teaches nothing, and so gives no enhancement point either.
        if (rolled > 0) learned = SaveSystem::getAbilitySelectedGuardian(rolled, base, std::string(gradeLetter(selectEnhanceBaseGrade)));
    }

    const GuardianData before = SaveSystem::LoadGuardianPlayer();
    const GuardianOwn* baseBefore = ownedAt(before, base);
    if (!baseBefore) {
        Log::line("HOME: the enhancement's base went missing from the saved list; stopped, nothing charged");
        return false;
    }
    const EquippedStats figuresBefore = computeEquippedStats(status, *baseBefore);
    setText(enhance.LevelPrevious, std::to_string(figuresBefore.eqLevel));
    setText(enhance.LevelPrevStat, std::to_string(figuresBefore.eqHp) + "\n" + std::to_string(figuresBefore.eqSp) +
                                       "\n" + std::to_string(static_cast<int>(figuresBefore.eqTime)) + "\n" +
                                       std::to_string(figuresBefore.eqAtk));

    SaveSystem::getExpSelectedGuardian(exp, base);

    const GuardianData after = SaveSystem::LoadGuardianPlayer();
    const GuardianOwn* baseAfter = ownedAt(after, base);
    if (!baseAfter) {
        Log::line("HOME: the enhancement's base went missing from the saved list; stopped after the exp, nothing charged");
        return false;
    }
    const EquippedStats figuresAfter = computeEquippedStats(status, *baseAfter);
    setText(enhance.LevelCurrent, std::to_string(figuresAfter.eqLevel));
    setText(enhance.LevelAddStat,
            "+" + std::to_string(figuresAfter.eqHp - figuresBefore.eqHp) + "\n+" +
                std::to_string(figuresAfter.eqSp - figuresBefore.eqSp) + "\n+" +
                std::to_string(static_cast<int>(figuresAfter.eqTime) - static_cast<int>(figuresBefore.eqTime)) +
                "\n+" + std::to_string(figuresAfter.eqAtk - figuresBefore.eqAtk));

    const std::vector<GuardianOwn> list = withoutOffers(after.guardiansOwn, selectIdOffer1, selectIdOffer2);
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);

    // The gold is taken once the enhancement stands in the guardian file: the two are
    // different files, and a crash between them must not charge for nothing.
    SaveSystem::PlayerStatusChanges({.gold = -cost});
    if (detail.loadGameInfo) detail.loadGameInfo->loadGameInfoData();

    const GridPages pages = pagesAfterRemoval(page, pageMax, static_cast<int>(list.size()));
    page = pages.page;
    pageMax = pages.pageMax;

    setText(enhance.enhanceNewAbility, "- No Ability learned.");
    setTextColor(enhance.enhanceNewAbility, kTextBlack);
    setText(enhance.enhanceRewardExp, "- " + std::to_string(exp) + " Exp");
    if (learned) {
        const std::string grade = species_.getAbilityGrade(rolled);
        setText(enhance.enhanceNewAbility, "- " + grade + " Grade Ability: " + species_.getAbilityName(rolled));
        if (const auto colour = abilityGradeColour(grade)) setTextColor(enhance.enhanceNewAbility, *colour);
        SaveSystem::addGuardianStatPlusBonus(positionAfterOffers(base, selectIdOffer1, selectIdOffer2));
    }

    playSound(ability.getRewardSound);
    selection = HomeSelection::inList(0);
    resetAllEnhanceScreen();
    setSelectedEnhanceFlag();
    loadGuardianPlayer();
    return true;
}

}  // namespace numeria
