// The battle as it is dressed and moves, played through the driver: the stage's
// backdrop and track and what takes the music over, the enemies' attack pictures as
// they come in, where the guardian stands, and the enemies' slides and idle drift frame
// by frame.
#include <algorithm>
#include <iterator>
#include <string>

#include "battle/BackgroundBattle.h"
#include "battle/BattleFixture.h"
#include "battle/enemies/EnemyMotion.h"
#include "engine/Element.h"

namespace numeria {
namespace {

// Adds shorthands for preparing a battle and reading the scene. The ones that write settings or
// the save must run before the battle is opened, while the others need an open scene.
class BattlePresentation : public BattleFixture {
protected:
    static void equip(int speciesId) { SaveSystem::SaveGuardian(1, {GuardianOwn(0, speciesId, true, 0, 0, 0, 0, 0, 0)}); }
    static void enemies(const char* e1, const char* e2, const char* e3) {
        Settings::setString("sel_enemy1", e1);
        Settings::setString("sel_enemy2", e2);
        Settings::setString("sel_enemy3", e3);
    }
    bool playing(const char* track) { return d.find(track)->snd().isPlaying(); }
    // Counts over the whole track table, each playing track adding 1. Together with playing() it
    // shows that the expected track sounds and that no other track of the table was left running
    // beneath it.
    int tracksPlaying() {
        int n = 0;
        for (const BattleTrackSource& t : battleTrackSources()) n += d.find(t.element)->snd().isPlaying();
        return n;
    }
    // Fells the current enemy directly, without a question or a hit. No frame is run, so a check
    // right after it sees only what enemyDefeat changes at once; slides need frames afterwards.
    // Each call moves the fight on by one enemy.
    void fell() {
        enemy->currentHP = 0;
        enemy->enemyDefeat();
    }
    float x(const char* element) { return d.find(element)->position.x; }
    float y(const char* element) { return d.find(element)->position.y; }
    // Counts only lines equal to the whole text, so a message that must come once per event can be
    // counted.
    int logged(const std::string& line) {
        const auto& lines = d.logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// [SECTION] Backdrop and music

TEST_F(BattlePresentation, EachStageShowsItsBackdropAndPlaysItsTrack) {
    struct Case {
        const char* stage;
        const char* backdrop;  // "" = none
        const char* track;     // "" = none
    };
    const Case cases[] = {
        {"Forest",  "ForestBG",  "MusicBattleNormal"},
        {"Desert",  "DesertBG",  "MusicBattleNormal"},
        {"Portal",  "PortalBG",  "MusicBattleLegend"},
        {"Stadium", "StadiumBG", "MusicBattleExam"},
        {"Moon",    "",          ""},
    };
    // Each pass opens the battle anew after writing the stage. The Moon row is a stage without a
    // row of its own: its name is still logged, but every backdrop stays off and no track plays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        progress(2);
        Settings::setString("sel_stage", c.stage);
        open();
        EXPECT_TRUE(d.logged(std::string("Selected stage background: ") + c.stage));
        for (const BattleBackdropLook& look : battleBackdropLooks()) {
            // Wrapping one side in a string_view compares the text; two plain character pointers
            // would compare addresses. Every backdrop in the table is checked, so one wrongly left
            // on fails as well.
            EXPECT_EQ(d.find(look.element)->active, look.element == std::string_view(c.backdrop)) << look.element;
        }
        // Without a track name there is no element to look up, so such a stage is checked by the
        // count alone.
        if (*c.track) {
            EXPECT_TRUE(playing(c.track));
        }
        EXPECT_EQ(tracksPlaying(), *c.track ? 1 : 0);
    }
}

TEST_F(BattlePresentation, TheStagesDecorationsComeWithTheirBackdrop) {
    progress(2);
    Settings::setString("sel_stage", "Portal");
    open();
    EXPECT_TRUE(d.shown("ObjectPortalStone1"));
    EXPECT_TRUE(d.shown("ObjectPortalStone2"));
    EXPECT_FALSE(d.shown("ObjectDesertCactus"));
    EXPECT_FALSE(d.shown("ObjectVolcanoStone"));
}

TEST_F(BattlePresentation, ThePortalsBossLevelSwitchesToTheBossTrackWhenTheThirdEnemyComes) {
    handOver(100, 0, 0, 0, "Easy");
    Settings::setString("sel_stage", "Portal");
    Settings::setInt("sel_level", 8);
    // With a rare guardian set, the third enemy would bring the rare track instead, as the next
    // test shows.
    Settings::setString("rareGuardian", "none");
    // The three draws are the first question's: the operator roll, then its two numbers. The test
    // never answers it, but the start still needs them.
    fightFrom({1, 3, 4});
    EXPECT_TRUE(playing("MusicBattleLegend"));
    fell();
    EXPECT_TRUE(playing("MusicBattleLegend")) << "the second enemy changes nothing";
    fell();
    EXPECT_TRUE(playing("MusicBattleBoss1"));
    EXPECT_EQ(tracksPlaying(), 1);
    // A revive while the third enemy fights comes back with the boss track.
    d.find("MusicBattleBoss1")->snd().stop();
    // The revive is played by calling its background step directly. The track was stopped just
    // before, so if it plays now, this call started it.
    d.engine().scene()->findObjectOfType<BackgroundBattle>()->initiateBackground();
    EXPECT_TRUE(playing("MusicBattleBoss1"));
    EXPECT_EQ(tracksPlaying(), 1);
}

TEST_F(BattlePresentation, ARareEncounterOnABossLevelPlaysTheRareTrack) {
    handOver(100, 0, 0, 0, "Easy");
    Settings::setString("sel_stage", "Forest");
    Settings::setInt("sel_level", 8);
    Settings::setString("rareGuardian", "plusCat");
    fightFrom({1, 3, 4});
    fell();
    fell();
    EXPECT_TRUE(playing("MusicBattleRare"));
    EXPECT_EQ(tracksPlaying(), 1);
    // The rare track is left running here: the repeated set-up must neither replace it with the
    // boss track nor start that one beside it.
    d.engine().scene()->findObjectOfType<BackgroundBattle>()->initiateBackground();
    EXPECT_TRUE(playing("MusicBattleRare")) << "over the boss track after a revive too";
    EXPECT_EQ(tracksPlaying(), 1);
}

// Progress 1 puts the battle in the skill tutorial, which overrides the music only: the Stadium
// backdrop stays, but its own track does not play.
TEST_F(BattlePresentation, TheSkillTutorialPlaysItsOwnTrackOnAnyStage) {
    progress(1);
    Settings::setString("sel_stage", "Stadium");
    open();
    EXPECT_TRUE(d.find("StadiumBG")->active);
    EXPECT_TRUE(playing("MusicBattlePhi"));
    EXPECT_EQ(tracksPlaying(), 1);
}

// [SECTION] Attack pictures

TEST_F(BattlePresentation, EachEnemyComingInBringsItsAttackPicture) {
    handOver(100, 0, 0, 0, "Easy");
    // The three slots cover three cases: an enemy with a plain picture, one that leaves the
    // picture alone, and one that also brings extra pieces onto the field. The order matters,
    // since the second case shows only after a picture has been set.
    enemies("multiCrystal", "endless", "legendBun");
    fightFrom({1, 3, 4});
    EXPECT_EQ(d.sprite("NormalAttack"), "attackNormal_crystal_red");
    EXPECT_FALSE(d.shown("EnemyBunBone1"));
    fell();
    EXPECT_EQ(d.sprite("NormalAttack"), "attackNormal_crystal_red") << "an endless enemy keeps the last picture";
    fell();
    EXPECT_EQ(d.sprite("NormalAttack"), "attackNormal_bun");
    for (const char* bone : {"EnemyBunBone1", "EnemyBunBone2"}) {
        EXPECT_EQ(d.scale(bone), (Vec3{1, 1, 1})) << bone;
        EXPECT_EQ(d.sprite(bone), "attackNormal_bun") << bone;
    }
    EXPECT_FALSE(d.shown("BunBone1")) << "not the guardian's";
}

TEST_F(BattlePresentation, ASingleEnemyBattleSetsSlotThreesPictureAndBlankChangesNothing) {
    handOver(100, 0, 0, 0, "Easy");
    enemies("blank", "blank", "legendMultiDragon");
    // With one enemy the fight goes straight to slot 3, so its picture must be in place without
    // any fall before it.
    Settings::setInt("number_enemy", 1);
    fightFrom({1, 3, 4});
    EXPECT_EQ(d.sprite("NormalAttack"), "attackNormal_blazon");
    EXPECT_EQ(d.scale("EnemyBlazonWeapon"), (Vec3{-1, 1, 1}));
}

TEST_F(BattlePresentation, AMatchsRandomEnemiesKeepTheScenesPicture) {
    handOver(100, 0, 0, 0, "Easy");
    enemies("random", "random", "random");
    fightFrom({1, 3, 4});
    EXPECT_EQ(d.sprite("NormalAttack"), "attackNormal");
}

// [SECTION] The guardian's placement

TEST_F(BattlePresentation, TheGuardianTakesItsSpeciesPlaceAtTheEndOfTheSummon) {
    handOver(100, 0, 0, 0, "Easy");
    equip(16);  // Emperon: large shadow, mirrored at 1.7, up 30 in all on a small screen, front to back
    progress(2);
    open();
    // The height is read before the start, because the placement moves the anchor itself. That is
    // why the steps are called one by one here, where fightFrom would already have run the summon.
    const float anchorY = y("SummonObjectLoc");
    start({1, 3, 4});
    // Stopping one frame short pins the moment of the change: the shadow must still be the scene's
    // small one here and the guardian's own one frame later.
    d.runFrames(kSummonFrames - 1);
    EXPECT_EQ(d.sprite("SummonShadow"), "shadowXS") << "not before the summon ends";
    d.runFrames(1);
    EXPECT_EQ(d.sprite("SummonShadow"), "shadowL");
    EXPECT_EQ(d.scale("SummonObject"), (Vec3{-1.7f, 1.7f, 1}));
    EXPECT_FLOAT_EQ(y("SummonObjectLoc") - anchorY, 30);  // the display of the headless run is 1280 high
    EXPECT_EQ(d.sprite("AttackGuardianNormal"), "attackNormal_emperon");
    EXPECT_EQ(d.scale("PhiWeapon1"), (Vec3{1, 1, 1}));
    EXPECT_EQ(summon->movement, "frontback");
    EXPECT_TRUE(d.flag("SummonGuardian", "startIddleFB"));
}

TEST_F(BattlePresentation, TheStartingDogStandsAsItsRowSays) {
    handOver(100, 0, 0, 0, "Easy");
    progress(2);
    open();
    const float anchorY = y("SummonObjectLoc");
    start({1, 3, 4});
    d.runFrames(kSummonFrames);
    // The offset is taken from the anchor's height before the summon, so the dog stands 10 lower
    // than the scene places it.
    EXPECT_FLOAT_EQ(y("SummonObjectLoc") - anchorY, -10);
    EXPECT_EQ(d.sprite("SummonShadow"), "shadowXS");
    EXPECT_EQ(d.scale("SummonObject"), (Vec3{1, 1, 1}));
    EXPECT_EQ(d.sprite("AttackGuardianNormal"), "attackNormal_dog");
    EXPECT_EQ(summon->movement, "normal");
}

// [SECTION] The guardian's number boxes

// A blow, a special hit and a heal may show together: each of the three boxes over the
// guardian stands clear of the others and of the guardian's two panels (drawn after
// them, which would hide a part of a box beneath).
TEST_F(BattlePresentation, TheGuardiansNumberBoxesStandClearOfOneAnotherAndItsPanels) {
    handOver(100, 0, 0, 0, "Easy");
    fightFrom({1, 3, 4});
    struct Box {
        const char* name;
        float left, right, bottom, top;
    };
    // An element's position is its centre, so half its size goes to each side. World positions put
    // all the boxes in one frame of reference, whichever parents they hang under.
    const auto boxOf = [this](const char* name) {
        const Element* e = d.find(name);
        const Vec3 at = e->worldPosition();
        return Box{name, at.x - e->size.x / 2, at.x + e->size.x / 2, at.y - e->size.y / 2, at.y + e->size.y / 2};
    };
    const Box boxes[] = {boxOf("DamageReceivedBox"), boxOf("DamageReceivedBoxSp"), boxOf("HealBoxGuardian")};
    const Box panels[] = {boxOf("GuardianInfo"), boxOf("GuardianBars")};
    // Two boxes are apart if one ends before the other begins on at least one axis. Shared edges
    // pass: a box ending at x = 100 and another starting at 100 do not overlap.
    const auto apart = [](const Box& a, const Box& b) {
        return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
    };
    // Starting j after i compares each pair once and never a box with itself: three pairs of
    // boxes, and six of a box with a panel.
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        for (std::size_t j = i + 1; j < std::size(boxes); ++j)
            EXPECT_TRUE(apart(boxes[i], boxes[j])) << boxes[i].name << " and " << boxes[j].name;
        for (const Box& panel : panels) EXPECT_TRUE(apart(boxes[i], panel)) << boxes[i].name << " and " << panel.name;
    }
}

// [SECTION] Enemy motion

TEST_F(BattlePresentation, TheWaitingEnemiesStayOffTheFieldWhileEnemyOneDrifts) {
    handOver(100, 0, 0, 0, "Easy");
    fightFrom({1, 3, 4});
    // The extremes start far outside the field, so the first frame sets all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // A full horizontal swing takes 82 frames, 40 steps and one turning frame each way, so 300
    // frames pass both ends several times.
    for (int i = 0; i < 300; ++i) {
        d.step();
        minX = std::min(minX, x("Enemy1"));
        maxX = std::max(maxX, x("Enemy1"));
        minY = std::min(minY, y("Enemy1"));
        maxY = std::max(maxY, y("Enemy1"));
        for (const char* waiting : {"Enemy2", "Enemy3", "ShowEnemyBattleShadow2", "ShowEnemyBattleShadow3"})
            ASSERT_GE(x(waiting), kEnemyOffFieldX) << waiting << " in frame " << i;
    }
    // About 20 to either side of 1130 at 1 a frame, about 10 up and down at 2 a frame.
    EXPECT_FLOAT_EQ(minX, 1110);
    // The horizontal ends are exact because steps of 1 land on them. The vertical limits below
    // leave room, since a step of 2 can pass 10 before the turn.
    EXPECT_FLOAT_EQ(maxX, 1150);
    EXPECT_GE(minY, -12);
    EXPECT_LE(maxY, 12);
    EXPECT_LT(maxY - minY, 25);
    EXPECT_GT(maxY - minY, 15);
    for (const char* shadow : {"ShowEnemyBattleShadow2", "ShowEnemyBattleShadow3"})
        EXPECT_FALSE(d.find(shadow)->getComponent<AnimationEnemyShadow>()->isDead) << shadow << " will come in";
}

TEST_F(BattlePresentation, AFallenEnemySlidesOutAndTheNextSlidesIntoItsPlace) {
    handOver(100, 0, 0, 0, "Easy");
    fightFrom({1, 3, 4});
    fell();
    // Out at 15 a frame (the drift adds at most 1): from about 1130 to 1700 in under 42 frames.
    d.runFrames(42);
    EXPECT_GE(x("Enemy1"), kEnemyOffFieldX);
    EXPECT_GE(x("ShowEnemyBattleShadow1"), kEnemyOffFieldX);
    // In at 15 a frame less the drift's 1, from 1720..1760: left of 1135 in 45 frames at
    // most, and handed over the frame after.
    d.runFrames(4);
    // The line is logged when an entering enemy is handed over to its drift, so its count is the
    // number of entries completed so far.
    EXPECT_EQ(logged("Assign Position x & y"), 1);
    // The slide ends at the first position left of the entry line. A step of 15 can carry it at
    // most that far beyond, and the drift may shift it by 1.
    EXPECT_LE(x("Enemy2"), kEnemyEntryX + 1);
    EXPECT_GE(x("Enemy2"), kEnemyEntryX - 15);
    EXPECT_LT(x("ShowEnemyBattleShadow2"), kEnemyEntryX + 15);
    // Then it drifts around enemy 1's place, and enemy 3 still waits.
    d.runFrames(120);
    // By now the enemy has settled. Another 120 frames hold a whole swing of 82, so both turning
    // points are passed; the spare 1 on each side allows for the place where the slide ended.
    for (int i = 0; i < 120; ++i) {
        d.step();
        ASSERT_GE(x("Enemy2"), 1110 - 1) << i;
        ASSERT_LE(x("Enemy2"), 1150 + 1) << i;
        ASSERT_GE(x("ShowEnemyBattleShadow2"), 1110 - 1) << i;
        ASSERT_LE(x("ShowEnemyBattleShadow2"), 1150 + 1) << i;
        ASSERT_GE(x("Enemy3"), kEnemyOffFieldX);
    }
    EXPECT_EQ(logged("Assign Position x & y"), 1) << "once an entry";
    EXPECT_GE(x("Enemy1"), kEnemyOffFieldX) << "picture 1 never comes back";
}

TEST_F(BattlePresentation, ASingleEnemyBattleSendsOneOutAndThreeInWhileTwoWaits) {
    handOver(100, 0, 0, 0, "Easy");
    enemies("blank", "blank", "plusSlime");
    Settings::setInt("number_enemy", 1);
    fightFrom({1, 3, 4});
    // No frames are run after fightFrom: both slides must already be over when the summon ends.
    EXPECT_GE(x("Enemy1"), kEnemyOffFieldX);
    EXPECT_LT(x("Enemy3"), kEnemyEntryX);
    EXPECT_GE(x("Enemy2"), kEnemyOffFieldX);
    EXPECT_EQ(logged("Assign Position x & y"), 1);
}

TEST_F(BattlePresentation, TheLastFallSendsEnemyThreeOutAndALossMovesNothing) {
    handOver(100, 0, 0, 0, "Easy");
    fightFrom({1, 3, 4});
    fell();
    // An entry needs at most 45 frames and one more for the hand-over, so 60 finish it before the
    // next fall.
    d.runFrames(60);
    fell();
    d.runFrames(60);
    EXPECT_EQ(logged("Assign Position x & y"), 2);
    EXPECT_GE(x("Enemy3"), 1110);
    EXPECT_LE(x("Enemy3"), 1150);
    fell();
    // 4 is past the last slot. The third fall therefore brings nobody in, and only the slide out
    // is left to check.
    EXPECT_EQ(enemy->enemySeq, 4);
    d.runFrames(45);
    EXPECT_GE(x("Enemy3"), kEnemyOffFieldX);
    EXPECT_GE(x("ShowEnemyBattleShadow3"), kEnemyOffFieldX);
}

TEST_F(BattlePresentation, ALostBattleLeavesTheEnemyWhereItDrifts) {
    handOver(100, 0, 0, 0, "Easy");
    fightFrom({1, 3, 4});
    summon->currentHp = 1;
    // The blow is far larger than the 1 HP left, so the battle is lost at once. Enemy 1 has to
    // keep within its 20 to either side, and enemy 2 must not be called in.
    calc->calculateReceiveDamage(1000, "normal");
    d.runFrames(120);
    EXPECT_GE(x("Enemy1"), 1110);
    EXPECT_LE(x("Enemy1"), 1150);
    EXPECT_GE(x("Enemy2"), kEnemyOffFieldX);
}

// An entering picture without a drift of its own stops at the first x left of 1135:
// from 1700, 1130 after 38 steps; its shadow enters alongside and stops there too.
void buildEntryOnly(Scene& scene) {
    Element& root = scene.root();
    root.addChild("MainEnemy").addComponent<MainEnemy>();
    Element& picture = root.addChild("Enemy2");
    picture.position = {1700, 0, 0};
    picture.addComponent<MainEnemy2Swap>();
    Element& shadow = root.addChild("Shadow2");
    shadow.position = {1700, -110, 0};
    shadow.addComponent<AnimationEnemyShadow2>();
}

TEST(EnemyEntry, FromSeventeenHundredItStopsAtElevenThirtyAfterThirtyEightSteps) {
    Driver d(Driver::Options{{}, false});
    d.engine().registerScene("EntryOnly", buildEntryOnly);
    ASSERT_TRUE(d.load("EntryOnly"));
    // Making enemy 2 the current one is what starts the entry. It is set before the first frame,
    // so that frame already moves: 37 steps of 15 take 1700 to 1145.
    d.engine().scene()->findObjectOfType<MainEnemy>()->enemySeq = 2;
    d.runFrames(37);
    EXPECT_FLOAT_EQ(d.find("Enemy2")->position.x, 1145);
    EXPECT_FLOAT_EQ(d.find("Shadow2")->position.x, 1145);
    // 1145 is not yet left of 1135, so one more full step follows and ends at 1130.
    d.runFrames(1);
    EXPECT_FLOAT_EQ(d.find("Enemy2")->position.x, 1130);
    EXPECT_FLOAT_EQ(d.find("Shadow2")->position.x, 1130);
    EXPECT_FALSE(d.logged("Assign Position x & y")) << "the hand-over comes the frame after";
    d.runFrames(1);
    EXPECT_TRUE(d.logged("Assign Position x & y"));
    EXPECT_FLOAT_EQ(d.find("Enemy2")->position.x, 1130);
    EXPECT_EQ(d.find("Enemy2")->position.z, 0);
    d.runFrames(5);
    // The shadow drifts on from there at 1 a frame, from the hand-over's frame on; the
    // picture has no drift of its own.
    EXPECT_FLOAT_EQ(d.find("Enemy2")->position.x, 1130);
    // Six drift steps in all: one in the hand-over's frame and five since, from 1130 to 1136.
    EXPECT_FLOAT_EQ(d.find("Shadow2")->position.x, 1136);
}

// Both functions change the position and direction in place and return whether they moved. On a
// turn they return false and leave the position as it was, which lets a caller tell a turning
// frame from a step.
TEST(EnemyDrift, TurnsCostAFrameAndAHorizontalTurnSkipsTheVerticalStep) {
    float x = 1149, y = 0;
    DriftX dx = DriftX::Front;
    DriftY dy = DriftY::Up;
    EXPECT_TRUE(driftStepX(x, 1130, 1, dx));
    EXPECT_FLOAT_EQ(x, 1150);
    EXPECT_FALSE(driftStepX(x, 1130, 1, dx)) << "at +20 it turns instead of moving";
    EXPECT_FLOAT_EQ(x, 1150);
    EXPECT_EQ(dx, DriftX::Back);
    EXPECT_TRUE(driftStepX(x, 1130, 1, dx));
    EXPECT_FLOAT_EQ(x, 1149);
    y = 9;
    EXPECT_TRUE(driftStepY(y, 0, 2, dy));
    EXPECT_FLOAT_EQ(y, 11) << "the vertical step overshoots 10 by what is left of its 2";
    EXPECT_FALSE(driftStepY(y, 0, 2, dy));
    EXPECT_EQ(dy, DriftY::Down);
    // The limit itself already turns: exactly -10 is enough, without passing it.
    y = -10;
    EXPECT_FALSE(driftStepY(y, 0, 2, dy));
    EXPECT_EQ(dy, DriftY::Up);
}

}  // namespace
}  // namespace numeria
