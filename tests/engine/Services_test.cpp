// Settings, data folder, random stream, input phases and the stand-in ad network.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/HeadlessPlatform.h"
#include "engine/Engine.h"

namespace numeria {
namespace {

namespace fs = std::filesystem;

// Exercises the engine's services through their public calls, on a headless platform where they
// need a folder or a log and as bare objects otherwise. The static Settings and Files calls act on
// the platform alive at that moment, so the tests end one platform's scope before starting the
// next or deleting its folder. Disk results are read back with readFile, apart from the services,
// so data held only in memory cannot pass for saved data. Input and ads are stepped by hand, frame
// by frame.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Settings, MissingKeysReadZeroOrEmptyAndValuesSurviveARestart) {
    fs::path folder;
    {
        HeadlessPlatform first;
        first.keepFolder();
        // Copied out because first is gone by the time the second platform opens the same folder;
        // keepFolder() above keeps the files there for it.
        folder = first.folder();
        EXPECT_EQ(Settings::getInt("nothing"), 0);
        EXPECT_EQ(Settings::getString("nothing"), "");
        Settings::setInt("energy", 17);
        Settings::setString("lastEnergy", "2026-12-26T10:00:00");
        EXPECT_EQ(Settings::getInt("lastEnergy"), 0) << "an int read of a text key reads 0";
        Settings::setInt("gone", 1);
        Settings::deleteKey("gone");
        // The values must be on disk before the block ends, as the second platform has only the
        // folder to read from.
        first.platform().settings().flush();
    }
    HeadlessPlatform::Options options;
    options.folder = folder;
    HeadlessPlatform second(options);
    EXPECT_EQ(Settings::getInt("energy"), 17);
    EXPECT_EQ(Settings::getString("lastEnergy"), "2026-12-26T10:00:00");
    EXPECT_FALSE(Settings::hasKey("gone"));
    fs::remove_all(folder);
}

TEST(Settings, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const fs::path folder = makeTemporaryFolder("numeria-settings");
    // The unnamed stream closes at the end of this statement, so the cut-off text is in the file
    // before the platform starts.
    std::ofstream(folder / "settings.json") << "{\"energy\": 5,";  // cut off mid-write
    HeadlessPlatform::Options options;
    options.folder = folder;
    {
        HeadlessPlatform platform(options);
        EXPECT_EQ(Settings::getInt("energy"), 0);
        EXPECT_TRUE(platform.logged("SETTINGS: [settings.json] cannot be parsed"));
        // The exact name can be expected because the headless clock starts at a known time.
        EXPECT_TRUE(fs::exists(folder / "settings.damaged-2026-12-26T10:00:00"));
        EXPECT_EQ(readFile(folder / "settings.damaged-2026-12-26T10:00:00"), "{\"energy\": 5,");
    }
    fs::remove_all(folder);
}

TEST(DataFolder, WritesAreWholeAndLeaveNoTemporaryFiles) {
    HeadlessPlatform platform;
    // The long text goes first: if the second write only overwrote the start of the file, 9,995
    // old bytes would follow "short".
    const std::string first(10000, 'a'), second = "short";
    ASSERT_TRUE(Files::write("player.ksv", std::span(reinterpret_cast<const std::uint8_t*>(first.data()), first.size())));
    ASSERT_TRUE(Files::write("player.ksv", std::span(reinterpret_cast<const std::uint8_t*>(second.data()), second.size())));
    EXPECT_EQ(readFile(platform.folder() / "player.ksv"), "short");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(platform.folder())) ++entries;
    EXPECT_EQ(entries, 1);
}

// A battle's end rewrites several saves in one frame: none of them reaches the disk
// during the frame (this run reads them at once all the same), all of them after it,
// and a frame that writes nothing touches the disk not at all.
struct WritesThreeSaves : Component {
    // wrote_ refers to the test's own flag, which tells the test that Update has run and keeps
    // later frames from writing again.
    WritesThreeSaves(bool& wrote, fs::path folder) : wrote_(wrote), folder_(std::move(folder)) {}
    bool& wrote_;
    fs::path folder_;
    void Update() override {
        if (wrote_) return;
        wrote_ = true;
        const std::uint8_t bytes[] = {7};
        for (const char* name : {"player.ksv", "guardian.ksv", "stage.ksv"}) {
            ASSERT_TRUE(Files::write(name, bytes));
            EXPECT_FALSE(fs::exists(folder_ / name)) << name;
            EXPECT_EQ(Files::read(name), (Bytes{7})) << name;
        }
    }
};

TEST(DataFolder, AFrameThatWritesSeveralSavesCommitsThemTogetherAtItsEnd) {
    HeadlessPlatform platform;
    Engine engine(platform.platform());
    bool wrote = false;
    engine.registerScene("Saves", [&](Scene& s) { s.root().addComponent<WritesThreeSaves>(wrote, platform.folder()); });
    engine.loadScene("Saves");
    // Allows up to three frames for the component's first Update and stops after the one that
    // wrote, so no further frame runs before the disk is checked.
    for (int i = 0; i < 3 && !wrote; ++i) engine.step(1.0f / 60);
    ASSERT_TRUE(wrote);
    DataFolder& files = platform.platform().files();
    files.waitForCommits();
    for (const char* name : {"player.ksv", "guardian.ksv", "stage.ksv"}) EXPECT_EQ(readFile(platform.folder() / name), "\x07") << name;
    EXPECT_FALSE(fs::exists(platform.folder() / "saves.journal"));
    // The count is taken after the first commit has finished; an idle frame must leave it
    // unchanged.
    const int syncs = files.folderSyncs();
    engine.step(1.0f / 60);
    files.waitForCommits();
    EXPECT_EQ(files.folderSyncs(), syncs);
}

TEST(DataFolder, AFolderThatCannotBeWrittenLogsOnceAndKeepsDataInMemory) {
    // A path below a regular file can never be created, even as root.
    const fs::path blocker = makeTemporaryFolder("numeria-blocked") / "file";
    std::ofstream(blocker) << "x";
    HeadlessPlatform::Options options;
    options.folder = blocker / "data";
    HeadlessPlatform platform(options);
    EXPECT_TRUE(platform.platform().files().inMemoryOnly());
    EXPECT_TRUE(platform.logged("cannot be written"));
    const std::uint8_t bytes[] = {1, 2, 3};
    EXPECT_TRUE(Files::write("game.ksv", bytes));
    EXPECT_EQ(Files::read("game.ksv"), (Bytes{1, 2, 3}));
    Settings::setInt("k", 3);
    platform.platform().settings().flush();
    EXPECT_EQ(Settings::getInt("k"), 3);
    // blocker is the regular file, so its parent, the temporary folder, is what has to go.
    fs::remove_all(blocker.parent_path());
}

TEST(RandomStream, HalfOpenRangesEmptyRangesAndScriptedValues) {
    SeededRandom seeded(42);
    for (int i = 0; i < 1000; ++i) {
        const int v = seeded.range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
    }
    // With no value between the bounds the lower one comes back: 5 to 5 and 5 to 2 both give 5.
    EXPECT_EQ(seeded.range(5, 5), 5);
    EXPECT_EQ(seeded.range(5, 2), 5);
    SeededRandom a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));

    // Scripted values come out in the order pushed: 4 fits 0 to 10 and passes unchanged, while 99
    // becomes 9, the largest value below the excluded bound.
    ScriptedRandom scripted;
    scripted.push(4);
    scripted.push(99);
    EXPECT_EQ(scripted.range(0, 10), 4);
    EXPECT_EQ(scripted.range(0, 10), 9) << "a scripted value is kept inside the range";
}

TEST(InputState, ATouchGoesThroughItsPhasesOneEdgeAFrame) {
    InputState input;
    // All three events arrive before the first frame, yet none is lost or merged: the frames show
    // Began, Moved at {30, 20}, Ended, and then no touch.
    input.touchDown({10, 20});
    input.touchMove({30, 20});
    input.touchUp({50, 20});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    input.beginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{30, 20}));
    input.beginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);

    // Unlike a touch, a key pressed and released between frames shows both edges in the same frame
    // and does not count as held; the next frame clears the press.
    input.keyDown("h");
    input.keyUp("h");
    input.beginFrame();
    EXPECT_TRUE(input.getKeyDown("h"));
    EXPECT_TRUE(input.getKeyUp("h"));
    EXPECT_FALSE(input.getKey("h"));
    input.beginFrame();
    EXPECT_FALSE(input.getKeyDown("h"));
}

TEST(StandInAds, EachOutcomeSendsItsEvents) {
    auto kinds = [](StandInAdNetwork::Outcome outcome) {
        StandInAdNetwork ads;
        ads.setOutcome(outcome);
        ads.load("unit");
        std::vector<AdEventKind> seen;
        AdEvent e;
        // 600 steps of 1/60 make ten seconds of ad time, enough for load, show and close. The ad
        // is shown as soon as it is loaded, and polling empties the queue at each step, so seen
        // keeps the events in order.
        for (int i = 0; i < 600; ++i) {
            ads.advance(1.0 / 60);
            if (ads.isLoaded("unit")) ads.show("unit");
            while (ads.poll(e)) seen.push_back(e.kind);
        }
        return seen;
    };
    using K = AdEventKind;
    // Whole lists are compared, so an extra event fails as well as a missing one: a closed ad, for
    // instance, must not load again by itself.
    EXPECT_EQ(kinds(StandInAdNetwork::Outcome::Reward),
              (std::vector<K>{K::Loaded, K::Opening, K::RewardEarned, K::Closed}));
    EXPECT_EQ(kinds(StandInAdNetwork::Outcome::Unavailable), (std::vector<K>{K::FailedToLoad}));
    EXPECT_EQ(kinds(StandInAdNetwork::Outcome::FailToShow), (std::vector<K>{K::Loaded, K::FailedToShow}));
}

}  // namespace
}  // namespace numeria
