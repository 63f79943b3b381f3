// PictureHolder: the small component on a picture element that hands its image to the
// screen's logic (the battle's ShowEnemy1, the home grid's ShowSlot1, ...).
//
// A screen has families of them, one per slot, that differ only in which slot they
// serve; here they are one class, and the holder's role is its family name and number
// ("ShowEnemy1"). The logic finds a holder by role when its scene starts and sets the
// sprite of its image from then on. The holder takes its element's image in Awake, so
// it is ready for any other component's Start.
#pragma once

#include <string>
#include <string_view>

#include "engine/Element.h"
#include "engine/Scene.h"

namespace numeria {

class PictureHolder : public Component {
public:
    explicit PictureHolder(std::string role) : role_(std::move(role)) {}

    void Awake() override { image_ = &element().img(); }

    const std::string& role() const { return role_; }
    Image& image() { return image_ ? *image_ : element().img(); }
    void setSprite(std::string_view sprite) { image().sprite = sprite; }

    // The scene's holder with this role, or null.
    static PictureHolder* find(Scene& scene, std::string_view role) {
        for (PictureHolder* holder : scene.findObjectsOfType<PictureHolder>())
            if (holder->role() == role) return holder;
        return nullptr;
    }

private:
    std::string role_;
    Image* image_ = nullptr;  // the element's image, taken when the scene starts
};

}  // namespace numeria
