// HomeEnhance: the home screen's enhancement tab.
//
// The player gives up two owned guardians, the offers, to strengthen a third, the base:
// picks base, offer 1 and offer 2 one at a time from the enhance grid, each after a
// confirmation popup; the third pick quotes the category, the exp and the gold cost;
// the enhance button charges the gold, gives the base the offers' exp and removes the
// offers. Base and both offers of one species make it "Perfect": the base also learns a
// random ability when its grade leaves a free slot, and then gains an enhancement point.
//
// The equipped guardian may be the base (as the first pick) and is never an offer. A
// confirmed pick records the guardian its popup named. Nothing is saved before the
// enhancement runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Grade.h"
#include "data/Records.h"

namespace numeria {

class Element;
class ShowEnhancePreviewBase;
class ShowEnhanceBase;
class ShowEnhanceOffer1;
class ShowEnhanceOffer2;
class ShowEnhanceButton;
class ShowLevelupGuardian;
class ShowEnhanceSelect;

// What one offer costs and gives, by its species: 4-7 25000 gold for 50000 exp; 8
// 50000 for 200000; any other by grade: S 100000 for 25000, A 50000 for 10000,
// B 25000 for 5000, C 10000 for 1000, D 5000 for 500.
struct OfferValue {
    int cost = 0;
    int exp = 0;
    bool operator==(const OfferValue&) const = default;
};
OfferValue offerValue(int speciesId);

// "Perfect" when all three are of one species, else "Normal".
std::string enhanceCategory(int baseSpecies, int offer1Species, int offer2Species);

// A free ability slot within the grade's allowance (C slot 1; B 1-2; A 1-3; S 1-4; D never).
bool hasFreeAbilitySlot(const GuardianOwn& guardian, Grade grade);

// The quote's description line.
std::string enhanceDescription(std::string_view category, int exp, bool freeAbilitySlot);

// The list without the two offers (offer 1 first; offer 2 then counted in the shortened
// list), renumbered 0..n-1.
std::vector<GuardianOwn> withoutOffers(std::vector<GuardianOwn> list, int offer1, int offer2);
// The base's position once the offers are gone.
int positionAfterOffers(int base, int offer1, int offer2);

// The texts of the tab at rest.
inline constexpr const char* kEnhanceRestStatus = "Status: -";
inline constexpr const char* kEnhanceRestDesc = "Select Guardian as base, and 2 guardian as offer.";
inline constexpr const char* kEnhanceRestCost = "Enhancement Cost: -";
inline constexpr const char* kCannotOfferEquipped = "You can't set equiped guardian as Offer";

// The tab's elements, handed over by the scene's builder. Index 0 is slot 1.
struct HomeEnhanceView {
    Element* textEnhanceStatus = nullptr;
    Element* textEnhanceStatusDesc = nullptr;
    Element* textEnhanceCost = nullptr;
    Element* popupSelectedEnhanceText = nullptr;
    Element* LevelPrevious = nullptr;
    Element* LevelCurrent = nullptr;
    Element* LevelPrevStat = nullptr;
    Element* LevelAddStat = nullptr;
    Element* enhanceRewardExp = nullptr;
    Element* enhanceNewAbility = nullptr;
    Element* dropGuardianBase = nullptr;
    Element* dropGuardianOffer1 = nullptr;
    Element* dropGuardianOffer2 = nullptr;

    ShowEnhancePreviewBase* showEnhancePreviewBase = nullptr;
    ShowEnhanceBase* showEnhanceBase = nullptr;
    ShowEnhanceOffer1* showEnhanceOffer1 = nullptr;
    ShowEnhanceOffer2* showEnhanceOffer2 = nullptr;
    ShowEnhanceButton* showEnhanceButton = nullptr;
    ShowLevelupGuardian* showLevelupGuardian = nullptr;
    std::array<ShowEnhanceSelect*, 12> showEnhanceSelect{};
};

// The guardian a pick confirmation was opened for.
struct PendingPick {
    int position = -1;
    GuardianOwn row;
    bool valid() const { return position >= 0; }
};

}  // namespace numeria
