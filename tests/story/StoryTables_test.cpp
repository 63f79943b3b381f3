// Invariants over the story's tables: the game's event rows, any script's blocks (the
// game's and the tests' own), and the dialog scene's pictures in the sprite catalogue.
// A writer who adds a step that names a missing block, an expression a character has no
// picture for, or an exit in the middle of a step finds out here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DialogFixture.h"
#include "data/SpriteNames.h"
#include "story/BackgroundChat.h"
#include "story/DialogPortraits.h"
#include "story/StoryEventChoice.h"

namespace numeria {
namespace {

using namespace story;

// Builds the place named in a problem message; without a step it names the block alone, as for a
// duplicate block or a preamble.
std::string where(const Block& b, const Step* s = nullptr) {
    return std::string(b.event) + "/" + std::string(b.location) + (s ? " step " + std::to_string(s->number) : "");
}

bool hasBlock(const Script& script, std::string_view event, std::string_view location) {
    return script.block(event, location) != nullptr;
}

// Lets checkActions tell an event that has rows but no blocks from one whose switch names a wrong
// block.
bool eventHasBlocks(const Script& script, std::string_view event) {
    for (const Block& b : script.blocks)
        if (b.event == event) return true;
    return false;
}

// The names must match the character column of portraitSprites(), since checkActions uses them as
// its lookup key. Any other Who, the student included, gives "".
std::string_view characterOf(Who who) {
    switch (who) {
        case Who::Phi: return "Phi";
        case Who::Beth: return "Beth";
        case Who::Prof: return "Prof";
        case Who::Vector: return "Vector";
        default: return "";
    }
}

// Problems of one list of actions, found in `place`.
void checkActions(const Script& script, std::string_view event, const Actions& actions, const std::string& place,
                  std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Action& a = actions[i];
        if (a.act == Act::Expression && portraitSprite(characterOf(a.who), faceName(a.face)).empty())
            problems.push_back(place + ": no picture for that expression (" + std::string(faceName(a.face)) + ")");
        // A switch stays within its own event: a.text is a location looked up under the same event
        // name. Exam talks, and events without a single block, are exempt from this check.
        if (a.act == Act::GoTo && eventHasBlocks(script, event) && event != kExamEvent &&
            !hasBlock(script, event, a.text))
            problems.push_back(place + ": goes to a block that does not exist: " + std::string(a.text));
        // Zero is allowed: the tap after a switch counts up from this number, so a block that
        // starts at step 1 is entered with 0.
        if (a.act == Act::GoTo && a.number < 0) problems.push_back(place + ": goes to a negative step");
        // The index is needed for this rule: in a list of four actions an exit passes at index 3
        // and is reported at 0, 1 or 2.
        if (a.act == Act::ExitTo && i + 1 != actions.size()) problems.push_back(place + ": an exit is not the last action");
        if (a.act == Act::Energy && a.number <= 0) problems.push_back(place + ": a charge of no energy");
    }
}

// Collects problems as text instead of asserting, so one run reports all of them and the same
// rules can be applied to any script.
std::vector<std::string> scriptProblems(const Script& script) {
    std::vector<std::string> problems;
    // Keyed by event and location together, because one event may have blocks in several locations
    // and one location may serve several events.
    std::set<std::pair<std::string_view, std::string_view>> blocks;
    for (const Block& b : script.blocks) {
        if (!blocks.insert({b.event, b.location}).second) problems.push_back(where(b) + ": block listed twice");
        if (!script.event(b.event, b.location)) problems.push_back(where(b) + ": block of an event without a row");
        // Starts afresh for each block, so two blocks may both have a step 2 but one block may not
        // have it twice. Gaps and order are not checked here.
        std::set<int> numbers;
        for (const Step& s : b.steps) {
            if (!numbers.insert(s.number).second) problems.push_back(where(b, &s) + ": step listed twice");
            if (s.number < 0) problems.push_back(where(b, &s) + ": negative step");
            checkActions(script, b.event, s.actions, where(b, &s), problems);
        }
        checkActions(script, b.event, b.everyTap, where(b) + " preamble", problems);
    }
    // Openings and skips belong to the event row, not to a step, so the loop over blocks does not
    // reach them; this one also covers events that have no blocks.
    for (const Event& e : script.events) {
        checkActions(script, e.event, e.opening, std::string(e.event) + " opening", problems);
        checkActions(script, e.event, e.skip, std::string(e.event) + " skip", problems);
    }
    return problems;
}

TEST(StoryTables, TheGameScriptAndTheTestScriptAreConsistent) {
    for (const Script* script : {&gameStoryScript(), &dialog_test::testScript()}) {
        const std::vector<std::string> problems = scriptProblems(*script);
        for (const std::string& p : problems) ADD_FAILURE() << p;
    }
}

TEST(StoryTables, EveryEventTheProgressChoosesHasARowAndEveryExamTalkToo) {
    const Script& script = gameStoryScript();
    for (int progress = 0; progress <= 20; ++progress) {
        const std::string event = chooseStoryEvent(progress, "map");
        const Event* row = script.event(event, "");
        // The fatal form is needed because the next lines dereference the row.
        ASSERT_NE(row, nullptr) << event;
        EXPECT_FALSE(row->opening.empty()) << event;
        EXPECT_FALSE(row->skip.empty()) << event;
    }
    for (const char* grade : {"D", "DWIN", "C", "CWIN", "B", "BWIN", "A", "AWIN", "S", "SWIN"}) {
        const Event* row = script.event(kExamEvent, grade);
        ASSERT_NE(row, nullptr) << grade;
        // Shows that the talk found its own row and not the fallback that an unknown grade such as
        // "QWIN" gets below.
        EXPECT_EQ(row->grade, grade);
        ASSERT_FALSE(row->skip.empty());
        EXPECT_EQ(row->skip.back().act, Act::ExitTo) << grade;
    }
    const Event* other = script.event(kExamEvent, "QWIN");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->skip.empty()) << "an unknown exam talk's skip does nothing";
    // Unlike an unknown grade, a name that is no story event has no row at all. It matters because
    // chooseStoryEvent hands back the scene's name when the progress is out of range.
    EXPECT_EQ(script.event("map", ""), nullptr);
}

TEST(StoryTables, EverySkipEndsTheEventExceptTheLastChaptersWhichWaitsForATap) {
    int charging = 0;
    for (const Event& e : gameStoryScript().events) {
        // Must come before the checks below, since back() on an empty list is undefined.
        if (e.skip.empty()) continue;
        if (e.event == std::string_view("volcanoAfterBoss")) {
            EXPECT_NE(e.skip.back().act, Act::ExitTo);
            continue;
        }
        EXPECT_EQ(e.skip.back().act, Act::ExitTo) << e.event << " " << e.grade;
        // Reached only by skips that end in an exit check, so neither an empty skip nor
        // "volcanoAfterBoss" adds to the total.
        for (const Action& a : e.skip) charging += a.act == Act::Energy;
    }
    EXPECT_EQ(charging, 12) << "six Enter and six BeforeBoss events charge their battle";
}

TEST(StoryTables, TheDialogScenesPicturesAreInTheSpriteCatalogue) {
    const SpriteCatalogue& catalogue = SpriteCatalogue::shared();
    ASSERT_EQ(storyBackdropSprites().size(), 14u);
    ASSERT_EQ(portraitSprites().size(), 27u);
    // Gathers names from both tables: 14 backdrops and 27 portraits make 41 only if no name
    // repeats within a table or across the two.
    std::set<std::string_view> names;
    for (int i = 0; i < kPlaceCount; ++i) {
        const StoryBackdropSprite& b = storyBackdropSprites()[static_cast<std::size_t>(i)];
        // Ties the row's position to the numeric value of Place, so reordering either the table or
        // the enum alone fails here.
        EXPECT_EQ(b.place, placeName(static_cast<Place>(i))) << "in the backdrop component's order";
        const SpriteInfo* info = catalogue.find(b.sprite);
        ASSERT_NE(info, nullptr) << b.sprite;
        EXPECT_EQ(info->kind, SpriteKind::StoryBackdrop);
        EXPECT_EQ(info->subject, b.place);
        names.insert(b.sprite);
    }
    for (const PortraitSprite& p : portraitSprites()) {
        const SpriteInfo* info = catalogue.find(p.sprite);
        ASSERT_NE(info, nullptr) << p.sprite;
        EXPECT_EQ(info->kind, SpriteKind::Portrait);
        EXPECT_EQ(info->subject, p.character);
        EXPECT_EQ(info->expression, p.expression);
        names.insert(p.sprite);
    }
    EXPECT_EQ(names.size(), 41u) << "every name once";
    // Expressions per character: Phi 7, Beth 6, the professor 5, Vector 4, the student 5 looks.
    const std::pair<const char*, int> counts[] = {{"Phi", 7}, {"Beth", 6}, {"Prof", 5}, {"Vector", 4}, {"Student", 5}};
    // The expected counts add up to 27, the size of the whole table, so a row under any other
    // character name would leave one of them short.
    for (const auto& [character, expected] : counts) {
        int n = 0;
        for (const PortraitSprite& p : portraitSprites()) n += p.character == std::string_view(character);
        EXPECT_EQ(n, expected) << character;
    }
    // The pictures the scene itself puts up: cards, the enemy, the dragon.
    for (const char* sprite : {"minusDogFit", "phiLegendDragonFit", "LegendBunFit", "legendCross", "phiLegendDragon",
                               "minusCyclop"})
        EXPECT_TRUE(catalogue.knows(sprite)) << sprite;
}

}  // namespace
}  // namespace numeria
