// ShopCard: the card store's logic in the shop scene: the page of offers on show, the
// confirmation text of a tapped offer, the affordability test and the purchase.
//
// The store lists the offers of the player's grade (ShopOffers.h) five to a page: slot
// N (1 to 5) of page p shows list position (p - 1) x 5 + N - 1, and a slot past the end
// of the list is blank. The list is taken anew from the player record on every page
// display and every slot tap, so a grade earned elsewhere shows at once.
//
// A slot tap selects its offer (selCardID, selCardGrade, selCardPrice,
// selCardCostType) and the purchase charges exactly that selection, whatever page is on
// show by then. A purchase charges the price in its currency through the save service,
// refreshes the header and stores the new guardian with addNewGuardian (grade "D"
// offers come without a first ability, every other with a rolled one). The page is not
// redrawn after a purchase: the same offer can be bought again at once.
//
// ShopCard is the shop scene's opener: it opens the transition one second after the
// scene starts. The controller (TouchControllerShop) calls everything else. The builder
// hands over the slots' pictures and texts and the popup's text (handedParts lists them).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Grade.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "data/Guardian.h"
#include "common/HandedParts.h"

namespace numeria {

class Element;
class GuardianMasterData;
class LoadGameInfo;
class ShowShopSlot;
class ShowShopGrade;
class ShowShopGradeColor;
class Transition;

inline constexpr int kShopSlots = 5;  // offers a page

// Price colours: gems and gold.
inline constexpr Color kShopGemPriceColor{132, 132, 176, 255};
inline constexpr Color kShopGoldPriceColor{147, 110, 55, 255};

// [SECTION] Pure rules of the store's page
int shopPageMax(int offerCount);  // pages of five, rounded up; 0 for no offers
// The offer on slot `slot` (1 to 5) of `page`, or null past either end of the list.
const Guardian* shopOfferAt(const std::vector<Guardian>& offers, int page, int slot);
std::string shopSkillText(const Guardian& offer);         // "Skill: NAME\nTEXT"
std::string shopPriceText(const Guardian& offer);         // "3000 Gem"
std::string shopConfirmationText(const Guardian& offer);  // "Buy card\nNAME\n for 3000 Gem?"
std::string shopShortText(std::string_view costType);     // the not-enough popup's line

class ShopCard : public Component {
public:
    LoadGameInfo* loadGameInfo = nullptr;              // found at start
    GuardianMasterData* guardianMasterData = nullptr;  // found at start
    std::array<ShowShopSlot*, kShopSlots> showShopSlot{};             // icon of slot 1..5
    std::array<ShowShopGrade*, kShopSlots> showShopGrade{};           // grade badge
    std::array<ShowShopGradeColor*, kShopSlots> showShopGradeColor{};  // grade glow
    std::array<Element*, kShopSlots> ShopCardName{};   // texts of slot 1..5
    std::array<Element*, kShopSlots> ShopCardSkill{};
    std::array<Element*, kShopSlots> ShopCardPrice{};
    std::string blurGreen = "blurGreen", blurBlue = "blurBlue", blurRed = "blurRed", blurYellow = "blurYellow",
                blurPurple = "blurPurple";  // glow by grade: D, C, B, A, S
    int page = 1;           // = 1 // the page on show, from 1
    int selectedIndex = 0;  // = 0 // the tapped slot, 0 to 4
    int pageMax = 0;        // = 0 // pages of the list; 0 until the store first opens
    Element* ConfirmationCardBuy = nullptr;  // the confirmation popup's text
    Element* textShopPage = nullptr;         // "Page p of n" under the offers
    int selCardID = 0;               // the offer the last slot tap selected
    Grade selCardGrade = Grade::D;
    int selCardPrice = 0;
    std::string selCardCostType;
    bool isCardSelected = false;     // a slot tap has selected an offer this visit
    Transition* transition = nullptr;  // found at start
    std::array<Element*, kShopSlots> costTypeGem{};   // currency icons of slot 1..5
    std::array<Element*, kShopSlots> costTypeGold{};

    void Start() override;
    // The parts the builder is to hand over.
    HandedParts handedParts() const;

    // Shows page `page` of the player's list.
    void setLoadGuardianStoreCard();
    // Clears the five slots' texts, icons and badges (glows and currency icons stay).
    void blankAllSlot();
    // Selects the offer of slot selectedIndex on page `page` and writes the
    // confirmation text; false (nothing selected) for a blank slot.
    bool setPopupStoreCard();
    // Whether the player can pay the selected offer.
    bool checkBeforeBuy() const;
    // Charges the selected offer and stores the guardian; false (nothing charged) when
    // no offer is selected or the scene has no species service.
    bool executeBuyCard();
    // True while the owned guardians are fewer than the player's slot limit.
    bool isSlotFree() const;

private:
    std::string glowOf(std::optional<Grade> grade) const;
    bool reportedNoOffers_ = false;  // a grade with no offers is logged once a visit
};

}  // namespace numeria
