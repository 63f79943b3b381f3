// TouchControllerHome: the home screen's controller, whose operations its buttons call.
//
// The home screen has three tabs (Tab): Status (the player's record, the status panel),
// Equip (the equip grid with the chosen guardian's detail panel and its ability
// sub-panel) and Enhance (the enhance grid with the enhancement). The controller
// switches tabs, pages both grids by arrow and by swipe, and forwards the panels'
// buttons to the home collection (HomeCollection), which holds the collection state
// and its rules. Buttons give feedback through animation flags: "isActive" on
// the open tab's button, "isClicked" for 0.1 s on a tapped button, "isIddle" on a page
// arrow that can be used.
//
// While any popup of the screen is up the grids do not turn pages, by arrow or by
// swipe: a popup speaks of the guardian chosen when it opened, and paging would move the
// choice under it. The popups themselves also hold on to the guardian they name (see
// HomeCollection), so a confirmed sale, reset or pick never lands elsewhere.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "data/SpriteNames.h"
#include "common/HandedParts.h"

namespace numeria {

class Animator;
class Element;
class HomeCollection;
class SlotSelect;
class ArrowLeft;
class ArrowRight;
class ArrowEnhanceLeft;
class ArrowEnhanceRight;
class Transition;
class TouchSwap;

class TouchControllerHome : public Component {
public:
    // [SECTION] Scene objects: the screen's parts handed over by the builder; the home
    // collection, the swipe detector and the transition found by type when the scene starts
    Element* boxStatus = nullptr;             // the tabs' panels
    Element* boxEquip = nullptr;
    Element* boxEquipAbility = nullptr;       // the ability sub-panel
    Element* boxEnhance = nullptr;
    Element* boxPopupConfirmation = nullptr;  // the sale popup
    Element* boxPopupConfirmReset = nullptr;  // the reset confirmation
    Element* buttonYesDiscard = nullptr;      // the sale popup's Yes
    std::string SlotItem = sprite::kSlotItem;  // slot frame, plain and chosen
    std::string SlotItemSelected = sprite::kSlotItemSelected;
    std::string SlotNavigationEnabled = sprite::kSlotNavigationEnabled;  // page arrow usable or not
    std::string SlotNavigationDisabled = sprite::kSlotNavigationDisabled;
    std::string Blank = sprite::kBlank;        // the equip arrows while the ability sub-panel is open
    HomeCollection* collection = nullptr;
    std::array<SlotSelect*, 12> slotSelect{};
    ArrowLeft* arrowLeft = nullptr;
    ArrowRight* arrowRight = nullptr;
    ArrowEnhanceLeft* arrowEnhanceLeft = nullptr;
    ArrowEnhanceRight* arrowEnhanceRight = nullptr;
    Element* PopupOffer = nullptr;         // not enough gold for an enhancement
    Element* PopupSuccess = nullptr;       // an enhancement's result
    Element* PopupResetSuccess = nullptr;  // an ability reset's result
    Element* boxPopupSelectEnhance = nullptr;  // the pick confirmation
    Element* boxPopupRestrictEquip = nullptr;  // "You can't ... equiped guardian ..."
    Element* buttonAbility = nullptr;          // the Ability/List toggle's label
    Element* restrictSelectEquip = nullptr;    // the restriction popup's text
    bool isAbilityOpen = false;
    enum class Tab { Status, Equip, Enhance };
    std::optional<Tab> box;  // the open tab; none until the scene starts
    Transition* transition = nullptr;
    Animator* buttonArrowRightAnimate = nullptr;
    Animator* buttonArrowLeftAnimate = nullptr;
    Animator* buttonArrowRightEnhanceAnimate = nullptr;
    Animator* buttonArrowLeftEnhanceAnimate = nullptr;
    Animator* buttonClickEquipAnimate = nullptr;
    Animator* buttonClickDetailAnimate = nullptr;
    Animator* buttonClickSellAnimate = nullptr;
    std::array<Animator*, 4> buttonClickAbilityAnimate{};
    Animator* buttonClickEnhanceAnimate = nullptr;
    Animator* menuStatusAnimate = nullptr;
    Animator* menuEquipAnimate = nullptr;
    Animator* menuEnhanceAnimate = nullptr;
    TouchSwap* touchSwap = nullptr;  // the scene's swipe detector

    void Start() override;
    // The parts the builder is to hand over.
    HandedParts handedParts() const;
    // Turns pages by swipe on the equip and enhance tabs.
    void Update() override;

    // [SECTION] Tabs, grids and paging (TouchControllerHome.cpp)
    void openStatus();
    void openEquip();
    void openEnhance();
    void selectSlot(int slot);  // selectSlot1 to selectSlot12
    void unselectSlotAll();
    void setArrowDisableEnable();
    void nextPageGuardianSlot();
    void previousPageGuardianSlot();
    void goToShop();
    void goToCity();
    void closeOfferPopup();
    bool anyPopupShown() const;

    // [SECTION] Detail panel, ability sub-panel and enhancement (HomeButtons.cpp)
    void openPopupDiscard();
    void yesDiscardPopup();
    void closePopup();
    void equipGuardian();
    void openEquipAbility();
    void showAbility(int slot);  // showAbility1 to showAbility4
    void showConfirmReset();
    void resetAbility();
    void selectEnhanceSlot(int slot);  // selectEnhanceSlot1 to selectEnhanceSlot12
    void yesSelectEnhancePopup();
    void dropEnhanceBaseGuardian();
    void dropEnhanceOffer1Guardian();
    void dropEnhanceOffer2Guardian();
    void startEnhanceGuardian();

private:
    // Sets "isClicked" on a button and clears it 0.1 s later.
    void clickAnimate(Animator* animator);
    Routine waitClickAnimate(Animator* animator);
    Routine waitMainMenuAnimate(std::optional<Tab> revertInactive);
    Routine waitArrowClickedAnimate();
};

}  // namespace numeria
