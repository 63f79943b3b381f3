// Grades and the letters the save files, settings and catalogues hold for them.
#include <gtest/gtest.h>

#include "data/Grade.h"

namespace numeria {
namespace {

TEST(Grades, EachGradeHasItsLetterAndTheLetterLeadsBack) {
    const std::pair<Grade, const char*> letters[] = {{Grade::E, "E"}, {Grade::D, "D"}, {Grade::C, "C"},
                                                     {Grade::B, "B"}, {Grade::A, "A"}, {Grade::S, "S"}};
    for (const auto& [grade, letter] : letters) {
        EXPECT_EQ(gradeLetter(grade), letter);
        EXPECT_EQ(gradeOf(letter), grade) << letter;
    }
    for (const char* other : {"", "s", "F", "SWIN", "DD", " D"}) EXPECT_EQ(gradeOf(other), std::nullopt) << other;
    EXPECT_EQ(gradeLetter(std::optional<Grade>{}), "");
    EXPECT_LT(Grade::D, Grade::S) << "grades rise from E to S";
    EXPECT_LT(Grade::E, Grade::D);
}

}  // namespace
}  // namespace numeria
