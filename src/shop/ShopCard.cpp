// The card store's page, selection and purchase (see ShopCard.h).
#include "shop/ShopCard.h"

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "common/GuardianMasterData.h"
#include "common/ElementSetters.h"
#include "common/Paging.h"
#include "common/ShowPictures.h"
#include "common/AddNewGuardian.h"
#include "shop/ShopOffers.h"
#include "shop/ShopPictures.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {
namespace {

// Shared by the page count and the slot lookup, so both divide the list in the same way.
constexpr PagedSlotGrid kShopGrid{kShopSlots};

}  // namespace

// [SECTION] Pure rules

int shopPageMax(int offerCount) { return kShopGrid.pageMax(offerCount); }

// The result points into offers and is valid only while that vector lives unchanged. Page 2, slot
// 3 is position 7, so a list of seven offers gives null there.
const Guardian* shopOfferAt(const std::vector<Guardian>& offers, int page, int slot) {
    if (page < 1 || slot < 1 || slot > kShopSlots) return nullptr;
    const int position = kShopGrid.position(page, slot);
    if (position < 0 || static_cast<std::size_t>(position) >= offers.size()) return nullptr;
    return &offers[static_cast<std::size_t>(position)];
}

std::string shopSkillText(const Guardian& offer) { return "Skill: " + offer.skill + "\n" + offer.skillDesc; }

std::string shopPriceText(const Guardian& offer) { return std::to_string(offer.price) + " " + offer.costType; }

std::string shopConfirmationText(const Guardian& offer) {
    return "Buy card\n" + offer.name + "\n for " + std::to_string(offer.price) + " " + offer.costType + "?";
}

std::string shopShortText(std::string_view costType) {
    // Any currency other than "Gold" gets the gem line.
    return costType == "Gold" ? "You doesn't have enough golds." : "You doesn't have enough gems.";
}

// [SECTION] Scene start

void ShopCard::Start() {
    Scene& s = scene();
    loadGameInfo = s.findObjectOfType<LoadGameInfo>();
    guardianMasterData = s.findObjectOfType<GuardianMasterData>();
    transition = s.findObjectOfType<Transition>();

    // Back to the first page and slot. Nothing is drawn yet; the page appears with the first call
    // of setLoadGuardianStoreCard.
    page = 1;
    selectedIndex = 0;
    openTransitionAfter(*this, transition, kOpenDelay);
}

HandedParts ShopCard::handedParts() const {
    return HandedParts()
        .family("ShowShopSlot", showShopSlot)
        .family("ShowShopGrade", showShopGrade)
        .family("ShowShopGradeColor", showShopGradeColor)
        .family("ShopCardName", ShopCardName)
        .family("ShopCardSkill", ShopCardSkill)
        .family("ShopCardPrice", ShopCardPrice)
        .family("costTypeGem", costTypeGem)
        .family("costTypeGold", costTypeGold)
        .part("ConfirmationCardBuy", ConfirmationCardBuy)
        .part("textShopPage", textShopPage);
}

// [SECTION] The page

std::string ShopCard::glowOf(std::optional<Grade> grade) const {
    // A grade that could not be read counts as S here and so gets the purple glow.
    switch (grade.value_or(Grade::S)) {
        case Grade::D: return blurGreen;
        case Grade::C: return blurBlue;
        case Grade::B: return blurRed;
        case Grade::A: return blurYellow;
        case Grade::E:
        case Grade::S: break;
    }
    return blurPurple;  // S, and a letter the offers never hold
}

void ShopCard::blankAllSlot() {
    for (std::size_t i = 0; i < kShopSlots; ++i) {
        setText(ShopCardName[i], "");
        setText(ShopCardSkill[i], "");
        setText(ShopCardPrice[i], "");
        const std::string blank = guardianMasterData ? guardianMasterData->getGuardianSprite(-1, "icon") : "";
        showPicture(showShopSlot[i], blank);
        showPicture(showShopGrade[i], guardianMasterData ? guardianMasterData->getGuardianGrade("X") : "");
    }
}

void ShopCard::setLoadGuardianStoreCard() {
    const PlayerData player = SaveSystem::LoadPlayer();
    const std::vector<Guardian> offers = getListGuardianStoreCard(player.grade);
    // Rows open from grade "E" are seen by every known grade, so an empty list means the grade
    // text was not recognised. The flag keeps repeated page displays from logging it again.
    if (offers.empty() && !reportedNoOffers_) {
        reportedNoOffers_ = true;
        Log::line("SHOP: player grade \"" + player.grade + "\" is none of E, D, C, B, A, S; no offers to show");
    }
    pageMax = shopPageMax(static_cast<int>(offers.size()));
    // Clears before filling, so a slot without an offer on this page does not keep the texts of
    // the page shown before.
    blankAllSlot();
    for (int slot = 1; slot <= kShopSlots; ++slot) {
        const Guardian* offer = shopOfferAt(offers, page, slot);
        if (!offer) continue;
        const std::size_t i = static_cast<std::size_t>(slot - 1);
        setText(ShopCardName[i], offer->name);
        setText(ShopCardSkill[i], shopSkillText(*offer));
        setText(ShopCardPrice[i], shopPriceText(*offer));
        if (guardianMasterData) {
            showPicture(showShopSlot[i], guardianMasterData->getGuardianSprite(offer->id, "icon"));
            showPicture(showShopGrade[i], guardianMasterData->getGuardianGrade(offer->grade));
        }
        // Exactly one of the two currency icons is shown, with the price colour to match. A
        // currency of another name leaves icons and colour as they were.
        const bool gem = offer->costType == "Gem";
        if (gem || offer->costType == "Gold") {
            setShown(costTypeGem[i], gem);
            setShown(costTypeGold[i], !gem);
            setTextColor(ShopCardPrice[i], gem ? kShopGemPriceColor : kShopGoldPriceColor);
        }
        showPicture(showShopGradeColor[i], glowOf(gradeOf(offer->grade)));
    }
    setText(textShopPage, pageMax > 0 ? pageText(page, pageMax) : "");
}

// [SECTION] Selection and purchase

bool ShopCard::setPopupStoreCard() {
    const std::vector<Guardian> offers = getListGuardianStoreCard(SaveSystem::LoadPlayer().grade);
    // selectedIndex counts from 0 and slots from 1: index 2 on page 1 is slot 3, list position 2.
    const Guardian* offer = shopOfferAt(offers, page, selectedIndex + 1);
    if (!offer) return false;  // a blank slot sells nothing
    setText(ConfirmationCardBuy, shopConfirmationText(*offer));
    // Copied field by field because offer points into the local list, which is gone when this
    // returns. The purchase later reads these copies and not the list.
    selCardID = offer->id;
    selCardGrade = gradeOf(offer->grade).value_or(Grade::D);
    selCardPrice = offer->price;
    selCardCostType = offer->costType;
    isCardSelected = true;
    return true;
}

// Reads the player record anew, so it sees the balance after earlier purchases; a price equal to
// the balance is affordable. executeBuyCard compares no balance itself, so this has to be asked
// first.
bool ShopCard::checkBeforeBuy() const {
    const PlayerData player = SaveSystem::LoadPlayer();
    if (selCardCostType == "Gold") return player.gold >= selCardPrice;
    if (selCardCostType == "Gem") return player.gem >= selCardPrice;
    // Also the answer before any selection, when the currency is still empty.
    return false;
}

bool ShopCard::executeBuyCard() {
    // The selection is not cleared after a purchase, so a further call buys the same offer again.
    if (!isCardSelected) return false;
    if (!guardianMasterData) {
        Log::line("SHOP: no species service in the scene; nothing bought");
        return false;
    }
    // The guardian is stored before the price is taken: the two go to different files,
    // and a crash between them must not leave the player charged for nothing.
    if (!addNewGuardian(*guardianMasterData, selCardID, gradeLetter(selCardGrade))) return false;
    const bool gold = selCardCostType == "Gold";
    // The service takes changes, not new balances: a price of 2100 Gem is passed as gold 0 and
    // gems -2100.
    SaveSystem::PlayerStatusChanges({.gold = gold ? -selCardPrice : 0, .gems = gold ? 0 : -selCardPrice});
    // Comes after the charge so that the data is loaded with the new balance.
    if (loadGameInfo) loadGameInfo->loadGameInfoData();
    return true;
}

bool ShopCard::isSlotFree() const { return hasFreeGuardianSlot(); }

}  // namespace numeria
