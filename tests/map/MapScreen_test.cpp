// The quest map played headless: choosing stage, difficulty and level, the cost, the
// battle start (charged here, or sent through the story dialog first), the
// not-enough-energy popup, the full-slots warning and the ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/Clock.h"
#include "frontend/HitTest.h"
#include "map/TouchControllerQuest.h"
#include "support/TapShown.h"

namespace numeria {
namespace {

// Each test gets its own driver. Progress and energy are saved before the map loads, so the scene
// starts from them, and 1.1 s pass before the first tap.
class MapScreen : public ::testing::Test {
protected:
    Driver d;

    void open(const Progress& progress = newGame(), int energy = 20) {
        storeProgress(progress);
        setEnergy(energy);
        ASSERT_TRUE(d.load("MapScene"));
        d.runFor(1.1);
    }
    static void setEnergy(int energy) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.energy = energy;
        SaveSystem::SavePlayer(p);
        // The energy is kept in the player save and in this setting, so both are given the same
        // number.
        Settings::setInt("lastEnergy", energy);
        // The next point is three minutes away: none comes back during a test.
        Settings::setString("sys_nextEnergyTime", Clock::toText(Clock::addSeconds(Clock::now(), 170)));
        // Ten seconds gone and 170 to come make up the full 180 seconds of one point.
        Settings::setString("sys_lastAddedTime", Clock::toText(Clock::addSeconds(Clock::now(), -10)));
    }
    static int energy() { return SaveSystem::LoadPlayer().energy; }
    static int progress() { return SaveSystem::LoadGameProgress().progress; }
    // Looked up anew on each call, because loading a scene replaces the objects of the one before.
    // Both helpers dereference the result unchecked, so call them just while the map is loaded.
    StageInfoEngine& stage() { return *d.engine().scene()->findObjectOfType<StageInfoEngine>(); }
    TouchControllerQuest& ctrl() { return *d.engine().scene()->findObjectOfType<TouchControllerQuest>(); }
    // The three-step route of a battle start: tap, wait the two seconds, look.
    std::string startBattle() {
        EXPECT_TRUE(d.tap("buttonBattle"));
        d.runFor(2.05);
        return d.sceneName();
    }
};

// Replaces one stage's progress in a copy and leaves the rest as given. Slot 0 is the Grassland.
Progress with(int slot, Slot value, Progress p = newGame()) {
    p[static_cast<std::size_t>(slot)] = value;
    return p;
}

TEST_F(MapScreen, OpensOnTheMapWithThePopupClosed) {
    open();
    EXPECT_FALSE(d.shown("stagePopup"));
    EXPECT_EQ(Settings::getString("cur_scene"), "map");
    EXPECT_EQ(d.text("costEnergy"), "2");
    EXPECT_TRUE(d.shown("flagStage1_grassland"));
    EXPECT_FALSE(d.shown("flagStage2_forest"));
}

TEST_F(MapScreen, ANewGamesFirstBattleGoesThroughTheStoryWithoutCharging) {
    open();
    d.test().random().push(100);  // the stage button's roll
    d.test().random().push(100);  // and that of the "Easy" it ends with: no rare encounter
    tapShown(d, "flagStage1_grassland");
    EXPECT_TRUE(d.shown("stagePopup"));
    EXPECT_EQ(d.text("infoStageName"), "Stage: Grassland");
    EXPECT_EQ(Settings::getString("sel_enemy3"), "plusSlime");
    EXPECT_EQ(startBattle(), "DialogScene");
    // The story's entry number for the Grassland is stored and the 20 energy points stay whole,
    // since this start leads to the dialog and not yet to a battle.
    EXPECT_EQ(progress(), 3);
    EXPECT_EQ(energy(), 20);
}

// A stored level of 2 means level 1 is won, so the story is skipped and the battle starts from
// here. The cost is taken at the tap, 20 - 2 = 18, before the two seconds of transition are over.
TEST_F(MapScreen, AWonFirstLevelStartsTheBattleAndCharges) {
    open(with(0, {2, "Easy"}));
    const int before = progress();
    tapShown(d, "flagStage1_grassland");
    ASSERT_TRUE(d.tap("buttonBattle"));
    EXPECT_TRUE(d.shown("tipsScreenBattle"));
    ASSERT_TRUE(d.tap("buttonBattle")) << "the button is still there under the closing transition";
    EXPECT_EQ(energy(), 18) << "a second tap does not charge again";
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "BattleScene");
    EXPECT_EQ(Settings::getString("cur_scene"), "battle");
    EXPECT_EQ(Settings::getString("sel_nextGrade"), "");
    EXPECT_EQ(progress(), before) << "no story on the way";
}

// The stored "Normal" means the boss was beaten on "Easy", which opens the harder difficulty. The
// start then goes straight to the battle and pays the usual 2.
TEST_F(MapScreen, NormalNeverGoesThroughTheStory) {
    open(with(0, {1, "Normal"}));
    tapShown(d, "flagStage1_grassland");
    tapShown(d, "buttonNormal");
    EXPECT_EQ(ctrl().difficulty, "Normal");
    EXPECT_EQ(Settings::getString("sel_difficulty"), "Normal");
    const int before = progress();
    EXPECT_EQ(startBattle(), "BattleScene");
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(energy(), 18);
}

TEST_F(MapScreen, TheVolcanoBossGoesThroughItsStoryOrAsksForEnergy) {
    // The five stages before the Volcano are past "Easy", which opens it. Its stored level 8 on
    // "Easy" equals the level chosen below, and that match is what calls up the story before the
    // boss.
    Progress p = newGame();
    for (int n = 0; n < 5; ++n) p[static_cast<std::size_t>(n)] = {1, "Normal"};
    p[5] = {8, "Easy"};
    open(p, 3);
    tapShown(d, "flagStage6_volcano");
    tapShown(d, "buttonLevel8");
    EXPECT_EQ(d.text("costEnergy"), "3");
    EXPECT_EQ(startBattle(), "DialogScene");
    EXPECT_EQ(progress(), 19);
    // Three points are just enough for the boss, and the way through the story leaves them
    // untouched.
    EXPECT_EQ(energy(), 3);
}

// The same boss with 2 points against a cost of 3. The energy is checked before the story, so
// neither the dialog opens nor the progress moves, and closing the offer leads back to the open
// stage popup.
TEST_F(MapScreen, ShortEnergyShowsTheOfferAndChangesNothing) {
    Progress p = newGame();
    for (int n = 0; n < 5; ++n) p[static_cast<std::size_t>(n)] = {1, "Normal"};
    p[5] = {8, "Easy"};
    open(p, 2);
    tapShown(d, "flagStage6_volcano");
    tapShown(d, "buttonLevel8");
    const int before = progress();
    ASSERT_TRUE(d.tap("buttonBattle"));
    EXPECT_TRUE(d.shown("PopupOffer"));
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "MapScene");
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(energy(), 2);
    tapShown(d, "PopupOfferClose");
    EXPECT_FALSE(d.shown("PopupOffer"));
    EXPECT_TRUE(d.shown("stagePopup"));
}

TEST_F(MapScreen, TheIslandCostsFourAndThePortalFive) {
    Progress p = newGame();
    p[0] = {1, "Normal"};
    p[1] = {1, "Easy"};
    open(p, 4);
    tapShown(d, "flagStage0_island");
    EXPECT_EQ(d.text("costEnergy"), "4");
    EXPECT_EQ(startBattle(), "BattleScene");
    // An exact match is accepted: 4 points pay for the Island and leave 0.
    EXPECT_EQ(energy(), 0);

    // The battle has replaced the map, so it is loaded again, now with 4 points against the
    // Portal's 5.
    ASSERT_TRUE(d.load("MapScene"));
    setEnergy(4);
    d.runFor(1.1);
    tapShown(d, "flagStage0_portal");
    EXPECT_EQ(d.text("costEnergy"), "5");
    ASSERT_TRUE(d.tap("buttonBattle"));
    EXPECT_TRUE(d.shown("PopupOffer"));
    EXPECT_EQ(energy(), 4);
}

// Progress at level 3 on "Easy" does not open "Hard". The level and difficulty are held by the
// stage object, the controller and the settings, and a refused tap must leave them all in step.
TEST_F(MapScreen, ARefusedDifficultyOnlyPlaysItsClick) {
    open(with(0, {3, "Easy"}));
    tapShown(d, "flagStage1_grassland");
    tapShown(d, "buttonLevel3");
    ASSERT_EQ(stage().level, 3);
    tapShown(d, "buttonHard");
    EXPECT_TRUE(d.flag("buttonHard", "isClicked"));
    EXPECT_EQ(stage().level, 3);
    EXPECT_EQ(stage().difficulty, "Easy");
    EXPECT_EQ(ctrl().difficulty, "Easy");
    EXPECT_EQ(Settings::getInt("sel_level"), 3);
    d.runFor(0.15);
    EXPECT_FALSE(d.flag("buttonHard", "isClicked")) << "the click ends 0.1 s later";
}

TEST_F(MapScreen, ALockedLevelChangesNothing) {
    open(with(0, {4, "Easy"}));
    tapShown(d, "flagStage1_grassland");
    tapShown(d, "buttonLevel4");
    // The stored level is the highest one open, so 4 can be chosen and 5 cannot. The marker has to
    // stay on card 4 when 5 is refused.
    EXPECT_TRUE(d.find("selectFlagCard4")->active);
    tapShown(d, "buttonLevel5");
    EXPECT_EQ(stage().level, 4);
    EXPECT_EQ(Settings::getInt("sel_level"), 4);
    EXPECT_TRUE(d.find("selectFlagCard4")->active);
    EXPECT_FALSE(d.find("selectFlagCard5")->active);
}

// The Island and the Portal set their own highest level: the stage viewed before
// them (here a Grassland open to level 8) must not open theirs.
TEST_F(MapScreen, TheIslandAndThePortalNeverInheritTheLevelsOfTheStageBefore) {
    Progress p = newGame();
    p[0] = {8, "Easy"};
    p[1] = {1, "Easy"};  // the Forest found, no story stage past "Easy" yet
    open(p);
    tapShown(d, "flagStage1_grassland");
    ASSERT_EQ(stage().maxLevel, 8);
    tapShown(d, "buttonClosePopup");
    tapShown(d, "flagStage0_island");
    // A highest level of 0 locks every level button, the first included, yet level 1 stays
    // selected because opening the stage sets it.
    EXPECT_EQ(stage().maxLevel, 0);
    tapShown(d, "buttonLevel5");
    EXPECT_EQ(stage().level, 1) << "a locked Island level was chosen";
    EXPECT_TRUE(d.shown("lockLevel5"));
    EXPECT_TRUE(d.shown("lockLevel1"));

    // The Grassland is opened once more to bring the highest level back to 8. Otherwise the Portal
    // would follow the Island's 0, and inherited levels would not show up.
    tapShown(d, "buttonClosePopup");
    tapShown(d, "flagStage1_grassland");
    tapShown(d, "buttonClosePopup");
    tapShown(d, "flagStage0_portal");
    EXPECT_EQ(stage().maxLevel, 1) << "the Portal has one level";
    EXPECT_FALSE(stage().checkAccessLevel(2));
}

TEST_F(MapScreen, TheBossCostsThreeUntilAnAcceptedDifficultyGoesBackToLevelOne) {
    open(with(0, {1, "Normal"}));
    tapShown(d, "flagStage1_grassland");
    tapShown(d, "buttonLevel8");
    EXPECT_EQ(d.text("costEnergy"), "3");
    // The accepted change drops level 8 for level 1, so the cost must be worked out again, from 3
    // down to 2, and the marker moved with it.
    tapShown(d, "buttonNormal");
    EXPECT_EQ(stage().level, 1);
    EXPECT_EQ(d.text("costEnergy"), "2");
    EXPECT_TRUE(d.shown("selectFlag1"));
    EXPECT_FALSE(d.shown("selectFlag8"));
}

// Level 1 comes from opening the stadium and not from a level button, so the locks do not stop the
// battle. It pays the ordinary cost, 20 - 2 = 18.
TEST_F(MapScreen, TheStadiumStartsLevelOneThoughEveryLockShows) {
    open();
    tapShown(d, "buttonStadium");
    EXPECT_EQ(stage().maxLevel, 0);
    EXPECT_EQ(startBattle(), "BattleScene");
    EXPECT_EQ(Settings::getString("sel_stage"), "Stadium");
    EXPECT_EQ(Settings::getInt("sel_level"), 1);
    EXPECT_EQ(energy(), 18);
}

TEST_F(MapScreen, FullSlotsWarnOnStageAndEasyTapsOnly) {
    Progress p = newGame();
    p[0] = {1, "Hard"};
    storeProgress(p);
    PlayerData pl = SaveSystem::LoadPlayer();
    pl.maxSlot = 1;
    // Saved before open(), which loads this player again and changes nothing but the energy, so
    // the limit of one slot survives.
    SaveSystem::SavePlayer(pl);  // the starter guardian fills the only slot
    open(p);
    tapShown(d, "flagStage1_grassland");
    EXPECT_TRUE(d.shown("PopupWarningLimitSlot"));
    tapShown(d, "PopupWarningLimitSlotClose");
    EXPECT_FALSE(d.shown("PopupWarningLimitSlot"));
    // With the slots still full, "Normal" stays silent and "Easy" brings the warning back.
    tapShown(d, "buttonNormal");
    EXPECT_FALSE(d.shown("PopupWarningLimitSlot"));
    tapShown(d, "buttonEasy");
    EXPECT_TRUE(d.shown("PopupWarningLimitSlot"));
    tapShown(d, "PopupWarningLimitSlotClose");
    EXPECT_EQ(startBattle(), "BattleScene") << "a full collection does not block the battle";
}

TEST_F(MapScreen, TheOpenPopupShieldsTheFlagsBeneathIt) {
    Progress p = newGame();
    for (int n = 0; n < 4; ++n) p[static_cast<std::size_t>(n)] = {1, "Normal"};
    p[4] = {1, "Easy"};
    open(p);
    Element* flag = d.find("flagStage5_ruins");  // under the popup's encounter picture
    ASSERT_TRUE(flag && d.shown("flagStage5_ruins"));
    const Vec2 at{flag->worldPosition().x, flag->worldPosition().y};
    // First shows that the flag takes the tap at this point while the popup is closed, so the
    // different hit below is due to the popup.
    EXPECT_EQ(hitTest(d.engine().scene()->root(), at), flag);
    tapShown(d, "flagStage1_grassland");
    Element* hit = hitTest(d.engine().scene()->root(), at);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit, flag) << "a tap on the popup must not pick another stage";
}

// Closing hides the popup and nothing more: the chosen level stays in the stage object and in the
// settings.
TEST_F(MapScreen, ClosingThePopupKeepsTheSelection) {
    open(with(0, {5, "Easy"}));
    tapShown(d, "flagStage1_grassland");
    tapShown(d, "buttonLevel5");
    tapShown(d, "buttonClosePopup");
    EXPECT_FALSE(d.shown("stagePopup"));
    EXPECT_EQ(stage().level, 5);
    EXPECT_EQ(Settings::getInt("sel_level"), 5);
}

TEST_F(MapScreen, TheExitsLeadToTheCityShopAndHome) {
    const std::pair<const char*, const char*> ways[] = {
        {"BackToCity", "CityScene"}, {"buttonToShop", "ShopScene"}, {"buttonToHome", "HomeScene"}};
    // Runs parallel to the ways above, one tips screen for each exit in the same order. The index
    // advances once per round, so a new exit needs an entry in both lists.
    const char* tipsOf[] = {"tipsScreenCity", "tipsScreenShop", "tipsScreenHome"};
    int i = 0;
    for (const auto& [button, scene] : ways) {
        ASSERT_TRUE(d.load("MapScene"));
        d.runFor(1.1);
        tapShown(d, button);
        EXPECT_TRUE(d.shown(tipsOf[i++])) << button;
        EXPECT_TRUE(d.flag("animatorClose", "isClosed")) << button;
        // 1.9 s fall just short of the two-second transition, and the further 0.15 s carry it past
        // the end.
        d.runFor(1.9);
        EXPECT_EQ(d.sceneName(), "MapScene") << "two seconds in all";
        d.runFor(0.15);
        EXPECT_EQ(d.sceneName(), scene);
    }
}

// The map's trees are scenery: none lies over a stage, a stage's name, the stadium or a
// bottom button, locked or open.
TEST_F(MapScreen, TheTreesStandClearOfEveryStageAndButton) {
    open();
    struct Box {
        std::string name;
        float left, right, bottom, top;
    };
    // Builds the box around the element's centre in world units. The scale is taken without its
    // sign, since a mirrored element would otherwise swap its edges: a width of 100 at scale -0.5
    // reaches 25 to each side.
    const auto boxOf = [](const Element& e) {
        const Vec3 at = e.worldPosition(), scale = e.worldScale();
        const float halfW = e.size.x * std::abs(scale.x) / 2, halfH = e.size.y * std::abs(scale.y) / 2;
        return Box{e.name(), at.x - halfW, at.x + halfW, at.y - halfH, at.y + halfH};
    };
    std::vector<Box> trees, others;
    d.engine().scene()->root().visit([&](Element& e) {
        // Elements without width cover nothing, and the background lies under everything, so
        // neither may count.
        if (e.size.x <= 0 || e.name() == "mapBackground") return;
        if (e.name().starts_with("mapTree")) trees.push_back(boxOf(e));
        else if (e.name().starts_with("flagStage") || e.name().starts_with("tagflagStage") || e.button)
            if (e.isShown() || e.name().ends_with("_disable")) others.push_back(boxOf(e));
    });
    // Fixes the number of trees found, for with an empty list the loops below would pass without
    // comparing anything.
    ASSERT_EQ(trees.size(), 8u);
    for (const Box& tree : trees)
        for (const Box& o : others) {
            // Two boxes are apart once they are separated on one axis. Touching edges count as
            // apart: a tree ending at 10 beside a button starting at 10 passes.
            const bool apart = tree.right <= o.left || o.right <= tree.left || tree.top <= o.bottom || o.top <= tree.bottom;
            EXPECT_TRUE(apart) << tree.name << " lies over " << o.name;
        }
}

}  // namespace
}  // namespace numeria
