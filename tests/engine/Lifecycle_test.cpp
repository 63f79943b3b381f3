// The frame contract: lifecycle order, routine timing, scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/Platform.h"

namespace numeria {
namespace {

using Journal = std::vector<std::string>;

// Writes its lifecycle calls to a journal that lives outside the scene, so the OnDestroy entries
// can still be read once the component is gone.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { journal_.push_back(tag_ + ".Awake"); }
    void Start() override { journal_.push_back(tag_ + ".Start"); }
    void Update() override {
        // Records the first two updates and no more, so the expected lists do not grow with the
        // number of frames a test runs.
        if (updates_++ < 2) journal_.push_back(tag_ + ".Update");
    }
    void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }

private:
    Journal& journal_;
    std::string tag_;
    int updates_ = 0;
};

// A scene-changing routine in the shape every controller uses: wait 0.2 s, then 1.8 s,
// then load.
class Leaver : public Component {
public:
    // The frame number goes to a variable of the test, since the component dies with the scene it
    // leaves.
    explicit Leaver(std::int64_t& loadFrame) : loadFrame_(loadFrame) {}
    void Start() override { startRoutine(leave(0.2f, 1.8f)); }
    Routine leave(float first, float second) {
        co_await wait(first);
        co_await wait(second);
        // Noted before the load is asked for, so the number is that of the frame in which the
        // second wait ended.
        loadFrame_ = Time::frameCount();
        SceneManager::LoadScene("B");
    }

private:
    std::int64_t& loadFrame_;
};

// The engine reference is bound from the driver, so the driver must be declared before it.
struct Fixture : ::testing::Test {
    Journal journal;  // outlives the driver: scenes write to it when they end
    Driver driver{Driver::Options{{}, false}};
    Engine& engine = driver.engine();
};

TEST_F(Fixture, LifecycleRunsAwakeThenStartThenUpdateThenDestroy) {
    engine.registerScene("A", [&](Scene& s) {
        s.root().addComponent<Recorder>(journal, "root");
        s.root().addChild("child").addComponent<Recorder>(journal, "child");
    });
    engine.registerScene("B", [&](Scene& s) { s.root().addComponent<Recorder>(journal, "b"); });
    ASSERT_TRUE(driver.load("A"));
    driver.step();
    driver.step();
    ASSERT_TRUE(driver.load("B"));
    // Each phase covers the tree, parent before child, before the next phase begins. The old scene
    // is destroyed before the new one awakes, and load() returns after the new scene's Start but
    // before its first Update, so there is no b.Update.
    EXPECT_EQ(journal, (Journal{"root.Awake", "child.Awake", "root.Start", "child.Start", "root.Update",
                                "child.Update", "root.Update", "child.Update", "root.OnDestroy",
                                "child.OnDestroy", "b.Awake", "b.Start"}));
}

TEST_F(Fixture, LoadAfterTwoWaitsHappensWhenTwoSecondsHavePassed) {
    std::int64_t loadFrame = 0;
    engine.registerScene("A", [&](Scene& s) { s.root().addComponent<Leaver>(loadFrame); });
    engine.registerScene("B", [](Scene&) {});
    ASSERT_TRUE(driver.load("A"));
    // load() has already run Start, so this is the frame in which the routine began to wait.
    const std::int64_t started = engine.time().frame;
    // 0.2 s is 12 frames and 1.8 s is 108. After 119 the old scene must still stand, and one more
    // step brings the change; a rounding error in either wait would shift it.
    driver.runFrames(119);
    EXPECT_EQ(driver.sceneName(), "A");
    driver.step();
    // 2.0 s at 60 frames a second is exactly 120 frames after the routine started, and
    // the load takes effect at the end of that frame.
    EXPECT_EQ(loadFrame - started, 120);
    EXPECT_EQ(driver.sceneName(), "B");
}

TEST_F(Fixture, WaitsResumeOnExactFrameCounts) {
    struct Waits : Component {
        std::vector<std::int64_t> frames;
        void Start() override { startRoutine(run()); }
        Routine run() {
            const auto begin = Time::frameCount();
            co_await wait(0.2f);
            frames.push_back(Time::frameCount() - begin);
            co_await wait(3.2f);
            frames.push_back(Time::frameCount() - begin);
            co_await nextFrame();
            frames.push_back(Time::frameCount() - begin);
            co_await wait(0.0f);  // never in the same frame
            frames.push_back(Time::frameCount() - begin);
        }
    };
    Waits* waits = nullptr;
    engine.registerScene("A", [&](Scene& s) { waits = &s.root().addComponent<Waits>(); });
    ASSERT_TRUE(driver.load("A"));
    driver.runFor(4);
    // At 60 frames a second 0.2 s is 12 frames, and 3.2 s adds 192 to make 204. nextFrame() adds
    // one, and so does the wait of zero: 205 and 206.
    EXPECT_EQ(waits->frames, (std::vector<std::int64_t>{12, 204, 205, 206}));
}

TEST_F(Fixture, RoutinesRunInStartOrderTakeParametersAndEndWithTheirScene) {
    struct Many : Component {
        Journal* journal;
        explicit Many(Journal* j) : journal(j) {}
        void Start() override {
            // The index is a by-value parameter, so each coroutine keeps its own copy after the
            // loop has moved on.
            for (int i = 0; i < 3; ++i) startRoutine(tick(i));
        }
        Routine tick(int index) {
            for (;;) {
                co_await wait(0.5f);
                journal->push_back("tick" + std::to_string(index));
            }
        }
    };
    engine.registerScene("A", [&](Scene& s) { s.root().addComponent<Many>(&journal); });
    engine.registerScene("B", [](Scene&) {});
    ASSERT_TRUE(driver.load("A"));
    driver.runFor(0.5);
    // The three waits end in the same frame, and the routines resume in the order they were
    // started.
    EXPECT_EQ(journal, (Journal{"tick0", "tick1", "tick2"}));
    ASSERT_TRUE(driver.load("B"));
    journal.clear();
    // The routines loop for ever, so it is the end of their scene that must stop them; two seconds
    // would otherwise bring more ticks.
    driver.runFor(2);
    EXPECT_TRUE(journal.empty()) << "a routine ran after its scene was gone";
    EXPECT_EQ(engine.scene()->routines().count(), 0u);
}

TEST_F(Fixture, ARoutineCanStopAllItsOwnersRoutinesFromInside) {
    struct Stopper : Component {
        int ticks = 0, after = 0;
        void Start() override {
            startRoutine(counter());
            startRoutine(stopper());
        }
        Routine counter() {
            for (;;) {
                co_await nextFrame();
                ++ticks;
            }
        }
        Routine stopper() {
            co_await wait(0.1f);
            // This drops the running routine as well. It carries on to its next co_await and is
            // not resumed from there.
            stopAllRoutines();
            co_await nextFrame();
            ++after;  // never reached
        }
    };
    Stopper* s = nullptr;
    engine.registerScene("A", [&](Scene& sc) { s = &sc.root().addComponent<Stopper>(); });
    ASSERT_TRUE(driver.load("A"));
    driver.runFor(1);
    // 0.1 s is 6 frames. The counter was started first, so in the sixth frame it ticks before the
    // stopper ends it; in the opposite order it would reach 5.
    EXPECT_EQ(s->ticks, 6);
    EXPECT_EQ(s->after, 0);
    EXPECT_EQ(engine.scene()->routines().count(), 0u);
}

TEST_F(Fixture, AwaitingARoutineWaitsForItToFinish) {
    struct Nested : Component {
        Journal* journal;
        explicit Nested(Journal* j) : journal(j) {}
        void Start() override { startRoutine(outer()); }
        Routine inner(float seconds) {
            co_await wait(seconds);
            journal->push_back("inner@" + std::to_string(Time::frameCount()));
        }
        Routine outer() {
            journal->push_back("outer@" + std::to_string(Time::frameCount()));
            // Awaiting the inner routine runs it as part of this one; the lines below wait for its
            // end.
            co_await inner(0.5f);
            journal->push_back("after@" + std::to_string(Time::frameCount()));
        }
    };
    engine.registerScene("A", [&](Scene& s) { s.root().addComponent<Nested>(&journal); });
    ASSERT_TRUE(driver.load("A"));
    driver.runFor(1);
    // The outer routine starts in frame 1, and 0.5 s is 30 frames, so the inner one ends in 31.
    // The outer resumes one frame later, not in the same one.
    EXPECT_EQ(journal, (Journal{"outer@1", "inner@31", "after@32"}));
}

TEST_F(Fixture, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
    engine.registerScene("A", [](Scene&) {});
    ASSERT_TRUE(driver.load("A"));
    engine.loadScene("Nowhere");
    driver.step();
    EXPECT_EQ(driver.sceneName(), "A");
    EXPECT_TRUE(driver.logged("no scene is named \"Nowhere\""));
}

// Two loads are asked for before the step. The first wins and the second is dropped, so a later
// request cannot redirect a scene change under way.
TEST_F(Fixture, OnlyTheFirstLoadOfAFrameCounts) {
    engine.registerScene("A", [](Scene&) {});
    engine.registerScene("B", [](Scene&) {});
    engine.registerScene("C", [](Scene&) {});
    ASSERT_TRUE(driver.load("A"));
    engine.loadScene("B");
    engine.loadScene("C");
    driver.step();
    EXPECT_EQ(driver.sceneName(), "B");
}

TEST_F(Fixture, TreeFindsByNameAndTypeAndHiddenElementsRefuseTaps) {
    struct Marker : Component {};
    int clicks = 0;
    engine.registerScene("A", [&](Scene& s) {
        Element& panel = s.root().addChild("Panel");
        // The handler can be reached in two ways: by tapping the element's path or by pressing the
        // name it is bound to.
        panel.addChild("Ok").bind("confirm", [&] { ++clicks; });
        panel.addComponent<Marker>();
    });
    ASSERT_TRUE(driver.load("A"));
    Scene& scene = *engine.scene();
    EXPECT_NE(scene.findObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(scene.findObjectOfType<Recorder>(), nullptr);
    // The panel does hold a Marker, so this shows that the lookup goes by type and not by whether
    // a component is there.
    EXPECT_EQ(scene.find("Panel")->getComponent<Recorder>(), nullptr);
    ASSERT_TRUE(driver.tap("Panel/Ok"));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(driver.press("confirm"));
    EXPECT_EQ(clicks, 2);

    scene.find("Panel")->setShown(false);  // a zero scale hides the children too
    // The button itself was not hidden, its parent was. Tapping and pressing must both refuse, and
    // the click count stays at 2.
    const Result hidden = driver.tap("Ok");
    EXPECT_FALSE(hidden.ok);
    EXPECT_NE(hidden.error.find("hidden"), std::string::npos);
    EXPECT_FALSE(driver.tap("Missing").ok);
    EXPECT_FALSE(driver.press("confirm").ok);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Fixture, SoundSourcesPlayForTheirLengthOrUntilStopped) {
    engine.registerScene("A", [](Scene& s) {
        SoundSource& music = s.root().addChild("music").snd();
        music.clip = "loop";
        music.loop = true;
        SoundSource& click = s.root().addChild("click").snd();
        click.length = 0.5f;
    });
    ASSERT_TRUE(driver.load("A"));
    SoundSource& music = *driver.find("music")->sound;
    SoundSource& click = *driver.find("click")->sound;
    music.play();
    click.play();
    driver.runFor(0.25);
    EXPECT_TRUE(click.isPlaying());
    // The two quarters add up to exactly the click's 0.5 s, which ends it; the looping music goes
    // on until stop().
    driver.runFor(0.25);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());
}

// The frame's passes leave out branches with no component or sound, but not a branch
// that gains one later: a controller added under a picture-only branch after the first
// frames still starts and updates in tree order, and a sound made deep down advances.
class Adder : public Component {
public:
    // The leaf belongs to the same scene tree as this component, so the reference holds for as
    // long as Update runs.
    Adder(Journal& journal, Element& leaf) : journal_(journal), leaf_(leaf) {}
    void Update() override {
        // The additions happen during the update pass itself: the component in the second frame,
        // the sound in the third.
        if (++frames_ == 2) leaf_.addComponent<Recorder>(journal_, "late");
        if (frames_ == 3) leaf_.addChild("deep").snd().length = 0.5f;
    }

private:
    Journal& journal_;
    Element& leaf_;
    int frames_ = 0;
};

TEST_F(Fixture, BranchesThatGainAComponentOrASoundLaterAreVisited) {
    engine.registerScene("A", [&](Scene& s) {
        Element& pictures = s.root().addChild("pictures");
        for (int i = 0; i < 3; ++i) pictures.addChild("picture" + std::to_string(i)).addChild("inner");
        // The name inner occurs under each picture, so the search goes through picture1 to get the
        // middle one.
        Element& leaf = *pictures.find("picture1")->find("inner");
        s.root().addComponent<Adder>(journal, leaf);
        s.root().addChild("after").addComponent<Recorder>(journal, "after");
    });
    ASSERT_TRUE(driver.load("A"));
    for (int i = 0; i < 3; ++i) driver.step();
    // Frame 1 gives after.Update. In frame 2 the root adds the late recorder, which awakes, starts
    // and updates before the pass reaches the branch after it. In frame 3 the late one updates
    // again, while the other has used up its two recorded updates and writes nothing.
    EXPECT_EQ(journal, (Journal{"after.Awake", "after.Start", "after.Update", "late.Awake", "late.Start",
                                "late.Update", "after.Update", "late.Update"}))
        << "the late controller runs in the frame it was added, before the branch after it";
    SoundSource& deep = *driver.find("deep")->sound;
    deep.play();
    driver.runFor(0.25);
    EXPECT_TRUE(deep.isPlaying());
    // 0.25 s and 0.3 s make 0.55 s, past the 0.5 s length.
    driver.runFor(0.3);
    EXPECT_FALSE(deep.isPlaying()) << "a sound made after the scene's start advances with the frames";
}

}  // namespace
}  // namespace numeria
