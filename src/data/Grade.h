// Grade: the rank of a player, a guardian species and an ability, as a value.
//
// The save files, the settings and the catalogues hold a grade as its letter ("E",
// "D", "C", "B", "A", "S"); code that keeps a grade as state holds a Grade and turns
// it into its letter only where a letter is stored or shown. E is the player's first
// grade and no species' or ability's; the others run from the lowest, D, to S.
#pragma once

#include <optional>
#include <string_view>

namespace numeria {

enum class Grade { E, D, C, B, A, S };

// "E" to "S".
std::string_view gradeLetter(Grade grade);

// The grade of a letter; none for any other text ("", "s", "SWIN").
std::optional<Grade> gradeOf(std::string_view letter);

// The letter of a grade that may be missing: "" for none.
inline std::string_view gradeLetter(std::optional<Grade> grade) { return grade ? gradeLetter(*grade) : ""; }

}  // namespace numeria
