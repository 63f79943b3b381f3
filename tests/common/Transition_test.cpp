// The screen transition and the scene-change convention every scene follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Driver.h"
#include "common/SceneChange.h"
#include "common/Transition.h"
#include "common/TransitionOverlay.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// Drives the transition and the scene changes by tapping buttons and then counting frames, at 60 a
// second. A tap reaches a component, which calls changeScene; that closes the transition at once,
// waits in a routine and loads the destination two seconds later. The fixture tests register small
// scenes under the names the scene ids load, so only the convention itself is under test. The
// later tests use a default Driver and load the game's scenes by name, checking when each one
// opens and that the hubs lead back to the city.
constexpr int kFramesPerSecond = 60;

// Counts entries equal to the whole line, so a longer entry that merely contains it does not add
// to the result.
int countLogged(const Driver& d, const std::string& line) {
    const auto& lines = d.logLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// A test scene that leaves for the city when its Leave button is tapped.
struct Leaver : Component {
    SceneWait split;
    Transition* transition = nullptr;
    explicit Leaver(SceneWait s) : split(s) {}
    // Looked up in Start and not in the constructor, because registerLeaver adds the overlay after
    // this component. The pointer stays null in a scene without an overlay, and changeScene is
    // called with that null.
    void Start() override { transition = scene().findObjectOfType<Transition>(); }
    void leave() { changeScene(*this, transition, SceneId::City, split); }
};

struct TransitionFixture : ::testing::Test {
    Driver d{Driver::Options{{}, false}};

    // Pass false for withTransition to get a scene whose Leaver finds no Transition. Call it
    // before loading "Here"; it registers both the scene and its destination.
    void registerLeaver(SceneWait split, bool withTransition = true) {
        d.engine().registerScene("Here", [split, withTransition](Scene& s) {
            auto& leaver = s.root().addComponent<Leaver>(split);
            s.root().addChild("Leave").bind("leave", [&leaver] { leaver.leave(); });
            if (withTransition) addTransitionOverlay(s);
        });
        // The destination can be empty, since the tests only look at the name of the scene that
        // was loaded.
        d.engine().registerScene("CityScene", [](Scene&) {});
    }
};

TEST_F(TransitionFixture, ClosingTwiceLogsTwiceAndOnlyEverSetsTheCloseFlag) {
    d.engine().registerScene("Here", [](Scene& s) { addTransitionOverlay(s); });
    ASSERT_TRUE(d.load("Here"));
    Transition* transition = d.engine().scene()->findObjectOfType<Transition>();
    ASSERT_NE(transition, nullptr);
    // Three seconds is well past the one-second delay of most game scenes, so an opening by the
    // component itself would have shown by now.
    d.runFor(3);
    EXPECT_FALSE(d.flag("animatorOpen", "isOpen")) << "the component opens nothing by itself";
    EXPECT_FALSE(d.flag("animatorClose", "isClosed"));

    transition->closeScreen();
    // closeScreen has no guard of its own, so a second call logs again. Holding back a second
    // change is the work of changeScene.
    transition->closeScreen();
    EXPECT_EQ(countLogged(d, "====Closed Transition"), 2);
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    EXPECT_FALSE(d.flag("animatorOpen", "isOpen"));
    // The wait and the load belong to changeScene; closing the screen alone must leave the scene
    // where it is, as the next lines confirm.
    EXPECT_EQ(d.engine().scene()->routines().count(), 0u) << "closing starts nothing";
    d.runFor(3);
    EXPECT_EQ(d.sceneName(), "Here");

    transition->openScreen();
    EXPECT_EQ(countLogged(d, "====Open Transition"), 1);
    EXPECT_TRUE(d.flag("animatorOpen", "isOpen"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed")) << "opening does not reset the close flag";
}

struct SplitCase {
    const char* name;
    SceneWait split;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class EverySplit : public TransitionFixture, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(EverySplit, ClosesAtOnceAndLoadsTwoSecondsLater) {
    registerLeaver(GetParam().split);
    ASSERT_TRUE(d.load("Here"));
    ASSERT_TRUE(d.tap("Leave"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed")) << "closed in the frame of the tap";
    EXPECT_EQ(countLogged(d, "====Closed Transition"), 1);
    // 2 * 60 - 1 = 119 frames, after which the old scene must still stand; the step below is frame
    // 120 and loads the city. However the wait is split, its parts have to add up to the same
    // frame.
    d.runFrames(2 * kFramesPerSecond - 1);
    EXPECT_EQ(d.sceneName(), "Here") << "loaded before two seconds had passed";
    d.step();
    EXPECT_EQ(d.sceneName(), "CityScene");
}

// The lambda turns each case's name into the test's suffix, such as Halves. GoogleTest accepts
// only letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(SceneChange, EverySplit,
                         ::testing::Values(SplitCase{"OneStep", SceneWait::oneStep()},
                                           SplitCase{"ShortThenLong", SceneWait::shortThenLong()},
                                           SplitCase{"Halves", SceneWait::halves()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionFixture, ASceneWithoutATransitionStillChangesAndSaysSo) {
    registerLeaver(SceneWait::oneStep(), false);
    ASSERT_TRUE(d.load("Here"));
    ASSERT_TRUE(d.tap("Leave"));
    // Logged at the tap, while the two-second wait still runs before the load.
    EXPECT_TRUE(d.logged("SCENE: Here has no Transition to close"));
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

TEST_F(TransitionFixture, TheChosenDestinationIsDecidedWhenTheWaitIsOver) {
    struct Chooser : Component {
        void leave() {
            // The destination is passed as a function, which changeSceneChosenAtLoad calls after
            // the wait, not at the tap.
            changeSceneChosenAtLoad(*this, scene().findObjectOfType<Transition>(),
                                    [] { return Settings::getInt("where") == 1 ? SceneId::Shop : SceneId::City; });
        }
    };
    d.engine().registerScene("Here", [](Scene& s) {
        auto& chooser = s.root().addComponent<Chooser>();
        s.root().addChild("Leave").bind("leave", [&chooser] { chooser.leave(); });
        addTransitionOverlay(s);
    });
    // Both possible destinations are registered, so a choice made too early shows as the wrong
    // scene name.
    d.engine().registerScene("CityScene", [](Scene&) {});
    d.engine().registerScene("ShopScene", [](Scene&) {});
    Settings::setInt("where", 0);
    ASSERT_TRUE(d.load("Here"));
    ASSERT_TRUE(d.tap("Leave"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    d.runFor(1);
    // The setting is 0 at the tap and becomes 1 halfway through the wait. A choice made at the tap
    // would end in CityScene; one made after two seconds ends in ShopScene.
    Settings::setInt("where", 1);
    d.runFor(1);
    EXPECT_EQ(d.sceneName(), "ShopScene");
}

// A scene has one way out: once a change has begun, a second tap, another button or
// another component's change does nothing, and the scene loaded next starts unmarked.
TEST_F(TransitionFixture, OnlyTheFirstChangeOfASceneHappens) {
    struct Ways : Component {
        Transition* transition = nullptr;
        // Counts the changes that changeScene reported as begun, not the taps: two taps on ToShop
        // leave it at 1.
        int toShopTaps = 0;
        void Start() override { transition = scene().findObjectOfType<Transition>(); }
    };
    struct Bystander : Component {};
    d.engine().registerScene("Here", [](Scene& s) {
        auto& ways = s.root().addComponent<Ways>();
        auto& bystander = s.root().addChild("Other").addComponent<Bystander>();
        s.root().addChild("ToShop").bind("toShop", [&ways] {
            if (changeScene(ways, ways.transition, SceneId::Shop)) ++ways.toShopTaps;
        });
        s.root().addChild("ToCity").bind("toCity", [&ways] { changeScene(ways, ways.transition, SceneId::City); });
        s.root().addChild("Elsewhere").bind("elsewhere", [&bystander] {
            // Passes no transition on purpose. Had this change begun, it would have logged that
            // the scene has no Transition, so the absence of that line shows it was refused.
            changeSceneChosenAtLoad(bystander, nullptr, [] { return SceneId::Home; });
        });
        addTransitionOverlay(s);
    });
    d.engine().registerScene("ShopScene", [](Scene& s) {
        auto& ways = s.root().addComponent<Ways>();
        // This scene has no overlay, so ways.transition is null here and the change still has to
        // go through.
        s.root().addChild("ToCity").bind("toCity", [&ways] { changeScene(ways, ways.transition, SceneId::City); });
    });
    d.engine().registerScene("CityScene", [](Scene&) {});
    d.engine().registerScene("HomeScene", [](Scene&) {});
    ASSERT_TRUE(d.load("Here"));
    Ways* here = d.engine().scene()->findObjectOfType<Ways>();
    ASSERT_NE(here, nullptr);
    EXPECT_FALSE(isLeavingScene(*here));

    ASSERT_TRUE(d.tap("ToShop"));
    EXPECT_TRUE(isLeavingScene(*here));
    // The taps themselves succeed because the buttons are still there; it is the change behind
    // them that is refused. ToCity and Elsewhere name other destinations, so a later change
    // winning would show in the final scene name.
    ASSERT_TRUE(d.tap("ToShop"));
    ASSERT_TRUE(d.tap("ToCity"));
    ASSERT_TRUE(d.tap("Elsewhere"));
    EXPECT_EQ(here->toShopTaps, 1) << "only the first change reports that it began";
    EXPECT_EQ(countLogged(d, "====Closed Transition"), 1);
    EXPECT_FALSE(d.logged("SCENE: Here has no Transition to close")) << "the bystander's change never began";
    // One waiting routine means one pending load; a second would show that another change had
    // started its own wait.
    EXPECT_EQ(d.engine().scene()->routines().count(), 1u);
    d.runFor(2);
    ASSERT_EQ(d.sceneName(), "ShopScene");

    // The pointer from the first scene is no longer valid after the load, so the component is
    // looked up again.
    Ways* shop = d.engine().scene()->findObjectOfType<Ways>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(isLeavingScene(*shop)) << "the next scene starts unmarked";
    ASSERT_TRUE(d.tap("ToCity"));
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

// The overlay: a scene that opens starts covered and is uncovered by the fade; one that
// never opens shows itself from its first frame; a close covers everything.
TEST_F(TransitionFixture, TheOverlayCoversUntilOpenedAndAgainOnceClosed) {
    d.engine().registerScene("Opens", [](Scene& s) {
        s.root().addComponent<TransitionOpener>();
        addTransitionOverlay(s);
    });
    // The false argument leaves the opening curtain off from the start. Without it, a scene that
    // never opens would stay covered.
    d.engine().registerScene("NeverOpens", [](Scene& s) { addTransitionOverlay(s, false); });
    ASSERT_TRUE(d.load("NeverOpens"));
    EXPECT_FALSE(d.shown("animatorOpen"));
    EXPECT_FALSE(d.shown("animatorClose"));

    ASSERT_TRUE(d.load("Opens"));
    EXPECT_TRUE(d.shown("animatorOpen"));
    EXPECT_FALSE(d.shown("animatorClose"));
    d.runFor(1);
    ASSERT_TRUE(d.flag("animatorOpen", "isOpen"));
    // The extra 0.05 s is three frames at 60 a second, enough that rounding the fade to whole
    // frames cannot leave the curtain just short of its end.
    d.runFor(TransitionCurtain::kFadeSeconds + 0.05);
    EXPECT_FALSE(d.shown("animatorOpen")) << "the open curtain is gone once it has faded";

    d.engine().scene()->findObjectOfType<Transition>()->closeScreen();
    d.runFor(TransitionCurtain::kFadeSeconds + 0.05);
    ASSERT_TRUE(d.shown("animatorClose"));
    // Being shown is not enough, as a curtain still fading in is shown too; alpha 255 means it is
    // fully opaque.
    EXPECT_EQ(d.find("animatorClose")->img().color.a, 255);
}

// Every game scene opens its transition once, at its own delay after it starts; the
// logo and story scene never does.
struct OpenCase {
    const char* scene;
    int frames;  // after the scene's first frame; 0 = never
};

class EveryScene : public ::testing::TestWithParam<OpenCase> {};

TEST_P(EveryScene, OpensItsTransitionOnceAtItsDelay) {
    Driver d;
    const OpenCase c = GetParam();
    ASSERT_TRUE(d.load(c.scene));
    if (c.frames == 0) {
        d.runFor(40);  // well inside the logo scene's stay
        EXPECT_FALSE(d.flag("animatorOpen", "isOpen"));
        EXPECT_FALSE(d.logged("====Open Transition"));
        EXPECT_FALSE(d.shown("animatorOpen")) << "its first frames show the scene itself";
        return;
    }
    // For CoverScene, 17 frames must pass with the flag unset and the step below is the 18th,
    // which is 0.3 s; the scenes with 60 open after one second.
    d.runFrames(c.frames - 1);
    EXPECT_FALSE(d.flag("animatorOpen", "isOpen")) << "opened early";
    d.step();
    EXPECT_TRUE(d.flag("animatorOpen", "isOpen"));
    // Five more seconds give a repeated opening, or a scene change nobody asked for, time to
    // happen.
    d.runFor(5);
    EXPECT_EQ(countLogged(d, "====Open Transition"), 1);
    EXPECT_EQ(d.sceneName(), c.scene) << "nothing leaves a scene without a tap";
}

INSTANTIATE_TEST_SUITE_P(GameScenes, EveryScene,
                         ::testing::Values(OpenCase{"LogoStoryScene", 0}, OpenCase{"CoverScene", 18},
                                           OpenCase{"DialogScene", 60}, OpenCase{"CityScene", 60},
                                           OpenCase{"HomeScene", 60}, OpenCase{"AcademyScene", 60},
                                           OpenCase{"MapScene", 60}, OpenCase{"ShopScene", 60},
                                           OpenCase{"SummonScene", 60}, OpenCase{"BattleScene", 60}),
                         [](const auto& info) { return std::string(info.param.scene); });

// A player walks from the city to each hub and back, every step through the transition.
TEST(StandInScenes, TheCityLeadsEverywhereAndEveryOtherSceneBack) {
    Driver d;
    ASSERT_TRUE(d.load("CityScene"));
    EXPECT_EQ(d.sceneName(), "CityScene");
    const std::pair<const char*, const char*> ways[] = {
        {"ToHome", "HomeScene"}, {"ToMap", "MapScene"}, {"ToAcademy", "AcademyScene"},
        {"ToShop", "ShopScene"}, {"ToSummon", "SummonScene"},
    };
    for (const auto& [button, scene] : ways) {
        ASSERT_TRUE(d.tap(button)) << button;
        EXPECT_TRUE(d.flag("animatorClose", "isClosed")) << button;
        d.runFor(2);
        ASSERT_EQ(d.sceneName(), scene);
        // One second covers the delay of each hub in the list, so the way back starts from an
        // opened screen, as it would for a player.
        d.runFor(1);  // the new scene opens its transition
        ASSERT_TRUE(d.tap("BackToCity")) << scene;
        d.runFor(2);
        ASSERT_EQ(d.sceneName(), "CityScene") << "from " << scene;
    }
    // The dialog scene leads back by itself once its story is told (progress 21).
    SaveSystem::ChangeGameProgress({.step = StoryStep::StoryFinished});
    ASSERT_TRUE(d.load("DialogScene"));
    d.runFor(1);
    ASSERT_TRUE(d.tap("buttonToCity"));
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "CityScene") << "from DialogScene";
}

}  // namespace
}  // namespace numeria
