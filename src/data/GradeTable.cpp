/*
 * One letter array serves both directions: the enum value is the index, so array and enum must
 * change together. For example, B has value 3 and "B" is found at index 3.
 */
#include <array>

#include "data/Grade.h"

namespace numeria {
namespace {

// The letters in the enum's order.
constexpr std::array<std::string_view, 6> kLetters = {"E", "D", "C", "B", "A", "S"};

}  // namespace

std::string_view gradeLetter(Grade grade) { return kLetters[static_cast<std::size_t>(grade)]; }

std::optional<Grade> gradeOf(std::string_view letter) {
    for (std::size_t i = 0; i < kLetters.size(); ++i)
        if (kLetters[i] == letter) return static_cast<Grade>(i);
    return std::nullopt;
}

}  // namespace numeria
