// EncyclopediaPictures: the picture holders of the city's encyclopedia popup.
//
// Each holder sits on one picture element of the popup and hands its image to the
// city's logic (CityEngine fills the slots and the card, TouchControllerCity marks the
// chosen slot). A numbered family is one class whose members are told apart by their
// role, which is also their element's name: "ShowEncyclopediaSlot1" to "...Slot5".
// The page arrows are the shared ArrowLeft and ArrowRight (common/ShowPictures.h).
#pragma once

#include <string>

#include "engine/PictureHolder.h"

namespace numeria {

// [SECTION] Single pictures
// the card face's picture: the species' "fit" picture
class ShowEncyclopediaGuardian final : public PictureHolder {
public:
    ShowEncyclopediaGuardian() : PictureHolder("ShowEncyclopediaGuardian") {}
};
// the card face's frame, by grade
class ShowEncyclopediaCardBase final : public PictureHolder {
public:
    ShowEncyclopediaCardBase() : PictureHolder("ShowEncyclopediaCardBase") {}
};
// the claim button's face: usable or not
class ShowEncyclopediaGemButton final : public PictureHolder {
public:
    ShowEncyclopediaGemButton() : PictureHolder("ShowEncyclopediaGemButton") {}
};
// the picture of the species' habitat
class ShowEncyclopediaHabitat final : public PictureHolder {
public:
    ShowEncyclopediaHabitat() : PictureHolder("ShowEncyclopediaHabitat") {}
};

// [SECTION] Numbered families, 1 to 5, element "<Family><n>"
// slot frame, plain or chosen
class ShowEncyclopediaSlot final : public PictureHolder {
public:
    explicit ShowEncyclopediaSlot(std::string role) : PictureHolder(std::move(role)) {}
};
// slot icon: the species' "icon" picture or the blank
class ShowEncyclopediaSlotGuardian final : public PictureHolder {
public:
    explicit ShowEncyclopediaSlotGuardian(std::string role) : PictureHolder(std::move(role)) {}
};
// the gem badge's picture: open or taken
class ShowEncyclopediaSlotGem final : public PictureHolder {
public:
    explicit ShowEncyclopediaSlotGem(std::string role) : PictureHolder(std::move(role)) {}
};

}  // namespace numeria
