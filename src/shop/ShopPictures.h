// ShopPictures: the picture holders of the card store.
//
// Each holder sits on a picture element of the shop scene and hands its image to the
// store's logic (engine/PictureHolder.h). The two page arrows are classes of their own,
// found by type; the slots' families are one class each, told apart by role, which is
// also the element's name: "ShowShopSlot1" to "ShowShopSlot5" (the offer's icon),
// "ShowShopGrade1" to "ShowShopGrade5" (its grade badge), "ShowShopGradeColor1" to
// "ShowShopGradeColor5" (the glow of its grade).
#pragma once

#include <string>

#include "engine/PictureHolder.h"

namespace numeria {

// previous-page arrow, enabled or disabled picture
class ShopArrowLeft final : public PictureHolder {
public:
    ShopArrowLeft() : PictureHolder("ShopArrowLeft") {}
};
// next-page arrow
class ShopArrowRight final : public PictureHolder {
public:
    ShopArrowRight() : PictureHolder("ShopArrowRight") {}
};

// slot N's guardian icon
class ShowShopSlot final : public PictureHolder {
public:
    explicit ShowShopSlot(std::string role) : PictureHolder(std::move(role)) {}
};
// slot N's grade badge
class ShowShopGrade final : public PictureHolder {
public:
    explicit ShowShopGrade(std::string role) : PictureHolder(std::move(role)) {}
};
// slot N's grade glow
class ShowShopGradeColor final : public PictureHolder {
public:
    explicit ShowShopGradeColor(std::string role) : PictureHolder(std::move(role)) {}
};

}  // namespace numeria
