// The story's pure rules: which event a visit plays, and how many frames a sentence
// takes to type.
#include <gtest/gtest.h>

#include <string>

#include "story/StoryEventChoice.h"
#include "story/Typewriter.h"

namespace numeria {
namespace {

// A row pairs a progress and the scene the visit comes from with the expected event; where no
// story event applies, that is curScene itself.
struct ChoiceCase {
    int progress;
    const char* curScene;
    const char* event;
};

// The rows fix which rule wins: at progress 0 and 2 an opening event is chosen even from
// "battle_exam", from 3 on "battle_exam" keeps its own name, and outside 0 to 20 the scene's name
// comes back unchanged, so {21, ""} gives an empty string.
TEST(StoryEventChoice, ByProgressWithTheExamTalksBetweenTheOpeningAndTheStages) {
    const ChoiceCase cases[] = {
        {0, "", "begining"},
        {1, "battle", "beginingAfterTutor"},
        {2, "battle", "beginingAfterSummonPhi"},
        {0, "battle_exam", "begining"},
        {2, "battle_exam", "beginingAfterSummonPhi"},
        {3, "map", "grasslandEnter"},
        {4, "map", "grasslandBeforeBoss"},
        {5, "battle", "grasslandAfterBoss"},
        {6, "map", "forestEnter"},
        {10, "map", "riverBeforeBoss"},
        {11, "battle", "riverAfterBoss"},
        {12, "map", "desertEnter"},
        {15, "map", "ruinsEnter"},
        {19, "map", "volcanoBeforeBoss"},
        {20, "battle", "volcanoAfterBoss"},
        {3, "battle_exam", "battle_exam"},
        {20, "battle_exam", "battle_exam"},
        {21, "battle_exam", "battle_exam"},
        {-1, "battle_exam", "battle_exam"},
        {21, "battle", "battle"},
        {21, "", ""},
        {22, "map", "map"},
        {-1, "battle", "battle"},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(chooseStoryEvent(c.progress, c.curScene), c.event) << c.progress << " " << c.curScene;
}

TEST(Typewriter, CountsSixteenBitUnits) {
    EXPECT_EQ(typedLength(""), 0);
    EXPECT_EQ(typedLength("Hi"), 2);
    EXPECT_EQ(typedLength("a\nb"), 3) << "a line break is a character";
    // In UTF-8 the two signs take two bytes each, so the text is 11 bytes long but counts 9.
    EXPECT_EQ(typedLength("3 × 4 ÷ 2"), 9) << "two-byte characters are one each";
    // Four for "Phi ", two for the surrogate pair of the four-byte code point, one for "!".
    EXPECT_EQ(typedLength("Phi \xF0\x9F\x90\x89!"), 7) << "a dragon beyond 16 bits takes two";
}

TEST(Typewriter, TypesWholeCodePointsAndStrayBytesAlone) {
    // The literal is split after \xFF because a hex escape runs on over hex digits and would
    // swallow the b. The last two bytes start a three-byte sequence that lacks its third.
    const auto pieces = typingPieces("a\xC3\x97\xF0\x9F\x90\x89\xFF" "b\xE2\x82");
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(pieces[0].text, "a");
    EXPECT_EQ(pieces[1].text, "\xC3\x97");
    EXPECT_EQ(pieces[1].frames, 1);
    EXPECT_EQ(pieces[2].text, "\xF0\x9F\x90\x89");
    EXPECT_EQ(pieces[2].frames, 2);
    EXPECT_EQ(pieces[3].text, "\xFF");
    EXPECT_EQ(pieces[4].text, "b");
    EXPECT_EQ(pieces[5].text, "\xE2") << "a cut-off sequence types byte by byte";
    EXPECT_EQ(pieces[6].text, "\x82");
}

}  // namespace
}  // namespace numeria
