// The ways out of the battle: the result button by game progress, the academy's choice
// made when the wait ends, the skill tutorial's lent guardian, and the hub operations.
#include <functional>

#include "BattleFixture.h"

namespace numeria {
namespace {

// Most tests here fight no battle: openAt() opens one at a chosen game progress, tapResult() or a
// direct call starts the way out, and the next scene is expected two seconds later.
class BattleExits : public BattleFixture {
protected:
    // The stage and the progress are stored before the scene opens, and both decide where the
    // result button leads.
    void openAt(int p, const char* stage = "Grassland") {
        handOver(100, 0, 0, 0, "Normal");
        Settings::setString("sel_stage", stage);
        progress(p);
        open();
    }
    void tapResult() {
        d.find("PopupResult")->setShown(true);  // the battle's end shows it
        ASSERT_TRUE(d.tap("ButtonResult"));
    }
    // The tap's frame plus 119 are still the battle; the frame two seconds after the tap loads `scene`.
    void expectLoadAfterTwoSeconds(const char* scene) {
        EXPECT_TRUE(d.logged("====Closed Transition"));
        d.runFrames(119);
        EXPECT_EQ(d.sceneName(), "BattleScene");
        d.step();
        EXPECT_EQ(d.sceneName(), scene);
    }
    static std::vector<GuardianOwn> owned() { return SaveSystem::LoadGuardianPlayer().guardiansOwn; }
};

TEST_F(BattleExits, TheResultButtonLeadsOnByGameProgress) {
    struct Case {
        int progress;
        const char* stage;
        const char* scene;
        int progressAfter;
    };
    // Progress 0 and 1 move on by one and lead to a dialog; the other rows keep their progress and
    // differ only in the scene they load.
    const Case cases[] = {
        {0, "Grassland", "DialogScene", 1}, {1, "Grassland", "DialogScene", 2}, {5, "Forest", "DialogScene", 5},
        {20, "Portal", "DialogScene", 20},  {4, "Forest", "MapScene", 4},       {2, "Grassland", "MapScene", 2},
        {12, "Stadium", "AcademyScene", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        openAt(c.progress, c.stage);
        tapResult();
        EXPECT_EQ(SaveSystem::LoadGameProgress().progress, c.progressAfter) << "saved before the transition closes";
        expectLoadAfterTwoSeconds(c.scene);
    }
}

TEST_F(BattleExits, AnAcademyBattleReadsTheExamResultWhenTheWaitEnds) {
    for (const char* grade : {"", "C", "CWIN", "SWIN"}) {
        SCOPED_TRACE(grade);
        openAt(9, "Stadium");
        // Empty at the tap and filled in only afterwards, so a result read too early would lead to
        // the academy in the winning rounds as well.
        Settings::setString("sel_nextGrade", "");
        tapResult();
        Settings::setString("sel_nextGrade", grade);
        // Of the four texts only CWIN and SWIN have four characters, and these count as passed.
        const bool won = std::string(grade).size() == 4;
        expectLoadAfterTwoSeconds(won ? "DialogScene" : "AcademyScene");
    }
}

TEST_F(BattleExits, TheSkillTutorialGivesTheLentGuardianBack) {
    // The lent guardian, species 120, stands equipped in the middle, so its removal has to equip
    // 42 again and move 7 from position 2 to 1.
    SaveSystem::SaveGuardian(3, {GuardianOwn(0, 42, false, 0, 31, 0, 0, 0, 0), GuardianOwn(1, 120, true, 0, 0, 0, 0, 0, 0),
                                 GuardianOwn(2, 7, false, 50, 0, 0, 0, 0, 0)});
    openAt(1);
    tapResult();
    const auto list = owned();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().totalGuardian, 2);
    EXPECT_EQ(list[0].id, 42);
    EXPECT_TRUE(list[0].isEquip);
    EXPECT_EQ(list[1].id, 7);
    EXPECT_EQ(list[1].uniqueId, 1) << "each guardian's id stays its position in the list";
    expectLoadAfterTwoSeconds("DialogScene");
}

TEST_F(BattleExits, ASingleOwnedGuardianIsKept) {
    // The only guardian is equipped, as a lent one would be, yet removing it would leave the list
    // empty.
    SaveSystem::SaveGuardian(1, {GuardianOwn(0, 42, true, 0, 31, 0, 0, 0, 0)});
    openAt(1);
    tapResult();
    ASSERT_EQ(owned().size(), 1u);
    EXPECT_EQ(owned()[0].id, 42);
}

TEST_F(BattleExits, OnlyTheFirstWayOutCounts) {
    // The list holds a lent guardian, so a second exit that ran at progress 1 would show by
    // removing it.
    SaveSystem::SaveGuardian(2, {GuardianOwn(0, 42, false, 0, 31, 0, 0, 0, 0), GuardianOwn(1, 120, true, 0, 0, 0, 0, 0, 0)});
    openAt(0);
    tapResult();
    ASSERT_TRUE(d.tap("ButtonResult"));
    // A direct call runs no frame, so only the second tap is taken off the count below.
    ctrl->toHome();
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 1) << "the skill tutorial's hand-over did not run";
    EXPECT_EQ(owned().size(), 2u);
    d.runFrames(118);  // the second tap took a frame
    EXPECT_EQ(d.sceneName(), "BattleScene");
    d.step();
    EXPECT_EQ(d.sceneName(), "DialogScene");
}

TEST_F(BattleExits, TheHubOperationsCloseAndLoadTheirScene) {
    struct Case {
        void (TouchController::*op)();
        const char* scene;
    };
    const Case cases[] = {
        {&TouchController::toCity, "CityScene"},       {&TouchController::toHome, "HomeScene"},
        {&TouchController::toAcademy, "AcademyScene"}, {&TouchController::toSummonCircle, "SummonScene"},
        {&TouchController::toShop, "ShopScene"},       {&TouchController::toDialog, "DialogScene"},
        {&TouchController::toQuest, "MapScene"},       {&TouchController::toBattle, "BattleScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        openAt(3);
        // Called between frames, so the step after it is already the first frame of the wait: 1 +
        // 118 frames are still the battle and the next one loads.
        std::invoke(c.op, *ctrl);
        d.step();
        EXPECT_TRUE(d.logged("====Closed Transition"));
        d.runFrames(118);
        EXPECT_NE(d.engine().scene()->findObjectOfType<TouchController>(), nullptr);
        // Compares the object and not the scene's name, because toBattle loads BattleScene again
        // and the name would stay the same.
        EXPECT_EQ(d.engine().scene()->findObjectOfType<TouchController>(), ctrl) << "still the battle";
        d.step();
        EXPECT_EQ(d.sceneName(), c.scene);
    }
}

TEST_F(BattleExits, TheExitPopupsYesLeavesForTheCity) {
    openAt(3);
    start({1, 3, 4});
    ASSERT_TRUE(d.tap("ButtonExit"));
    ASSERT_TRUE(d.tap("ButtonExitYes"));
    expectLoadAfterTwoSeconds("CityScene");
}

}  // namespace
}  // namespace numeria
