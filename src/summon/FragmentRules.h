// FragmentRules: the fragment list's paging, the look of a grade, and the detail text.
//
// The list is shown twelve to a page in stored order; the page count is the entry count
// divided by 12, rounded up (0 for an empty list). Eight fragments of one species merge
// into a new guardian of that species.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Grade.h"
#include "data/Guardian.h"

namespace numeria {

inline constexpr int kFragmentPageSize = 12;
inline constexpr int kFragmentsPerGuardian = 8;

int fragmentPageCount(int entries);
// The list position shown in slot 1 of `page` (pages count from 1).
int fragmentPageStart(int page);

// Which way the page arrows can turn from `page` of `pageMax`.
struct FragmentArrows {
    bool left = false;
    bool right = false;
};
FragmentArrows fragmentArrows(int page, int pageMax);

// The pictures and sound of a species' grade on the fragment screen.
struct FragmentGradeLook {
    Grade grade;
    std::string_view slotFrame;    // ShowFragmentGradeN
    std::string_view circle;       // ShowFragmentCircle, ShowFragmentCircleResult
    std::string_view light;        // ShowFragmentLight, ShowFragmentLightSmall
    std::string_view background;   // ShowFragmentResultBackground
    std::string_view resultSound;  // when the merge's result shows
};
// The look of D to S; null for E and for no grade (which change no picture).
const FragmentGradeLook* fragmentGradeLook(std::optional<Grade> grade);

// The detail panel's stats lines: HP, SP, time, attack, strong and weak operator codes,
// each after its own label line of the scene ("\n12\n: 20\n: 90\n\n: 3\n: 1\n: 2").
std::string fragmentInfoText(const Guardian& species);
// "×8": a slot's fragment count.
std::string fragmentCountText(int count);

}  // namespace numeria
