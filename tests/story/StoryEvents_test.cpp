// The game's own story played through the driver: each event of the opening and the six
// chapters from the game progress that chooses it, one tap a step, to its exit. What
// each leaves behind is checked against the script's plan, written out by hand below:
// the steps it takes, where it leads, the progress and energy it writes, the backdrop
// and the one music track at its end, its gift sounds; and that it stores nothing else
// (a gift line gives no card: the fragments come with the bosses). A skipped event
// leaves the save files and the hand-over exactly as a played one.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"
#include "support/SavedRecords.h"
#include "story/DialogEngine.h"
#include "support/StoryQueries.h"

namespace numeria {
namespace {

constexpr const char* kTracks[] = {"musicPeacefull", "musicSad",          "musicEnemy",  "musicQuest",
                                   "musicCity",      "musicLegendaryPhi", "musicOpening"};

// The hand-over keys the dialog scene writes or the map wrote before it.
constexpr const char* kTextKeys[] = {"cur_scene", "sel_nextGrade", "sel_stage",   "sel_difficulty", "sel_enemy1",
                                     "sel_enemy2", "sel_enemy3",   "rareGuardian"};
constexpr const char* kIntKeys[] = {"sel_level", "en1_rate", "en2_rate", "en3_rate", "sel_rateplus",
                                    "sel_rateminus", "sel_exp", "sel_gold", "number_enemy"};

// Everything a visit could leave behind: the save files and the hand-over.
struct Saved {
    PlayerData player;
    GameData game;
    StageLevelData stage;
    GuardianData guardians;
    FragmentData fragments;
    GuardianRecordData encyclopedia;
    std::vector<std::string> handover;

    static Saved now() {
        Saved s{SaveSystem::LoadPlayer(),        SaveSystem::LoadGameProgress(), SaveSystem::LoadStageProgress(),
                SaveSystem::LoadGuardianPlayer(), SaveSystem::LoadFragment(),     SaveSystem::LoadGuardianRecord(),
                {}};
        for (const char* key : kTextKeys)
            s.handover.push_back(std::string(key) + "=" + (Settings::hasKey(key) ? Settings::getString(key) : "-"));
        for (const char* key : kIntKeys)
            s.handover.push_back(std::string(key) + "=" +
                                 (Settings::hasKey(key) ? std::to_string(Settings::getInt(key)) : "-"));
        return s;
    }
    bool operator==(const Saved&) const = default;
};

// One visit of the dialog scene on a driver of its own.
class StoryVisit {
public:
    static constexpr int kEnergy = 20;
    Driver d;

    // What the scene that loads the dialog has stored: the progress, the energy and, for
    // a story battle, the map's hand-over of the level.
    void arrive(int progress, const std::string& curScene) {
        saveGameAt(progress);
        PlayerData p = SaveSystem::LoadPlayer();
        p.energy = kEnergy;
        SaveSystem::SavePlayer(p);
        Settings::setString("cur_scene", curScene);
        Settings::setString("sel_nextGrade", "");
        if (curScene == "map") {
            Settings::setString("sel_enemy1", "plusSlime");
            Settings::setInt("sel_level", 8);
        }
        ASSERT_TRUE(d.load("DialogScene"));
        d.runFor(1.0);
        ASSERT_TRUE(player().isOpened);
    }
    DialogEngine& player() { return *d.engine().scene()->findObjectOfType<DialogEngine>(); }

    // Taps the dialog box whenever it waits for one, until an exit begins; the taps taken.
    int playToExit() {
        int taps = 0;
        for (int frame = 0; frame < 60 * 600 && player().isEnableClick; ++frame) {
            if (player().isWaitingForTap()) {
                const Result r = d.tap("DialogBox");
                EXPECT_TRUE(r) << r.error;
                ++taps;
            } else {
                d.step();
            }
        }
        return taps;
    }
    int played(const std::string& clip) { return story_queries::played(d, clip); }
    bool playing(const std::string& element) { return story_queries::playing(d, element); }
    std::vector<std::string> shownBackdrops() { return story_queries::shownBackdrops(d); }
};

class StoryEvents : public ::testing::Test, public StoryVisit {};

// [SECTION] Every event played to its exit
struct EventCase {
    int progress;
    const char* event;
    const char* curScene;  // what the scene that loaded the dialog stored
    int steps;             // taps from the opening to the exit
    const char* scene;     // where the exit leads
    int progressAfter;
    int energyCost;
    const char* backdrop;  // shown at the end
    const char* music;     // the one track playing at the end
    int gifts;             // gift sounds
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.event; }

const EventCase kEvents[] = {
    // progress event                  from      steps leads to      after cost backdrop                  music                gifts
    {0,  "begining",               "",       47, "BattleScene", 0,  0, "QuestObjectDisable",     "musicQuest",        1},
    {1,  "beginingAfterTutor",     "battle", 36, "BattleScene", 1,  0, "GrasslandObjectDisable", "musicLegendaryPhi", 1},
    {2,  "beginingAfterSummonPhi", "battle", 70, "CityScene",   3,  0, "cityObjectDisable",      "musicCity",         1},
    {3,  "grasslandEnter",         "map",    14, "BattleScene", 3,  2, "GrasslandObjectDisable", "musicQuest",        0},
    {4,  "grasslandBeforeBoss",    "map",    14, "BattleScene", 4,  3, "GrasslandObjectDisable", "musicQuest",        0},
    {5,  "grasslandAfterBoss",     "battle", 30, "CityScene",   6,  0, "academyObjectDisable",   "musicPeacefull",    1},
    {6,  "forestEnter",            "map",    10, "BattleScene", 6,  2, "ForestObjectDisable",    "musicQuest",        0},
    {7,  "forestBeforeBoss",       "map",    15, "BattleScene", 7,  3, "ForestObjectDisable",    "musicQuest",        0},
    {8,  "forestAfterBoss",        "battle", 29, "CityScene",   9,  0, "academyObjectDisable",   "musicPeacefull",    1},
    {9,  "riverEnter",             "map",    13, "BattleScene", 9,  2, "RiverObjectDisable",     "musicQuest",        0},
    {10, "riverBeforeBoss",        "map",    9,  "BattleScene", 10, 3, "RiverObjectDisable",     "musicQuest",        0},
    {11, "riverAfterBoss",         "battle", 30, "CityScene",   12, 0, "academyObjectDisable",   "musicPeacefull",    1},
    {12, "desertEnter",            "map",    7,  "BattleScene", 12, 2, "DesertObjectDisable",    "musicQuest",        0},
    {13, "desertBeforeBoss",       "map",    6,  "BattleScene", 13, 3, "DesertObjectDisable",    "musicQuest",        0},
    {14, "desertAfterBoss",        "battle", 34, "CityScene",   15, 0, "academyObjectDisable",   "musicSad",          1},
    {15, "ruinsEnter",             "map",    16, "BattleScene", 15, 2, "RuinsObjectDisable",     "musicQuest",        0},
    {16, "ruinsBeforeBoss",        "map",    17, "BattleScene", 16, 3, "RuinsObjectDisable",     "musicQuest",        0},
    {17, "ruinsAfterBoss",         "battle", 59, "CityScene",   18, 0, "academyObjectDisable",   "musicCity",         1},
    {18, "volcanoEnter",           "map",    8,  "BattleScene", 18, 2, "VolcanoObjectDisable",   "musicQuest",        0},
    {19, "volcanoBeforeBoss",      "map",    14, "BattleScene", 19, 3, "VolcanoObjectDisable",   "musicQuest",        0},
    {20, "volcanoAfterBoss",       "battle", 35, "CityScene",   21, 0, "CastleObjectDisable",    "musicOpening",      1},
};

class StoryEventPlayed : public StoryEvents, public ::testing::WithParamInterface<EventCase> {};

TEST_P(StoryEventPlayed, PlaysFromItsProgressToItsExitAndWritesWhatTheStorySays) {
    const EventCase c = GetParam();
    arrive(c.progress, c.curScene);
    ASSERT_EQ(player().eventCat, c.event);
    Saved expected = Saved::now();

    EXPECT_EQ(playToExit(), c.steps);
    ASSERT_FALSE(player().isEnableClick) << "the exit has begun";
    EXPECT_EQ(shownBackdrops(), std::vector<std::string>{c.backdrop});
    for (const char* track : kTracks) EXPECT_EQ(playing(track), std::string(track) == c.music) << track;
    EXPECT_EQ(played("soundGetCard"), c.gifts);

    const Saved after = Saved::now();
    EXPECT_EQ(after.game.progress, c.progressAfter);
    EXPECT_EQ(after.player.energy, kEnergy - c.energyCost);
    // Nothing else changes but the progress, the energy and a story battle's two keys.
    expected.game.progress = c.progressAfter;
    expected.player.energy = kEnergy - c.energyCost;
    if (std::string(c.scene) == "BattleScene" && c.progress >= 3) {
        expected.handover[0] = "cur_scene=battle";
        expected.handover[1] = "sel_nextGrade=";
    }
    if (c.progress >= 2) {
        EXPECT_EQ(after.player, expected.player);
        EXPECT_EQ(after.game, expected.game);
        EXPECT_EQ(after.guardians, expected.guardians) << "no gift line stores a card";
        EXPECT_EQ(after.fragments, expected.fragments) << "the fragment came with the boss, not with its line";
        EXPECT_EQ(after.encyclopedia, expected.encyclopedia);
        EXPECT_EQ(after.stage, expected.stage);
        EXPECT_EQ(after.handover, expected.handover);
    }

    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(OpeningAndChapters, StoryEventPlayed, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.event); });

// [SECTION] The opening's own writes
TEST_F(StoryEvents, TheOpeningHandsOverBothTutorialsAndLendsTheDragonForTheSecond) {
    arrive(0, "");
    playToExit();
    EXPECT_EQ(Settings::getString("sel_enemy1"), "tutorSlime1");
    EXPECT_EQ(Settings::getString("sel_enemy2"), "tutorSlime1");
    EXPECT_EQ(Settings::getString("sel_enemy3"), "tutorSlime2");
    EXPECT_EQ(Settings::getInt("number_enemy"), 3);
    EXPECT_EQ(Settings::getString("sel_stage"), "Grassland");
    EXPECT_EQ(Settings::getInt("sel_level"), 1);
    EXPECT_EQ(Settings::getString("sel_difficulty"), "Easy");
    EXPECT_EQ(Settings::getInt("sel_rateplus"), 50);
    EXPECT_EQ(Settings::getInt("sel_rateminus"), 50);
    EXPECT_FALSE(Settings::hasKey("sel_ratemultiply"));
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer(), SaveSystem::newGameGuardian()) << "the Minus Dog card is the starter";
    d.runFor(2.05);
    ASSERT_EQ(d.sceneName(), "BattleScene");

    arrive(1, "battle");
    playToExit();
    EXPECT_EQ(Settings::getString("sel_enemy1"), "blank");
    EXPECT_EQ(Settings::getString("sel_enemy2"), "blank");
    EXPECT_EQ(Settings::getString("sel_enemy3"), "tutorMinusCyclop");
    EXPECT_EQ(Settings::getInt("number_enemy"), 1);
    const std::vector<GuardianOwn> owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_FALSE(owned[0].isEquip);
    EXPECT_EQ(owned[1], GuardianOwn(1, 16, true, 100000, 96, 0, 0, 0, 0)) << "Legend Binary Emperon, lent";
    EXPECT_EQ(SaveSystem::LoadFragment(), SaveSystem::newGameFragment()) << "its card is shown, not stored";
}

// The first block of "begining" plays at home; the dragon's gift shows its card, and
// the card leaves view as the skill tutorial starts.
TEST_F(StoryEvents, TheCardRevealsShowTheirCardsAndGoWhenTheStoryMovesOn) {
    arrive(0, "");
    for (int i = 0; i < 13; ++i) {
        while (!player().isWaitingForTap()) d.step();
        ASSERT_TRUE(d.tap("DialogBox"));
    }
    EXPECT_EQ(player().chatSeq, 13);
    EXPECT_TRUE(d.flag("getCard", "isGet"));
    EXPECT_EQ(d.sprite("ShowDialogGetCard"), "minusDogFit");
    while (!player().isWaitingForTap()) d.step();
    EXPECT_EQ(player().chartext, "(You receive Minus Dog Card!)");
    ASSERT_TRUE(d.tap("DialogBox"));
    EXPECT_FALSE(d.flag("getCard", "isGet"));

    arrive(1, "battle");
    for (int i = 0; i < 10 + 25; ++i) {
        while (!player().isWaitingForTap()) d.step();
        ASSERT_TRUE(d.tap("DialogBox"));
    }
    EXPECT_EQ(player().eventLoc, "grassland");
    EXPECT_EQ(player().chatSeq, 25);
    EXPECT_TRUE(d.flag("getCard", "isGet"));
    EXPECT_EQ(d.sprite("ShowDialogGetCard"), "phiLegendDragonFit");
    EXPECT_FALSE(d.flag("animatorPhiDragon", "chatPhiDragonShow"));
    while (!player().isWaitingForTap()) d.step();
    ASSERT_TRUE(d.tap("DialogBox"));
    EXPECT_FALSE(d.flag("getCard", "isGet"));
    EXPECT_EQ(player().chartext, "") << "the box is cleared as the battle starts";
}

// [SECTION] The last chapter's end
TEST_F(StoryEvents, TheLastChapterShowsCrossThenTheToBeContinuedPopupAndLeavesAtTheNextTap) {
    arrive(20, "battle");
    const int stepsBeforeCastleSeven = 12 + 16 + 5;  // volcano 2..13, academy 2..17, castle 2..6
    for (int i = 0; i < stepsBeforeCastleSeven; ++i) {
        while (!player().isWaitingForTap()) d.step();
        ASSERT_TRUE(d.tap("DialogBox"));
    }
    ASSERT_EQ(player().eventLoc, "castle");
    ASSERT_EQ(player().chatSeq, 6);
    EXPECT_EQ(player().charname, "Cross");
    EXPECT_EQ(d.sprite("ShowDialogEnemy1"), "legendCross");
    EXPECT_TRUE(d.flag("animatorEnemy1", "chatEnemy1Show"));
    EXPECT_FALSE(d.shown("popupTobeContinue"));
    while (!player().isWaitingForTap()) d.step();
    const std::string lastLine = player().chartext;
    ASSERT_TRUE(d.tap("DialogBox"));  // castle 7
    EXPECT_TRUE(d.shown("popupTobeContinue"));
    EXPECT_TRUE(playing("musicOpening"));
    EXPECT_FALSE(playing("musicEnemy"));
    EXPECT_EQ(player().chartext, lastLine) << "Cross's line stays under the popup";
    EXPECT_TRUE(player().isEnableClick);
    d.runFor(5);
    EXPECT_EQ(d.sceneName(), "DialogScene") << "the popup waits for a tap";
    ASSERT_TRUE(d.tap("DialogBox"));  // castle 8
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "CityScene");
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 21);
}

// [SECTION] A skipped event leaves what a played one leaves
class StoryEventSkipped : public ::testing::TestWithParam<EventCase> {};

TEST_P(StoryEventSkipped, LeavesTheSaveFilesAndTheHandOverAsAPlayedOne) {
    const EventCase c = GetParam();
    const auto visit = [&](bool skip) {
        StoryVisit v;
        v.arrive(c.progress, c.curScene);
        if (skip) {
            EXPECT_TRUE(v.d.tap("buttonSkip"));
            // The last chapter's skip shows its popup and waits for one more tap.
            if (v.player().isEnableClick) {
                EXPECT_TRUE(v.d.tap("DialogBox"));
            }
        } else {
            v.playToExit();
        }
        EXPECT_FALSE(v.player().isEnableClick);
        const Saved saved = Saved::now();
        v.d.runFor(2.05);
        EXPECT_EQ(v.d.sceneName(), c.scene);
        return saved;
    };
    const Saved played = visit(false);
    const Saved skipped = visit(true);
    EXPECT_EQ(skipped.game, played.game);
    EXPECT_EQ(skipped.player, played.player);
    EXPECT_EQ(skipped.guardians, played.guardians);
    EXPECT_EQ(skipped.fragments, played.fragments);
    EXPECT_EQ(skipped.handover, played.handover);
}

INSTANTIATE_TEST_SUITE_P(OpeningAndChapters, StoryEventSkipped, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.event); });

}  // namespace
}  // namespace numeria
