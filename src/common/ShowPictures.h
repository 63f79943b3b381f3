// ShowPictures: the picture holders of the home screen (and the few other screens that
// borrow one).
//
// A picture holder (engine/PictureHolder.h) is a small component on an image element
// that hands its image to the screen's logic. Each holder of a single picture here is a
// class of its own, so that the logic finds it by type; a family of numbered holders
// (ShowSlot1 to ShowSlot12 and so on) is one class whose members are told apart by
// their role, which is also their element's name: "ShowSlot1" to "ShowSlot12".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Element.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"

namespace numeria {

// [SECTION] Single pictures
// detail card: the "fit" picture
class ShowSelectedGuardian final : public PictureHolder {
public:
    ShowSelectedGuardian() : PictureHolder("ShowSelectedGuardian") {}
};
// detail card: frame by grade
class ShowCardTemplate final : public PictureHolder {
public:
    ShowCardTemplate() : PictureHolder("ShowCardTemplate") {}
};
// detail card: grade badge
class ShowCardGrade final : public PictureHolder {
public:
    ShowCardGrade() : PictureHolder("ShowCardGrade") {}
};
// Equip button face
class ButtonEquip final : public PictureHolder {
public:
    ButtonEquip() : PictureHolder("ButtonEquip") {}
};
// ability reset button face
class ShowResetButton final : public PictureHolder {
public:
    ShowResetButton() : PictureHolder("ShowResetButton") {}
};
// enhancement base, "fit"
class ShowEnhancePreviewBase final : public PictureHolder {
public:
    ShowEnhancePreviewBase() : PictureHolder("ShowEnhancePreviewBase") {}
};
// enhancement base, "icon"
class ShowEnhanceBase final : public PictureHolder {
public:
    ShowEnhanceBase() : PictureHolder("ShowEnhanceBase") {}
};
// offer 1, "icon"
class ShowEnhanceOffer1 final : public PictureHolder {
public:
    ShowEnhanceOffer1() : PictureHolder("ShowEnhanceOffer1") {}
};
// offer 2, "icon"
class ShowEnhanceOffer2 final : public PictureHolder {
public:
    ShowEnhanceOffer2() : PictureHolder("ShowEnhanceOffer2") {}
};
// enhance button face
class ShowEnhanceButton final : public PictureHolder {
public:
    ShowEnhanceButton() : PictureHolder("ShowEnhanceButton") {}
};
// The base's "fit" picture beside an enhancement's result. The battle's level-up box
// holds one too, so it depends on nothing of the home screen.
class ShowLevelupGuardian final : public PictureHolder {
public:
    ShowLevelupGuardian() : PictureHolder("ShowLevelupGuardian") {}
};

// Page arrows: the home grids' and the city encyclopedia's.
class ArrowLeft final : public PictureHolder {
public:
    ArrowLeft() : PictureHolder("ArrowLeft") {}
};
class ArrowRight final : public PictureHolder {
public:
    ArrowRight() : PictureHolder("ArrowRight") {}
};
class ArrowEnhanceLeft final : public PictureHolder {
public:
    ArrowEnhanceLeft() : PictureHolder("ArrowEnhanceLeft") {}
};
class ArrowEnhanceRight final : public PictureHolder {
public:
    ArrowEnhanceRight() : PictureHolder("ArrowEnhanceRight") {}
};

// [SECTION] Numbered families, element "<Family><n>"
// equip grid icon, 1-12
class ShowSlot final : public PictureHolder {
public:
    explicit ShowSlot(std::string role) : PictureHolder(std::move(role)) {}
};
// equip grid grade frame, 1-12
class ShowSlotGrade final : public PictureHolder {
public:
    explicit ShowSlotGrade(std::string role) : PictureHolder(std::move(role)) {}
};
// equip grid slot frame, 1-12
class SlotSelect final : public PictureHolder {
public:
    explicit SlotSelect(std::string role) : PictureHolder(std::move(role)) {}
};
// ability slot button, 1-4
class ShowAbility final : public PictureHolder {
public:
    explicit ShowAbility(std::string role) : PictureHolder(std::move(role)) {}
};
// ability slot background, 1-4
class ShowAbilityBackground final : public PictureHolder {
public:
    explicit ShowAbilityBackground(std::string role) : PictureHolder(std::move(role)) {}
};
// enhance grid icon, 1-12
class ShowEnhanceSlot final : public PictureHolder {
public:
    explicit ShowEnhanceSlot(std::string role) : PictureHolder(std::move(role)) {}
};
// enhance grid grade frame, 1-12
class ShowEnhanceSlotGrade final : public PictureHolder {
public:
    explicit ShowEnhanceSlotGrade(std::string role) : PictureHolder(std::move(role)) {}
};
// enhance grid pick marker, 1-12
class ShowEnhanceSelect final : public PictureHolder {
public:
    explicit ShowEnhanceSelect(std::string role) : PictureHolder(std::move(role)) {}
};

// The holders of one family, index 0 for "<family>1". A member missing from the scene
// stays null.
template <class Holder, std::size_t N>
std::array<Holder*, N> findNumbered(Scene& scene, std::string_view family) {
    std::array<Holder*, N> found{};
    for (std::size_t i = 0; i < N; ++i) {
        if (Element* e = scene.find(std::string(family) + std::to_string(i + 1))) found[i] = e->getComponent<Holder>();
    }
    return found;
}

// Sets a holder's picture when the holder is there.
inline void showPicture(PictureHolder* holder, std::string_view sprite) {
    if (holder) holder->setSprite(sprite);
}

}  // namespace numeria
