// A check over the whole story script as written: the opening and the six story
// chapters. Each event the progress chooses is walked from its opening through its
// blocks to its exit, as the player would play it; every block is met on that walk,
// its steps run without a gap from its first to its last, only its last step leaves it
// (by a block switch or an exit), and every speaker, expression and student look is one
// the dialog scene knows. The block table below is the script as the writer planned it:
// each block's steps and how many of them type a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/SpriteNames.h"
#include "data/StoryStep.h"
#include "story/DialogPortraits.h"
#include "story/StoryEventChoice.h"
#include "story/StoryScript.h"
#include "story/Typewriter.h"

namespace numeria {
namespace {

using namespace story;

std::string where(const Block& b, int step = -1) {
    return std::string(b.event) + "/" + std::string(b.location) + (step >= 0 ? " step " + std::to_string(step) : "");
}

// The story blocks, in the order the story plays them.
struct PlannedBlock {
    const char* event;
    const char* location;
    int first;  // the step the block starts at
    int last;   // its last step
    int lines;  // steps that type a line (an empty line counts: it clears the box)
};

constexpr PlannedBlock kPlannedBlocks[] = {
    // event                    location     first last lines
    {"begining",               "home",       1,    16,  15},
    {"begining",               "city",       2,    17,  16},
    {"begining",               "quest",      2,    16,  14},
    {"beginingAfterTutor",     "quest",      2,    11,  10},
    {"beginingAfterTutor",     "grassland",  1,    26,  26},
    {"beginingAfterSummonPhi", "quest",      2,    22,  21},
    {"beginingAfterSummonPhi", "city",       2,    50,  48},
    {"grasslandEnter",         "grassland",  2,    15,  13},
    {"grasslandBeforeBoss",    "grassland",  2,    15,  13},
    {"grasslandAfterBoss",     "grassland",  2,    9,   8},
    {"grasslandAfterBoss",     "academy",    2,    23,  21},
    {"forestEnter",            "forest",     2,    11,  9},
    {"forestBeforeBoss",       "forest",     2,    16,  14},
    {"forestAfterBoss",        "forest",     2,    11,  10},
    {"forestAfterBoss",        "academy",    2,    20,  18},
    {"riverEnter",             "river",      2,    14,  12},
    {"riverBeforeBoss",        "river",      2,    10,  8},
    {"riverAfterBoss",         "river",      2,    12,  11},
    {"riverAfterBoss",         "academy",    2,    20,  18},
    {"desertEnter",            "desert",     2,    8,   6},
    {"desertBeforeBoss",       "desert",     2,    7,   5},
    {"desertAfterBoss",        "desert",     2,    8,   7},
    {"desertAfterBoss",        "academy",    2,    28,  26},
    {"ruinsEnter",             "ruins",      2,    17,  15},
    {"ruinsBeforeBoss",        "ruins",      2,    18,  16},
    {"ruinsAfterBoss",         "ruins",      2,    29,  28},
    {"ruinsAfterBoss",         "city",       2,    32,  30},
    {"volcanoEnter",           "volcano",    2,    9,   7},
    {"volcanoBeforeBoss",      "volcano",    2,    15,  13},
    {"volcanoAfterBoss",       "volcano",    2,    13,  12},
    {"volcanoAfterBoss",       "academy",    2,    17,  16},
    {"volcanoAfterBoss",       "castle",     2,    8,   5},
};

// The speaker labels the dialog box shows: the cast, the narrator and "" for none.
const std::set<std::string_view> kSpeakers = {
    "Phi",     "Beth",  "Prof. Integral", "Vector",  "Student A", "Student B", "Student C",
    "Student D", "???", "Intro",          "Emperon", "Cross",     "Minus Cyclop", "",
};

// The dialog box shows about five lines of 36 characters.
constexpr int kLongestLine = 130;

std::vector<const Block*> storyBlocks() {
    std::vector<const Block*> blocks;
    for (const Block& b : gameStoryScript().blocks)
        if (b.event != kExamEvent) blocks.push_back(&b);
    return blocks;
}

const Action* find(const Actions& actions, Act act) {
    for (const Action& a : actions)
        if (a.act == act) return &a;
    return nullptr;
}

std::string_view characterOf(Who who) {
    switch (who) {
        case Who::Phi: return "Phi";
        case Who::Beth: return "Beth";
        case Who::Prof: return "Prof";
        case Who::Vector: return "Vector";
        default: return "";
    }
}

TEST(StoryScriptCheck, TheStoryHoldsThePlannedBlocksInStoryOrder) {
    const std::vector<const Block*> blocks = storyBlocks();
    ASSERT_EQ(blocks.size(), std::size(kPlannedBlocks)) << "32 location blocks in 21 story events";
    int steps = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = *blocks[i];
        const PlannedBlock& plan = kPlannedBlocks[i];
        SCOPED_TRACE(where(b));
        EXPECT_EQ(b.event, plan.event);
        EXPECT_EQ(b.location, plan.location);
        EXPECT_TRUE(b.everyTap.empty()) << "only the exam talks have a preamble";
        ASSERT_EQ(static_cast<int>(b.steps.size()), plan.last - plan.first + 1);
        int lines = 0;
        for (std::size_t k = 0; k < b.steps.size(); ++k) {
            EXPECT_EQ(b.steps[k].number, plan.first + static_cast<int>(k)) << "every step number, in order";
            lines += b.steps[k].line.has_value();
        }
        EXPECT_EQ(lines, plan.lines);
        steps += static_cast<int>(b.steps.size());
    }
    EXPECT_EQ(steps, 513);
}

TEST(StoryScriptCheck, OnlyTheLastStepOfABlockLeavesItAndItAlwaysDoes) {
    for (const Block* b : storyBlocks()) {
        for (const Step& s : b->steps) {
            const bool last = &s == &b->steps.back();
            const Action* goTo = find(s.actions, Act::GoTo);
            const Action* exit = find(s.actions, Act::ExitTo);
            if (last) {
                EXPECT_TRUE((goTo != nullptr) != (exit != nullptr)) << where(*b, s.number) << ": a switch or an exit";
                if (goTo) {
                    EXPECT_EQ(&s.actions.back(), goTo) << where(*b, s.number) << ": the switch comes last";
                }
            } else {
                EXPECT_EQ(goTo, nullptr) << where(*b, s.number);
                EXPECT_EQ(exit, nullptr) << where(*b, s.number);
            }
        }
    }
}

// Plays the script's own jumps: from the event's opening to the block it names, from
// each block's last step to the next block, until an exit. Returns the blocks met.
std::vector<const Block*> walk(const Script& script, const Event& event, std::vector<std::string>& problems) {
    std::vector<const Block*> met;
    const Action* jump = find(event.opening, Act::GoTo);
    if (!jump) {
        problems.push_back(std::string(event.event) + ": the opening names no block");
        return met;
    }
    while (jump) {
        const Block* block = script.block(event.event, jump->text);
        if (!block) {
            problems.push_back(std::string(event.event) + ": no block \"" + std::string(jump->text) + "\"");
            break;
        }
        if (std::find(met.begin(), met.end(), block) != met.end()) {
            problems.push_back(where(*block) + ": played twice in one visit");
            break;
        }
        met.push_back(block);
        // The tap after a switch counts up from the step the switch leaves.
        if (block->steps.empty() || block->steps.front().number != jump->number + 1)
            problems.push_back(where(*block) + ": the first tap after the switch finds no step " +
                               std::to_string(jump->number + 1));
        const Step& last = block->steps.back();
        jump = find(last.actions, Act::GoTo);
        if (!jump && !find(last.actions, Act::ExitTo)) problems.push_back(where(*block) + ": ends without an exit");
    }
    return met;
}

TEST(StoryScriptCheck, EveryEventIsReachedByItsProgressAndPlaysEachOfItsBlocksOnceToAnExit) {
    const Script& script = gameStoryScript();
    std::vector<std::string> problems;
    std::set<const Block*> met;
    std::set<std::string> events;
    for (int progress = 0; progress <= 20; ++progress) {
        const std::string key = chooseStoryEvent(progress, "map");
        EXPECT_EQ(key, storyEventName(static_cast<StoryStep>(progress)));
        events.insert(key);
        const Event* event = script.event(key, "");
        ASSERT_NE(event, nullptr) << key;
        for (const Block* b : walk(script, *event, problems)) met.insert(b);
    }
    EXPECT_EQ(events.size(), 21u);
    for (const Event& e : script.events)
        if (e.event != kExamEvent) {
            EXPECT_TRUE(events.count(std::string(e.event))) << e.event << " is never chosen";
        }
    for (const Block* b : storyBlocks()) EXPECT_TRUE(met.count(b)) << where(*b) << " is never played";
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(StoryScriptCheck, EverySpeakerExpressionAndLookIsOneTheSceneKnows) {
    for (const Block* b : storyBlocks()) {
        for (const Step& s : b->steps) {
            const std::string at = where(*b, s.number);
            if (s.speaker) {
                EXPECT_TRUE(kSpeakers.count(*s.speaker)) << at << ": speaker \"" << *s.speaker << "\"";
            }
            for (const Action& a : s.actions) {
                if (a.act == Act::Expression) {
                    ASSERT_FALSE(characterOf(a.who).empty()) << at << ": an expression on a portrait without faces";
                    EXPECT_FALSE(portraitSprite(characterOf(a.who), faceName(a.face)).empty())
                        << at << ": no picture of " << characterOf(a.who) << " " << faceName(a.face);
                }
                if (a.act == Act::Student) {
                    EXPECT_EQ(a.look, Look::A) << at << ": the escort is Student A";
                }
            }
            if (s.line) {
                EXPECT_LE(typedLength(*s.line), kLongestLine) << at << ": " << *s.line;
            }
        }
    }
}

// The student portrait starts each visit hidden: it is shown with the escort's look
// before its slide brings it into view.
TEST(StoryScriptCheck, TheStudentPortraitTakesTheEscortsLookBeforeItComesIntoView) {
    const Script& script = gameStoryScript();
    for (int progress = 0; progress <= 20; ++progress) {
        const Event* event = script.event(chooseStoryEvent(progress, "map"), "");
        ASSERT_NE(event, nullptr);
        std::vector<std::string> problems;
        bool looked = false, shown = false;  // so far in this visit
        for (const Block* b : walk(script, *event, problems)) {
            for (const Step& s : b->steps) {
                looked = looked || find(s.actions, Act::Student);
                shown = shown || find(s.actions, Act::StudentShow);
                for (const Action& a : s.actions) {
                    if (a.act == Act::Show && a.who == Who::Student) {
                        EXPECT_TRUE(looked && shown)
                            << where(*b, s.number) << ": the student slides in unseen or without the escort's look";
                    }
                }
            }
        }
    }
}

// The lines that tell of a gift are the game's own, exactly.
struct GiftLine {
    const char* event;
    const char* location;
    int step;
    const char* line;
};
constexpr const char* kFragmentLine = "(You receive \"Legend Binary Emperon\" Card Fragment x1).";

TEST(StoryScriptCheck, TheGiftLinesAreTheGamesOwnWordsWithTheirSoundAndCard) {
    const GiftLine lines[] = {
        {"begining",               "home",      13, "(You receive Minus Dog Card!)"},
        {"beginingAfterTutor",     "grassland", 25, "(You receive \"Legend Binary Emperon\" Card!)."},
        {"beginingAfterSummonPhi", "city",      48, "(You lose \"Legend Binary Emperon\" Card)."},
        {"beginingAfterSummonPhi", "city",      49, kFragmentLine},
    };
    for (const GiftLine& g : lines) {
        const Block* b = gameStoryScript().block(g.event, g.location);
        ASSERT_NE(b, nullptr) << g.event;
        const Step* s = b->step(g.step);
        ASSERT_NE(s, nullptr) << g.event << " " << g.step;
        EXPECT_EQ(s->speaker, std::optional<std::string_view>("")) << g.event << " " << g.step;
        EXPECT_EQ(s->line, std::optional<std::string_view>(g.line)) << g.event << " " << g.step;
    }
    const auto cardAt = [](const char* event, const char* location, int step) {
        const Action* a = find(gameStoryScript().block(event, location)->step(step)->actions, Act::CardReveal);
        return a ? std::optional<Card>(a->card) : std::nullopt;
    };
    EXPECT_EQ(cardAt("begining", "home", 13), Card::cardMinusDog);
    EXPECT_EQ(cardAt("beginingAfterTutor", "grassland", 25), Card::cardBinaryPhi);
}

// Each after-boss event opens with its fragment line and moves the story on to the next
// stage there and then, so an event left halfway is not played again.
TEST(StoryScriptCheck, EachAfterBossEventMovesTheStoryOnAtItsFirstStep) {
    struct AfterBoss {
        const char* event;
        const char* location;
        StoryStep next;
    };
    const AfterBoss events[] = {
        {"grasslandAfterBoss", "grassland", StoryStep::ForestEnter}, {"forestAfterBoss", "forest", StoryStep::RiverEnter},
        {"riverAfterBoss", "river", StoryStep::DesertEnter},         {"desertAfterBoss", "desert", StoryStep::RuinsEnter},
        {"ruinsAfterBoss", "ruins", StoryStep::VolcanoEnter},        {"volcanoAfterBoss", "volcano", StoryStep::StoryFinished},
    };
    int progressWrites = 0;
    for (const Block* b : storyBlocks())
        for (const Step& s : b->steps) progressWrites += find(s.actions, Act::Progress) != nullptr;
    EXPECT_EQ(progressWrites, 7) << "the six after-boss events and the opening's end";
    for (const auto& [event, location, next] : events) {
        const Block* first = gameStoryScript().block(event, location);
        ASSERT_NE(first, nullptr) << event;
        const Step& s = first->steps.front();
        ASSERT_EQ(s.number, 2) << event;
        EXPECT_EQ(s.line, std::optional<std::string_view>(kFragmentLine)) << event;
        EXPECT_TRUE(find(s.actions, Act::GiftSound)) << event;
        const Action* p = find(s.actions, Act::Progress);
        ASSERT_NE(p, nullptr) << event;
        EXPECT_EQ(p->number, stepValue(next)) << event;
    }
}

}  // namespace
}  // namespace numeria
