// GuardianPlacement: how each guardian species stands in battle.
//
// Once a battle scene, at the end of the summon, the guardian unit (MainSummon::
// setSummonSizeMovement) applies its species' row: the guardian's normal-attack picture,
// the size of its shadow, the scale and facing of its body (a negative x mirrors it), a
// vertical shift of its anchor, whether it idles front to back, and the weapon parts
// of the three species that carry them. A revive does not apply it again.
//
// Every species starts from the extra-small shadow. On a small screen (a display 1999
// pixels high or less) every guardian then rises by a common 20, applied last and to
// ids outside the table as well; the table's small-screen column is the total shift on
// such a screen, that 20 included. A row's empty cells leave the scene's own value
// (the attack picture, the body's scale, the "normal" idle style).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace numeria {

inline constexpr float kGuardianSmallScreenLift = 20;  // every guardian on a small screen, after its row

enum class GuardianWeapons {
    None,
    Blazon,    // species 14: weaponBlazon at (-1, 1, 1)
    Emperon,   // species 16: phiWeapon1 at (1, 1, 1)
    BunBones,  // species 161: bunBone1 and bunBone2 at (1, 1, 1)
};

struct GuardianPlacement {
    int firstId, lastId;            // the species ids the row serves, both included
    std::string_view attackSprite;  // the normal-attack picture; "" leaves the scene's
    std::string_view shadow;        // "shadowXS", "shadowS", "shadowM" or "shadowL"
    std::optional<Vec3> scale;      // the body's local scale; none leaves the scene's
    float shift;                    // the anchor's vertical shift on a normal screen (down is negative)
    float smallScreenShift;         // the total shift on a small screen, the common 20 included
    bool frontBack;                 // idles front to back; else keeps "normal"
    GuardianWeapons weapons;
};

std::span<const GuardianPlacement> guardianPlacementTable();
// The row of a species id; null for an id outside 0..162.
const GuardianPlacement* guardianPlacementFor(int speciesId);

// Everything the placement does for one species on one display, in the order it is done.
struct GuardianPlacementPlan {
    std::string_view shadow = "shadowXS";
    std::string_view attackSprite;   // "" leaves the picture
    std::optional<Vec3> scale;
    std::vector<float> anchorMoves;  // vertical moves of the anchor, one by one
    bool frontBack = false;
    GuardianWeapons weapons = GuardianWeapons::None;
};
GuardianPlacementPlan planGuardianPlacement(int speciesId, int displayHeight);

}  // namespace numeria
