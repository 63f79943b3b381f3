// VideoOverlay: where the stand-in video network's "video" puts its close button.
//
// While a video plays, the window draws the network's own full-screen view over the
// game (SceneRenderer), and every touch belongs to it, not to the scene below
// (InputBridge): a tap on its close button ends the video early, without its reward.
#pragma once

#include "engine/Math.h"

namespace numeria::video_overlay {

inline constexpr Vec2 kPanelAt{360, 640};
inline constexpr Vec2 kPanelSize{600, 420};
inline constexpr Vec2 kCloseAt{600, 800};  // the panel's top right corner, canvas coordinates
inline constexpr Vec2 kCloseSize{96, 64};

inline bool onClose(Vec2 p) {
    return p.x >= kCloseAt.x - kCloseSize.x / 2 && p.x <= kCloseAt.x + kCloseSize.x / 2 &&
           p.y >= kCloseAt.y - kCloseSize.y / 2 && p.y <= kCloseAt.y + kCloseSize.y / 2;
}

}  // namespace numeria::video_overlay
