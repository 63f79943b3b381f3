// HomeDetail: the home screen's detail panel of the chosen guardian, equip and sale.
//
// The panel shows the guardian's card (frame and badge by grade, its "fit" picture,
// name, operator, strong and weak operator), its name with enhancement points, level,
// HP, SP, time and attack with their bonuses, exp within the level, its species skill
// and its abilities (HomeAbility.h). Equip makes it the one equipped guardian; Sell
// gives it up for gold by its grade after a confirmation popup. The equipped guardian
// can never be sold, and a sale acts on the guardian its popup named.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Grade.h"
#include "data/Records.h"

namespace numeria {

class Element;
class ShowSelectedGuardian;
class ShowCardTemplate;
class ShowCardGrade;
class ButtonEquip;
class LoadGameInfo;

// Gold for a sale by species grade: D 500, C 1000, B 2000, A 5000, S 10000, else 0.
int salePrice(std::optional<Grade> grade);
// "Are You Sure to Discard \n<name>\n for <price> Gold?"
std::string saleQuestion(std::string_view name, int price);
// The name, with " (+n)" once the guardian has enhancement points.
std::string detailName(std::string_view speciesName, int plusStat);

inline constexpr const char* kCannotSellEquipped = "You can't sell equiped guardian";

// The panel's elements, handed over by the scene's builder.
struct HomeDetailView {
    Element* selectedGuardianName = nullptr;
    Element* selectedGuardianLevel = nullptr;
    Element* selectedGuardianStatus = nullptr;            // four rows ": value"
    Element* selectedGuardianStatusAdditional = nullptr;  // the bonuses beside them
    Element* selectedGuardianStrong = nullptr;
    Element* selectedGuardianWeak = nullptr;
    Element* selectedGuardianExp = nullptr;
    Element* textSkillTitle = nullptr;
    Element* textSkillDescription = nullptr;
    Element* selectedCardGuardianName = nullptr;
    Element* selectedCardGuardianSymbol = nullptr;
    Element* selectedGuardianStrongCard = nullptr;
    Element* selectedGuardianWeakCard = nullptr;
    Element* popupConfirmationText = nullptr;  // the sale question
    Element* getCoinSound = nullptr;           // played on a sale

    ShowSelectedGuardian* showSelectedGuardian = nullptr;
    ShowCardTemplate* showCardTemplate = nullptr;
    ShowCardGrade* showCardGrade = nullptr;
    ButtonEquip* buttonEquip = nullptr;
    LoadGameInfo* loadGameInfo = nullptr;  // the header, found by type when the scene starts
};

// The guardian a sale popup was opened for: its list position and the row as it was.
// The sale goes ahead only while that row still stands there unchanged.
struct SaleTarget {
    int position = -1;
    GuardianOwn row;
    int price = 0;
    bool valid() const { return position >= 0; }
};

}  // namespace numeria
