// The grade-exam talks as written: ten talks of planned length, each with its exam
// preamble, each leaving once by its last step, the after-talks showing the grade-up
// popup once, and every speaker, expression and look one the scene can show.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/SpriteNames.h"
#include "story/DialogPortraits.h"
#include "story/StoryScript.h"

namespace numeria::story {
namespace {

// Holds the script from gameStoryScript to a plan written out by hand, one row for each talk. The
// first test walks the plan and checks each block's step numbers, its preamble in everyTap, and
// its music, exits, popup and reward. The second walks the same rows for speakers and expressions,
// and the third looks into one step of SWIN. The tests only read the script, so no order among
// them matters. An empty next marks a talk before an exam and decides which exit and popup count
// are expected.
struct PlannedTalk {
    const char* grade;
    // Step numbers, both ends included; lines counts the steps that carry text, so it may be lower
    // than the number of steps. B runs from 2 to 13, which is 12 steps, with 11 lines.
    int first, last, lines;
    const char* prev;   // the grade-up popup's grades; "" before an exam
    const char* curr;
    const char* desc;
    const char* next;   // "sel_nextGrade" after the talk; "" before an exam
    Place place;
};

const PlannedTalk kTalks[] = {
    {"D",    2, 10, 9,  "",  "",  "",                               "",  Place::Academy},
    {"DWIN", 2, 11, 10, "E", "D", "Now you are on Grade \"D\".",    "C", Place::Academy},
    {"C",    2, 17, 16, "",  "",  "",                               "",  Place::Academy},
    {"CWIN", 2, 15, 14, "D", "C", "Now you are on Grade \"C\".",    "B", Place::Academy},
    {"B",    2, 13, 11, "",  "",  "",                               "",  Place::Academy},
    {"BWIN", 2, 19, 18, "C", "B", "Now you are on Grade \"B\".",    "A", Place::Academy},
    {"A",    2, 14, 13, "",  "",  "",                               "",  Place::Academy},
    {"AWIN", 2, 26, 25, "B", "A", "Now you are on Grade \"A\".",    "S", Place::Academy},
    {"S",    2, 24, 23, "",  "",  "",                               "",  Place::Stadium},
    {"SWIN", 2, 25, 24, "A", "S", "Now you are on Grade \"S\"!!!",  "-", Place::Stadium},
};

// The empty name is a valid speaker here, distinct from a step that sets no speaker at all.
const std::set<std::string_view> kSpeakers = {"Phi", "Beth", "Prof. Integral", "Student A", "Student B",
                                              "Student C", "Student D", ""};

// An empty result means the character has no portrait to look up; the expression test stops on it.
std::string_view characterOf(Who who) {
    switch (who) {
        case Who::Phi: return "Phi";
        case Who::Beth: return "Beth";
        case Who::Prof: return "Prof";
        default: return "";
    }
}

// Looks through the steps only; actions in everyTap are not counted.
int count(const Block& b, Act act) {
    int n = 0;
    for (const Step& s : b.steps)
        for (const Action& a : s.actions) n += a.act == act;
    return n;
}

TEST(ExamTalks, TenTalksOfPlannedLengthWithTheirPreamble) {
    const Script& script = gameStoryScript();
    int talks = 0;
    // Counting over the whole script catches an exam block that has no row in the plan, which the
    // loop below would never visit.
    for (const Block& b : script.blocks) talks += b.event == kExamEvent;
    EXPECT_EQ(talks, 10);
    for (const PlannedTalk& plan : kTalks) {
        SCOPED_TRACE(plan.grade);
        const Block* b = script.block(kExamEvent, plan.grade);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(static_cast<int>(b->steps.size()), plan.last - plan.first + 1);
        int lines = 0;
        for (std::size_t k = 0; k < b->steps.size(); ++k) {
            // Together with the size check, this proves the numbers run from first to last without
            // a gap or repeat.
            EXPECT_EQ(b->steps[k].number, plan.first + static_cast<int>(k));
            lines += b->steps[k].line.has_value();
        }
        EXPECT_EQ(lines, plan.lines);

        // The preamble: popup grades and line, backdrop, next grade.
        std::string prev, curr, desc, next;
        // Stays unset when no backdrop action is found, and an unset optional equals no Place, so
        // a missing backdrop fails.
        std::optional<Place> place;
        for (const Action& a : b->everyTap) {
            // The conditional picks which string receives the text: anything other than Prev or
            // Curr goes to desc. A later action for the same string overwrites an earlier one.
            if (a.act == Act::GradeUpSet) (a.gradeText == GradeUpText::Prev   ? prev
                                           : a.gradeText == GradeUpText::Curr ? curr
                                                                              : desc) = a.text;
            if (a.act == Act::Backdrop) place = a.place;
            if (a.act == Act::NextGrade) next = a.text;
        }
        EXPECT_EQ(prev, plan.prev);
        EXPECT_EQ(curr, plan.curr);
        EXPECT_EQ(desc, plan.desc);
        EXPECT_EQ(next, plan.next);
        EXPECT_EQ(place, plan.place);

        // Step 2 starts the music; only the last step leaves, for the battle or the academy.
        ASSERT_FALSE(b->steps.front().actions.empty());
        bool music = false;
        for (const Action& a : b->steps.front().actions) music = music || (a.act == Act::Play && a.music == Music::musicPeacefull);
        EXPECT_TRUE(music);
        for (const Step& s : b->steps) {
            // Compares addresses, so the loop must bind s by reference; a copy would never match.
            const bool last = &s == &b->steps.back();
            int exits = 0;
            for (const Action& a : s.actions)
                if (a.act == Act::ExitTo) {
                    ++exits;
                    // SWIN has "-" as its next grade, which is not empty, so it too must exit to
                    // the academy.
                    EXPECT_EQ(a.exit, std::string(plan.next).empty() ? Exit::ToBattle : Exit::ToAcademy);
                }
            EXPECT_EQ(exits, last ? 1 : 0) << "step " << s.number;
        }
        const bool after = !std::string(plan.next).empty();
        EXPECT_EQ(count(*b, Act::PopupShow), after ? 1 : 0) << "the grade-up popup, once in each after-talk";
        EXPECT_EQ(count(*b, Act::RewardGuardian), std::string(plan.grade) == "SWIN" ? 1 : 0);
    }
}

TEST(ExamTalks, EverySpeakerExpressionAndLookIsOneTheSceneKnows) {
    for (const PlannedTalk& plan : kTalks) {
        const Block* b = gameStoryScript().block(kExamEvent, plan.grade);
        ASSERT_NE(b, nullptr);
        for (const Step& s : b->steps) {
            SCOPED_TRACE(std::string(plan.grade) + " step " + std::to_string(s.number));
            // A step may leave the speaker unset; only names that are set are checked.
            if (s.speaker) {
                EXPECT_TRUE(kSpeakers.count(*s.speaker)) << *s.speaker;
            }
            for (const Action& a : s.actions)
                if (a.act == Act::Expression) {
                    // Ends the whole test before an empty character name reaches the sprite
                    // lookup.
                    ASSERT_FALSE(characterOf(a.who).empty());
                    EXPECT_FALSE(portraitSprite(characterOf(a.who), faceName(a.face)).empty())
                        << characterOf(a.who) << " " << faceName(a.face);
                }
        }
    }
}

TEST(ExamTalks, TheLastRewardIsTheLegendaryBunCard) {
    const Block* b = gameStoryScript().block(kExamEvent, "SWIN");
    ASSERT_NE(b, nullptr);
    const Step* reveal = b->step(17);
    ASSERT_NE(reveal, nullptr);
    // The line is optional; comparing it directly makes an unset line fail without being
    // dereferenced.
    EXPECT_EQ(reveal->line, "You got S Guardian, Legendary Bun!");
    bool card = false, gift = false;
    for (const Action& a : reveal->actions) {
        card = card || (a.act == Act::CardReveal && a.card == Card::cardBun);
        gift = gift || a.act == Act::GiftSound;
    }
    EXPECT_TRUE(card);
    EXPECT_TRUE(gift);
}

}  // namespace
}  // namespace numeria::story
