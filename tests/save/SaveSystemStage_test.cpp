// The stage unlock rule, table by table: every story stage's boss on "Easy" and on
// "Normal", the first-clear effects in their order, the Stadium never opened, and the
// replays that change nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HeadlessPlatform.h"
#include "save/SaveSystem.h"
#include "support/SavedRecords.h"

namespace numeria {
namespace {

// Level 0 marks a closed stage. The defaulted comparison is what lets whole vectors of states be
// checked with one EXPECT_EQ.
struct StageState {
    int level;
    std::string difficulty;
    bool operator==(const StageState&) const = default;
};

// The order must match kStageFields: indexOf turns a name into a position here, and that position
// is used on the vectors built by stages().
const char* const kStages[] = {"Grassland", "Forest", "River", "Desert", "Ruins",
                               "Volcano", "Castle", "Island", "Portal", "Stadium"};

std::vector<StageState> stages(const StageLevelData& s) {
    std::vector<StageState> v;
    // Each entry of kStageFields holds pointers to members, so one loop reads the numbered level
    // and difficulty fields of the record into positions 0 to 9.
    for (const StageFields& f : kStageFields) v.push_back({s.*f.level, s.*f.difficulty});
    return v;
}

// The reverse of stages(): replaces the whole saved record, so nothing of an earlier case remains
// in it.
void store(const std::vector<StageState>& v, bool isEnd = false) {
    SaveSystem::SaveStageProgress(stageRecordOf(v, isEnd));
}

// Gives -1 for an unknown name. Callers cast the result to size_t and index with it, so they must
// pass a name from kStages.
int indexOf(std::string_view stage) {
    for (int k = 0; k < 10; ++k)
        if (stage == kStages[k]) return k;
    return -1;
}

void setProgress(int progress) { saveGameAt(progress); }

// The count stored for species 16. -1 means that the list has no such entry, which differs from an
// entry with count 0.
int companionFragments() {
    for (const FragmentOwn& f : SaveSystem::LoadFragment().fragmentOwn)
        if (f.id == 16) return f.count;
    return -1;
}

// A fresh platform for each test; the loops below that run several cases on it therefore reset the
// stage record and whatever else they check.
class StageRule : public ::testing::Test {
protected:
    HeadlessPlatform platform;
};

// [SECTION] First "Easy" boss win of each story stage

struct FirstClearCase {
    const char* stage;
    // The stages that this clear takes from closed to level 1 "Easy"; Grassland and Volcano open
    // two at once.
    std::vector<const char*> opens;
    int progress;   // the after-boss step
    int fragments;  // Legend Binary Emperon's count after it
};

// Rows stand in story order, and the full-story test depends on it: each stage must have been
// opened by a row above it or be open from the start. The fragment counts run from 2 to 7 because
// the player starts with one and each clear adds one.
const FirstClearCase kFirstClears[] = {
    {"Grassland", {"Forest", "Portal"}, 5, 2}, {"Forest", {"River"}, 8, 3},   {"River", {"Desert"}, 11, 4},
    {"Desert", {"Ruins"}, 14, 5},               {"Ruins", {"Volcano"}, 17, 6}, {"Volcano", {"Castle", "Island"}, 20, 7},
};

TEST_F(StageRule, EachStoryBossOnEasyOpensTheNextStagesSetsProgressAndGrantsTheFragment) {
    for (const FirstClearCase& c : kFirstClears) {
        SCOPED_TRACE(c.stage);
        // Everything else is closed, so any stage opened by mistake shows up in the comparison of
        // all ten.
        std::vector<StageState> before(10, {0, "Easy"});
        before[static_cast<std::size_t>(indexOf(c.stage))] = {8, "Easy"};
        store(before);
        setProgress(c.progress - 1);  // the before-boss step
        // One fewer than the row's count, so a single granted fragment brings it to the expected
        // number.
        SaveSystem::SaveFragment({FragmentOwn(0, 16, c.fragments - 1, 0)});

        SaveSystem::SaveChangesStageLevel(false, c.stage, 8, "Easy");

        std::vector<StageState> expected = before;
        // For Grassland, {8, "Easy"} turns into {1, "Normal"}, Forest and Portal become {1,
        // "Easy"}, progress goes from 4 to 5 and the fragments from 1 to 2.
        expected[static_cast<std::size_t>(indexOf(c.stage))] = {1, "Normal"};
        for (const char* opened : c.opens) expected[static_cast<std::size_t>(indexOf(opened))] = {1, "Easy"};
        EXPECT_EQ(stages(SaveSystem::LoadStageProgress()), expected);
        EXPECT_EQ(SaveSystem::LoadGameProgress().progress, c.progress);
        EXPECT_EQ(SaveSystem::LoadFragment().fragmentOwn, std::vector<FragmentOwn>{FragmentOwn(0, 16, c.fragments, 0)});
    }
}

TEST_F(StageRule, EachStoryBossOnNormalMovesToHardAndNothingElse) {
    for (const FirstClearCase& c : kFirstClears) {
        SCOPED_TRACE(c.stage);
        std::vector<StageState> before(10, {0, "Easy"});
        before[static_cast<std::size_t>(indexOf(c.stage))] = {8, "Normal"};
        store(before);
        // One step past the after-boss step, so a first-clear effect that fired again would
        // visibly pull the progress back.
        setProgress(c.progress + 1);
        SaveSystem::SaveFragment({FragmentOwn(0, 16, 1, 0)});

        SaveSystem::SaveChangesStageLevel(false, c.stage, 8, "Normal");

        std::vector<StageState> expected = before;
        expected[static_cast<std::size_t>(indexOf(c.stage))] = {1, "Hard"};
        EXPECT_EQ(stages(SaveSystem::LoadStageProgress()), expected);
        EXPECT_EQ(SaveSystem::LoadGameProgress().progress, c.progress + 1);
        EXPECT_EQ(companionFragments(), 1);
    }
}

TEST_F(StageRule, TheFirstClearEffectsComeInTheirOrderBeforeTheStageFile) {
    // The stage file cannot be written: the progress and the fragment already are.
    SaveSystem::LoadStageProgress();
    std::vector<StageState> before(10, {0, "Easy"});
    before[0] = {8, "Easy"};
    store(before);
    // A directory occupies the name of the temporary file, so it cannot be opened for writing and
    // the stage save fails, while the other saves use other names.
    std::filesystem::create_directory(platform.folder() / "stage.ksv.tmp");
    setProgress(4);
    // Taken after the setup, so the one extra line can come only from the stage change below.
    const std::size_t lines = platform.logLines().size();

    SaveSystem::SaveChangesStageLevel(false, "Grassland", 8, "Easy");

    // Only the stage write failed, after the others had gone through.
    ASSERT_EQ(platform.logLines().size(), lines + 1);
    EXPECT_NE(platform.logLines().back().find("[stage.ksv] could not be written"), std::string::npos);
    // Clears the obstacle before the second platform starts on the same folder.
    std::filesystem::remove(platform.folder() / "stage.ksv.tmp");
    HeadlessPlatform::Options restart;
    restart.folder = platform.folder();
    HeadlessPlatform later(restart);  // a later run, reading only what reached the disk
    // Progress 5 and two fragments reached the disk although the stage write failed, which shows
    // that they are saved before it.
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 5);
    EXPECT_EQ(companionFragments(), 2);
    EXPECT_EQ(stages(SaveSystem::LoadStageProgress())[0], (StageState{8, "Easy"})) << "the old stage file is whole";
}

// [SECTION] The whole story, start to end

TEST_F(StageRule, TheStoryFromTheTutorialToTheVolcano) {
    // At progress 0 and 1 a win on Grassland level 1 is a tutorial battle and must leave the stage
    // at level 1.
    setProgress(0);
    SaveSystem::SaveChangesStageLevel(false, "Grassland", 1, "Easy");  // first tutorial battle
    setProgress(1);
    SaveSystem::SaveChangesStageLevel(false, "Grassland", 1, "Easy");  // second tutorial battle
    EXPECT_EQ(stages(SaveSystem::LoadStageProgress())[0], (StageState{1, "Easy"}));

    // From step 3 on, the same win counts and moves Grassland to level 2.
    setProgress(3);
    for (const FirstClearCase& c : kFirstClears) {
        SCOPED_TRACE(c.stage);
        // Each win matches the stored level and raises it by one, until the win at level 8
        // triggers the first clear. The next row can start at level 1 because this clear opened
        // its stage.
        for (int level = 1; level <= 8; ++level) SaveSystem::SaveChangesStageLevel(false, c.stage, level, "Easy");
        EXPECT_EQ(stages(SaveSystem::LoadStageProgress())[static_cast<std::size_t>(indexOf(c.stage))],
                  (StageState{1, "Normal"}));
        EXPECT_EQ(SaveSystem::LoadGameProgress().progress, c.progress);
        EXPECT_EQ(companionFragments(), c.fragments);
        // After Grassland this sets 6, not the 7 that directly precedes Forest's boss. Forest's
        // clear still ends at 8, because the step is set, not counted up.
        setProgress(c.progress + 1);  // the dialog scene moves the story on
    }
    const std::vector<StageState> end = stages(SaveSystem::LoadStageProgress());
    for (int k = 0; k < 6; ++k) EXPECT_EQ(end[static_cast<std::size_t>(k)], (StageState{1, "Normal"})) << kStages[k];
    // Castle, Island and Portal were opened along the way but never fought, so they still stand at
    // their first level.
    for (int k : {6, 7, 8}) EXPECT_EQ(end[static_cast<std::size_t>(k)], (StageState{1, "Easy"})) << kStages[k];
    EXPECT_EQ(end[9], (StageState{0, "Easy"})) << "the Stadium is never opened";
}

// [SECTION] Level wins, replays and other stages

struct Win {
    const char* what;
    StageState stored;
    int level;
    const char* difficulty;
    StageState after;
};

TEST_F(StageRule, EveryStageFollowsTheSameTable) {
    // An ordinary win counts when both its level and its difficulty equal the stored ones: {3,
    // "Easy"} with a win at 3 "Easy" gives 4. The "Normal" boss also counts from a lower stored
    // level, as {3, "Normal"} going to {1, "Hard"} shows. On "Hard" there is nothing further, so
    // level 8 stays.
    const Win wins[] = {
        {"next level, Easy", {3, "Easy"}, 3, "Easy", {4, "Easy"}},
        {"next level, Normal", {7, "Normal"}, 7, "Normal", {8, "Normal"}},
        {"next level, Hard", {2, "Hard"}, 2, "Hard", {3, "Hard"}},
        {"Hard boss level opens nothing", {8, "Hard"}, 8, "Hard", {8, "Hard"}},
        {"an earlier level", {7, "Normal"}, 5, "Normal", {7, "Normal"}},
        {"a later level", {3, "Easy"}, 5, "Easy", {3, "Easy"}},
        {"an easier difficulty", {4, "Normal"}, 4, "Easy", {4, "Normal"}},
        {"a harder difficulty", {4, "Easy"}, 4, "Normal", {4, "Easy"}},
        {"Hard at Easy", {4, "Easy"}, 4, "Hard", {4, "Easy"}},
        {"boss again on Easy", {5, "Normal"}, 8, "Easy", {5, "Normal"}},
        {"boss on Hard while Normal", {8, "Normal"}, 8, "Hard", {8, "Normal"}},
        {"boss on Normal while Easy", {8, "Easy"}, 8, "Normal", {8, "Easy"}},
        {"boss on Normal while Hard", {8, "Hard"}, 8, "Normal", {8, "Hard"}},
        {"boss on Normal", {3, "Normal"}, 8, "Normal", {1, "Hard"}},
        {"level 0", {3, "Easy"}, 0, "Easy", {3, "Easy"}},
        {"level 9", {3, "Easy"}, 9, "Easy", {3, "Easy"}},
        {"a closed stage's level 1", {0, "Easy"}, 1, "Easy", {0, "Easy"}},
        {"a closed stage's boss", {0, "Easy"}, 8, "Easy", {0, "Easy"}},
    };
    setProgress(9);
    // Position 9, the Stadium, is included: once it is stored as open it follows the same table as
    // the others.
    for (int k = 0; k < 10; ++k) {
        for (const Win& w : wins) {
            SCOPED_TRACE(std::string(kStages[k]) + ": " + w.what);
            // The other nine stages are open at a level and difficulty of their own, so a win
            // written to the wrong stage would show.
            std::vector<StageState> before(10, {2, "Normal"});
            before[static_cast<std::size_t>(k)] = w.stored;
            store(before);
            // Reset for each row, so a fragment granted by mistake is reported under the row that
            // caused it.
            SaveSystem::SaveFragment({FragmentOwn(0, 16, 1, 0)});
            SaveSystem::SaveChangesStageLevel(false, kStages[k], w.level, w.difficulty);
            std::vector<StageState> expected = before;
            expected[static_cast<std::size_t>(k)] = w.after;
            EXPECT_EQ(stages(SaveSystem::LoadStageProgress()), expected);
            EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 9);
            EXPECT_EQ(companionFragments(), 1);
        }
    }
}

TEST_F(StageRule, ExtraStagesBossOnEasyHasNoFirstClearEffects) {
    // These three still move to "Normal" when their boss falls, but open no stage, leave the
    // progress at 21 and grant no fragment.
    for (const char* stage : {"Castle", "Island", "Portal"}) {
        SCOPED_TRACE(stage);
        std::vector<StageState> before(10, {0, "Easy"});
        before[static_cast<std::size_t>(indexOf(stage))] = {8, "Easy"};
        store(before);
        setProgress(21);
        SaveSystem::SaveFragment({FragmentOwn(0, 16, 7, 0)});
        SaveSystem::SaveChangesStageLevel(false, stage, 8, "Easy");
        std::vector<StageState> expected = before;
        expected[static_cast<std::size_t>(indexOf(stage))] = {1, "Normal"};
        EXPECT_EQ(stages(SaveSystem::LoadStageProgress()), expected);
        EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 21);
        EXPECT_EQ(companionFragments(), 7);
    }
}

TEST_F(StageRule, TheTutorialBattlesDoNotOpenGrasslandLevelTwo) {
    for (const int progress : {0, 1, 2, 3, 4}) {
        // Without this reset, the level 2 reached at progress 3 would carry over into the turn for
        // 4.
        SaveSystem::SaveStageProgress(SaveSystem::newGameStage());
        setProgress(progress);
        SaveSystem::SaveChangesStageLevel(false, "Grassland", 1, "Easy");
        // Steps 0 to 2 leave level 1 in place; from step 3 on the win gives level 2.
        EXPECT_EQ(SaveSystem::LoadStageProgress().stageLevel1, progress >= 3 ? 2 : 1) << "progress " << progress;
    }
}

TEST_F(StageRule, TheStadiumIsNeverOpened) {
    // The academy's battles are fought as Stadium level 1; none opens it, on any
    // difficulty, nor does any boss.
    for (const char* difficulty : {"Easy", "Normal", "Hard"})
        for (int level = 1; level <= 8; ++level) SaveSystem::SaveChangesStageLevel(false, "Stadium", level, difficulty);
    // No test line stored this state: the Stadium is closed in the new-game record, and the 24
    // wins above leave it so.
    EXPECT_EQ(stages(SaveSystem::LoadStageProgress())[9], (StageState{0, "Easy"}));
}

TEST_F(StageRule, ReplaysOfAClearedBossChangeNothing) {
    std::vector<StageState> before(10, {0, "Easy"});
    before[0] = {8, "Easy"};
    store(before);
    setProgress(4);
    SaveSystem::SaveChangesStageLevel(false, "Grassland", 8, "Easy");
    // The whole record after the first clear: Grassland at {1, "Normal"}, with Forest and Portal
    // open.
    const StageLevelData cleared = SaveSystem::LoadStageProgress();
    setProgress(12);  // the story went on
    SaveSystem::SaveChangesStageLevel(false, "Forest", 1, "Easy");
    // The stored difficulty is "Normal" by now, so an "Easy" boss win no longer matches and its
    // first-clear effects must not run again.
    SaveSystem::SaveChangesStageLevel(false, "Grassland", 8, "Easy");  // again, now "Normal" stored
    StageLevelData expected = cleared;
    // Forest's level 1 win is the one difference expected from the snapshot.
    expected.stageLevel2 = 2;
    EXPECT_EQ(SaveSystem::LoadStageProgress(), expected);
    // A repeated first clear would put the progress back to 5 and raise the fragments to 3.
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 12);
    EXPECT_EQ(companionFragments(), 2);
}

TEST_F(StageRule, AnotherStageNameChangesNothingButTheFileIsRewritten) {
    SaveSystem::SaveChangesStageLevel(false, "Grassland", 1, "Easy");
    std::filesystem::remove(platform.folder() / "stage.ksv");
    SaveSystem::SaveChangesStageLevel(false, "Moon", 8, "Easy");
    EXPECT_EQ(SaveSystem::LoadStageProgress(), SaveSystem::newGameStage());
    // The spelling differs from the name in kStages. The isEnd argument is still stored, which is
    // the one change expected in the record.
    SaveSystem::SaveChangesStageLevel(true, "grassland", 1, "Easy");
    StageLevelData expected = SaveSystem::newGameStage();
    expected.isEnd = true;  // stored as given, whatever the stage
    EXPECT_EQ(SaveSystem::LoadStageProgress(), expected);
}

// [SECTION] Save files already out of the usual order: stages open out of turn, fragment
// lists without the granted species' entry or with it sorted elsewhere

TEST_F(StageRule, EachStageOfAnOpeningOpensOnlyIfItIsItselfClosed) {
    // Portal already open while Forest is closed: Forest opens, Portal keeps its place.
    std::vector<StageState> before(10, {0, "Easy"});
    // Positions follow kStages: 0 is Grassland, 1 Forest and 8 Portal.
    before[0] = {8, "Easy"};
    before[8] = {5, "Normal"};
    store(before);
    SaveSystem::SaveChangesStageLevel(false, "Grassland", 8, "Easy");
    std::vector<StageState> s = stages(SaveSystem::LoadStageProgress());
    EXPECT_EQ(s[1], (StageState{1, "Easy"}));
    EXPECT_EQ(s[8], (StageState{5, "Normal"}));

    // Forest already open while Portal is closed: Portal opens all the same.
    before[1] = {4, "Hard"};
    before[8] = {0, "Easy"};
    // Storing before again also puts Grassland back to {8, "Easy"}; without that the boss win
    // would find "Normal" and open nothing.
    store(before);
    SaveSystem::SaveChangesStageLevel(false, "Grassland", 8, "Easy");
    s = stages(SaveSystem::LoadStageProgress());
    EXPECT_EQ(s[1], (StageState{4, "Hard"}));
    EXPECT_EQ(s[8], (StageState{1, "Easy"}));

    // Castle open, Island closed, after the Volcano.
    before = std::vector<StageState>(10, {1, "Normal"});
    // Volcano at its boss, Castle already at level 6 and Island closed. Castle must keep its level
    // while Island opens at 1.
    before[5] = {8, "Easy"};
    before[6] = {6, "Easy"};
    before[7] = {0, "Easy"};
    store(before);
    SaveSystem::SaveChangesStageLevel(false, "Volcano", 8, "Easy");
    s = stages(SaveSystem::LoadStageProgress());
    EXPECT_EQ(s[6], (StageState{6, "Easy"}));
    EXPECT_EQ(s[7], (StageState{1, "Easy"}));
}

TEST_F(StageRule, AFragmentGrantWithoutACompanionEntryAppendsOne) {
    std::vector<StageState> before(10, {0, "Easy"});
    before[1] = {8, "Easy"};
    store(before);
    // Neither entry is species 16, so the grant finds nothing to raise. It appends an entry with
    // the next number, 2, and count 3, the count that kFirstClears lists for Forest, not a count
    // of 1.
    SaveSystem::SaveFragment({FragmentOwn(0, 12, 4, 0), FragmentOwn(1, 99, 1, 2)});
    SaveSystem::SaveChangesStageLevel(false, "Forest", 8, "Easy");
    EXPECT_EQ(SaveSystem::LoadFragment().fragmentOwn,
              (std::vector<FragmentOwn>{FragmentOwn(0, 12, 4, 0), FragmentOwn(1, 99, 1, 2), FragmentOwn(2, 16, 3, 0)}));
}

TEST_F(StageRule, TheCompanionEntryIsFoundWhereverTheSortPutIt) {
    std::vector<StageState> before(10, {0, "Easy"});
    before[1] = {8, "Easy"};
    store(before);
    // Species 16 sits second, as it does after the default sort puts 12 ahead of it. The grant
    // must find it by species: its count goes from 2 to 3, and the first entry keeps its 4.
    SaveSystem::SaveFragment({FragmentOwn(0, 12, 4, 1), FragmentOwn(1, 16, 2, 0)});
    SaveSystem::SaveChangesStageLevel(false, "Forest", 8, "Easy");
    EXPECT_EQ(SaveSystem::LoadFragment().fragmentOwn,
              (std::vector<FragmentOwn>{FragmentOwn(0, 12, 4, 1), FragmentOwn(1, 16, 3, 0)}));
}

}  // namespace
}  // namespace numeria
