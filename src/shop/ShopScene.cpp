// The shop screen, from back to front: backdrop; the screen's logic; the main menu; the
// card store (title, five offer cards in a column, the page arrows beside them, the
// page text and the way back to the menu); the way back to the city and to home; the
// currency header; the popups; the transition overlay.
//
// The builder hands every part it makes to the logic that fills or animates it (the
// store's ShopCard and the controller), so no one looks a part up again by name.
//
// The offers stand in a column of wide cards rather than a row: each carries a name, a
// skill with its text and a price, which would not read in a fifth of the canvas.
//
// Canvas 720 x 1280, y up. Bands: header 1184-1280, title around 1130, the cards
// 272-1108, page text 230, the bottom bar.
#include "shop/ShopScene.h"

#include <string>

#include "engine/Scene.h"
#include "common/ScreenKit.h"
#include "common/GuardianMasterData.h"
#include "data/SpriteNames.h"
#include "common/SwipeDetector.h"
#include "shop/ShopCard.h"
#include "shop/ShopPictures.h"
#include "shop/TouchControllerShop.h"
#include "common/CurrencyHeader.h"
#include "common/HandedParts.h"
#include "common/TransitionOverlay.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchControllerShop;


// What the builders fill in: the screen's logic.
struct Logic {
    const GuardianMasterData& gm;
    ShopCard& store;
    Ctrl& ctrl;
};

constexpr Color kPriceTag{0, 0, 0, 255};

// The offer cards: slot 1 on top.
constexpr float kFirstCardY = 1030;
constexpr float kCardStep = 170;
constexpr Vec2 kCardSize{512, 156};
constexpr float kArrowY = kFirstCardY - 2 * kCardStep;  // beside the middle card

// [SECTION] Main menu

void buildMainMenu(Element& root, Ctrl& ctrl) {
    Element& menu = handTo(ctrl.showMainMenu, panel(root, "showMainMenu", {360, 660, 0}, {600, 520}, kLightPanel));
    label(menu, "MainMenuTitle", {0, 200, 0}, {560, 48}, "Shop", {.fontSize = 36, .bold = true});
    label(menu, "MainMenuText", {0, 80, 0}, {520, 120}, "Guardian cards for gold and gems.\nYour academy grade opens more.");
    withIcon(button(menu, "ButtonCardStore", {0, -120, 0}, {320, 140}, "Card Store", ctrl, "toCardStore", &Ctrl::toCardStore),
             "iconCardStore");
}

// [SECTION] Card store

void buildOfferCard(Element& store, const Logic& logic, int n) {
    const std::string k = std::to_string(n);
    const auto i = static_cast<std::size_t>(n - 1);
    const float y = kFirstCardY - kCardStep * static_cast<float>(n - 1);
    ShopCard& view = logic.store;
    Ctrl& ctrl = logic.ctrl;
    Element& card = panel(store, "ShopSlot" + k, {360, y, 0}, kCardSize, kLightPanel);
    card.bind("selectSlot" + k, [&ctrl, n] { ctrl.selectSlot(n); });

    Element& glow = picture(card, "ShowShopGradeColor" + k, {-186, 0, 0}, {140, 140}, "");
    handTo(view.showShopGradeColor[i], glow.addComponent<ShowShopGradeColor>(glow.name()));
    Element& icon = picture(card, "ShowShopSlot" + k, {-186, 0, 0}, {112, 112}, logic.gm.iconBlankGuardian);
    handTo(view.showShopSlot[i], icon.addComponent<ShowShopSlot>(icon.name()));
    Element& badge = picture(card, "ShowShopGrade" + k, {-236, 52, 0}, {44, 44}, logic.gm.iconBlankGuardian);
    handTo(view.showShopGrade[i], badge.addComponent<ShowShopGrade>(badge.name()));

    handTo(view.ShopCardName[i], label(card, "ShopCardName" + k, {75, 56, 0}, {350, 34}, "",
                                       {.fontSize = 26, .align = TextAlign::Left, .bold = true}));
    handTo(view.ShopCardSkill[i], label(card, "ShopCardSkill" + k, {75, 2, 0}, {350, 74}, "",
                                        {.fontSize = 16, .align = TextAlign::Left}));
    handTo(view.costTypeGem[i], picture(card, "costTypeGem" + k, {-84, -56, 0}, {32, 32}, "iconGem"));
    handTo(view.costTypeGold[i], picture(card, "costTypeGold" + k, {-84, -56, 0}, {32, 32}, "iconGold"))
        .setShown(false);
    Element& price = handTo(view.ShopCardPrice[i], label(card, "ShopCardPrice" + k, {46, -56, 0}, {212, 34}, "",
                                                         {.fontSize = 26}));
    price.txt().bold = true;
    price.txt().color = kShopGemPriceColor;
    // The prices' own gem and gold colours read on black only (on the light card the gem
    // price stands at 3.5:1), so each stands on a black price tag.
    tagUnderText(price, kPriceTag);
}

void buildCardStore(Element& root, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    Element& store = handTo(ctrl.showCardStore, root.addChild("showCardStore"));
    // The title and the page line stand on the backdrop's sky and ground, so on tags.
    Element& title = label(store, "CardStoreTitle", {360, 1138, 0}, {300, 44}, "Card Store",
                           {.fontSize = 34, .colour = kLightText, .bold = true});
    tagUnderText(title);
    for (int n = 1; n <= kShopSlots; ++n) buildOfferCard(store, logic, n);

    Element& left = button(store, "ShopArrowLeft", {60, kArrowY, 0}, {72, 140}, "", ctrl, "previousShopCardSlot",
                           &Ctrl::previousShopCardSlot);
    left.img().sprite = sprite::kSlotNavigationDisabled;
    left.img().color = kUntinted;
    handTo(ctrl.arrowLeft, left.addComponent<ShopArrowLeft>());
    ctrl.buttonArrowLeftAnimate = &left.anim();
    Element& right = button(store, "ShopArrowRight", {660, kArrowY, 0}, {72, 140}, "", ctrl, "nextShopCardSlot",
                            &Ctrl::nextShopCardSlot);
    right.img().sprite = sprite::kSlotNavigationDisabled;
    right.img().color = kUntinted;
    handTo(ctrl.arrowRight, right.addComponent<ShopArrowRight>());
    ctrl.buttonArrowRightAnimate = &right.anim();

    tagUnderText(handTo(logic.store.textShopPage, label(store, "textShopPage", {360, 230, 0}, {240, 36}, "",
                                                        {.fontSize = 24, .colour = kLightText})));
    withIcon(button(store, "ButtonBackMainMenu", {360, 84, 0}, {220, 120}, "Menu", ctrl, "toMainMenu", &Ctrl::toMainMenu),
             "iconShop");  // back to the shop's front
    store.setShown(false);
}

// [SECTION] Popups


void buildPopups(Element& root, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    Element& layer = root.addChild("Popups");

    Element& confirm = popupFor(ctrl.boxPopupConfirmation, layer, "boxPopupConfirmation", "Card Store", 420);
    handTo(logic.store.ConfirmationCardBuy, label(confirm, "ConfirmationCardBuy", {0, 20, 0}, {540, 170}, ""));
    button(confirm, "ButtonNoBuy", {-150, -150, 0}, {200, 88}, "No", ctrl, "closePopup", &Ctrl::closePopup);
    button(confirm, "ButtonYesBuy", {150, -150, 0}, {200, 88}, "Yes", ctrl, "yesBuyPopup", &Ctrl::yesBuyPopup);

    Element& offer = popupFor(ctrl.PopupOffer, layer, "PopupOffer", "Not Enough", 340);
    handTo(ctrl.ConfirmationOffer, label(offer, "ConfirmationOffer", {0, 10, 0}, {540, 100}, ""));
    button(offer, "ButtonCloseOffer", {0, -110, 0}, {200, 88}, "Close", ctrl, "closeOfferPopup",
           &Ctrl::closeOfferPopup);

    Element& full = popupFor(ctrl.PopupLimitSlot, layer, "PopupLimitSlot", "Slots Full", 340);
    label(full, "textLimitSlot", {0, 10, 0}, {540, 100}, "Every guardian slot is taken.\nSell a guardian at home first.");
    button(full, "ButtonCloseLimitSlot", {0, -110, 0}, {200, 88}, "Close", ctrl, "closeOfferPopup",
           &Ctrl::closeOfferPopup);
}

}  // namespace

void buildShopScene(Scene& scene) {
    Element& root = scene.root();
    picture(root, "Backdrop", {360, 640, 0}, {720, 1280}, "shopBackdrop");

    // The screen's logic. The swipe detector comes first, so the controller reads this
    // frame's swipe.
    TouchSwap& swipe = root.addChild("TouchSwap").addComponent<TouchSwap>();
    GuardianMasterData& gm = root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    ShopCard& store = root.addChild("ShopCard").addComponent<ShopCard>();
    Ctrl& ctrl = root.addChild("TouchControllerShop").addComponent<Ctrl>();
    ctrl.touchSwap = &swipe;
    ctrl.shopCard = &store;
    const Logic logic{gm, store, ctrl};

    buildMainMenu(root, ctrl);
    buildCardStore(root, logic);

    Element& bottom = root.addChild("BottomBar");
    withIcon(button(bottom, "BackToCity", {84, 84, 0}, {120, 120}, "City", ctrl, "goToCity", &Ctrl::goToCity), "iconCity");
    withIcon(button(bottom, "ButtonHome", {636, 84, 0}, {120, 120}, "Home", ctrl, "goToHome", &Ctrl::goToHome), "iconHome");

    buildCurrencyHeader(root);
    buildPopups(root, logic);
    addTransitionOverlay(scene);
    checkHanded(scene, store.handedParts());
    checkHanded(scene, ctrl.handedParts());
}

}  // namespace numeria
