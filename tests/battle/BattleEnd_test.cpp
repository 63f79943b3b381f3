// The battle's end through the driver: what a win and a loss pay into each save file,
// the result popup's texts and pictures, the level-up box, the drops on the popup, the
// two videos through the stand-in ad network (rewarded, not ready, failed, closed
// early, the daily limits), a revive that fights on and a second end that pays only the
// rest, and nothing paid twice.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "BattleFixture.h"
#include "support/GrasslandBattle.h"
#include "battle/BattlePopups.h"
#include "battle/rewards/BattleRewards.h"
#include "data/GuardianCatalogue.h"
#include "data/SpriteNames.h"
#include "data/StatusEngine.h"
#include "engine/Ads.h"

namespace numeria {
namespace {

// Every save file's bytes, to tell which ones a step rewrote with other contents.
using Saves = std::map<std::string, std::string>;

// Each test sets its Settings, saves or ad outcome, then begin() opens the fight, winThree() or
// loseByHp() ends it, and watch() takes up the popup's video offer. Checks read the save files
// back from disk and compare snapshots from before and after a step, so they see what was written
// and not what the battle holds in memory.
class BattleEnd : public BattleFixture {
protected:
    static constexpr int kWinHandOverFrames = 102;  // 1.7 s
    static constexpr int kLossPopupFrames = 90;     // 1.5 s
    static constexpr double kVideoSeconds = 3.0;    // the stand-in's video length

    // Stores the battle but does not open it, so a test can still override single settings or the
    // player's save before begin().
    void SetUp() override { storeGrasslandBattle(); }

    // Opens the battle scene afresh, so a test may call it again for another round; save files and
    // counters carry over from the round before. The clock starts only when the summon has played,
    // and answers are refused until then. A failed ASSERT in a helper ends the helper, not the
    // test that called it.
    void begin() {
        open();
        start({1, 3, 4});
        d.runFrames(kSummonFrames);
        ASSERT_TRUE(clock->startCounter);
    }
    // Brings the current enemy down with one critical answer.
    void fell() {
        // With 1 HP left a single hit is enough, whatever the guardian's attack.
        enemy->currentHP = 1;
        d.key("w");
        d.runFrames(kCriticalHitFrames);
    }
    // Fights on from whichever enemy stands now, so it also works after fell() or a revive. The
    // sequence number becomes 4 when the third enemy falls, which ends the loop; the popup follows
    // 1.7 s later.
    void winThree() {
        while (enemy->enemySeq <= 3) fell();
        d.runFrames(kWinHandOverFrames);
        ASSERT_TRUE(d.shown("PopupResult"));
    }
    // Raises the enemy's attack so that one blow kills, and waits for that blow. It lands 0.4 s
    // after the countdown fires and takes the attack value of that moment, so the value may be put
    // back only after the wait. Putting it back matters for a revive, which fights on against the
    // same enemy.
    void loseByHp() {
        const int atk = enemy->atk;
        enemy->atk = 1000000;
        ASSERT_TRUE(runUntilEnemyAttacks());
        d.runFor(0.4);
        enemy->atk = atk;
        d.runFrames(kLossPopupFrames + 1);
        ASSERT_TRUE(d.shown("PopupResult"));
    }
    // One button serves both offers: extra reward after a win, revive after a loss. The tap also
    // succeeds when the offer is closed, so its result says nothing about whether a video was
    // shown.
    Result tapVideo() { return d.tap("ButtonRewardRevive"); }
    void watch() {
        ASSERT_TRUE(tapVideo());
        // The extra 0.05 s, three frames, lets the reward arrive after the video's last moment.
        d.runFor(kVideoSeconds + 0.05);
    }

    // Takes the raw bytes of each save file. A file that does not exist yet reads as an empty
    // string, so its creation with contents shows up as a change.
    Saves saves() const {
        Saves s;
        for (const char* name : {"player.ksv", "game.ksv", "stage.ksv", "guardian.ksv", "fragment.ksv",
                                 "encyclopedia.ksv", "ability.ksv"}) {
            std::ifstream in(const_cast<Driver&>(d).test().folder() / name, std::ios::binary);
            s[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return s;
    }
    // The files whose contents differ between two snapshots.
    static std::string changed(const Saves& before, const Saves& after) {
        std::string names;
        for (const auto& [name, bytes] : after)
            if (before.at(name) != bytes) names += (names.empty() ? "" : " ") + name;
        return names;
    }
    // Loads from disk on each call, so a check after a step sees what that step saved.
    static PlayerData player() { return SaveSystem::LoadPlayer(); }
    // Reads the first guardian in the list, which is the one fighting in these tests.
    static int equippedExp() { return SaveSystem::LoadGuardianPlayer().guardiansOwn[0].curExp; }
};

// [SECTION] Win and loss

TEST_F(BattleEnd, AWinPaysTheRecordTheGuardianAndTheStageAndFillsThePopup) {
    begin();
    const Saves before = saves();
    winThree();
    EXPECT_EQ(changed(before, saves()), "guardian.ksv player.ksv stage.ksv");
    const PlayerData p = player();
    // 10000 at the start, 2 for each of three slimes and a win bonus of 100 make 10106.
    EXPECT_EQ(p.gold, 10000 + 3 * 2 + 100);
    EXPECT_EQ(p.gem, 3);
    EXPECT_EQ(p.totalWIN, 1);
    EXPECT_EQ(p.totalLOSE, 0);
    EXPECT_EQ(p.answerTRUE, (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(equippedExp(), 3 * 2 + 10);
    // The battle was fought at level 2, and the win moves the stage's record on to 3.
    EXPECT_EQ(SaveSystem::LoadStageProgress().stageLevel1, 3);

    EXPECT_EQ(d.text("TextLevelEnd"), "BATTLE WIN!");
    EXPECT_EQ(d.text("TextLocation"), ": Grassland");
    EXPECT_EQ(d.text("TextLevel"), ": 2");
    EXPECT_EQ(d.text("TextDifficulty"), ": Easy");
    EXPECT_EQ(d.text("TextTime"), std::to_string(std::lround(clock->timePassed)) + " s");
    // The lines are exp, gold and gems: 3 * 2 + 10 = 16, 3 * 2 + 100 = 106, and 3.
    EXPECT_EQ(d.text("TextReward"), ": 16\n: 106\n: 3");
    EXPECT_EQ(d.text("TextPhiQuotes"), "Phi\n\"Piece of Cake!\"");
    EXPECT_EQ(d.sprite("PhiResult"), "iconPhiWin");
    EXPECT_EQ(d.text("TextRewardOrRevive"), "+50% Reward\n(Watch Ads)");
    EXPECT_EQ(d.sprite("ButtonRewardRevive"), "buttonVideoEnable");
    EXPECT_TRUE(calc->isEligibleButton);
}

TEST_F(BattleEnd, ALossPaysTheFallenEnemiesOnlyAndOffersARevive) {
    begin();
    fell();  // the first slime: 2 gold, 2 exp
    // Taken after the first enemy's fall, so guardian.ksv in the list below shows that its exp is
    // written by the battle's end.
    const Saves before = saves();
    loseByHp();
    // stage.ksv is missing from the list because a loss moves no stage progress.
    EXPECT_EQ(changed(before, saves()), "guardian.ksv player.ksv");
    EXPECT_EQ(player().gold, 10002) << "no win bonus on a loss";
    EXPECT_EQ(player().gem, 0);
    EXPECT_EQ(player().totalLOSE, 1);
    EXPECT_EQ(equippedExp(), 2);
    EXPECT_EQ(d.text("TextLevelEnd"), "BATTLE LOSE..");
    EXPECT_EQ(d.text("TextReward"), ": 2\n: 2\n: 0");
    EXPECT_EQ(d.text("TextPhiQuotes"), "Phi\n\"Need.. Study..\"");
    EXPECT_EQ(d.sprite("PhiResult"), "iconPhiLose");
    EXPECT_EQ(d.text("TextRewardOrRevive"), "Revive\n(Watch Ads)");
    EXPECT_EQ(d.sprite("ButtonRewardRevive"), "buttonVideoEnable");
}

// A loss opens the results panel as a win does: the failed-quest panel beside it is
// hidden from the scene's start and no end shows it; it opens and closes by scale, and
// unlike the results panel writes no log line.
TEST_F(BattleEnd, TheFailedQuestPanelStaysHiddenThroughEveryEndAndOpensByScaleWithoutALogLine) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        begin();
        // The panel belongs to the scene that begin() has just opened, so it is looked up again in
        // each round.
        auto* failed = d.engine().scene()->findObjectOfType<BoxPopupQuestFailed>();
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(d.scale("PopupResultQuestFailed"), (Vec3{0, 0, 0})) << "hidden at scene start";
        if (win) winThree();
        else loseByHp();
        EXPECT_TRUE(d.shown("PopupResultQuest"));
        EXPECT_FALSE(d.shown("PopupResultQuestFailed"));

        // Counted after the battle's end has written its own lines, so that only show() and hide()
        // could add to it.
        const auto logLines = d.logLines().size();
        failed->show();
        EXPECT_EQ(d.scale("PopupResultQuestFailed"), (Vec3{1, 1, 1}));
        failed->hide();
        EXPECT_EQ(d.scale("PopupResultQuestFailed"), (Vec3{0, 0, 0}));
        EXPECT_EQ(d.logLines().size(), logLines) << "no log line";
    }
}

TEST_F(BattleEnd, TheLevelUpBoxShowsTheOldFiguresAndTheGains) {
    // A bonus this large makes the win raise the level; with the three slimes' 2 each the guardian
    // ends at 5006 exp.
    Settings::setInt("sel_exp", 5000);
    begin();
    // Kept from before the win, because summon holds the raised figures afterwards and the gains
    // are worked out as the difference.
    const int hp = summon->hp, sp = summon->sp, atk = summon->atk;
    const float time = summon->time;
    const int oldLevel = summon->currentLevel;
    EXPECT_FALSE(d.shown("BoxLevelup"));
    winThree();
    ASSERT_TRUE(d.shown("BoxLevelup"));
    StatusEngine levels;
    const int newLevel = levels.getLevel(5006, guardianSpecies(42).grade);
    // Without a rise in level the box would have no reason to open, and the checks below would
    // mean nothing.
    ASSERT_GT(newLevel, oldLevel);
    EXPECT_EQ(d.text("LevelPrevious"), std::to_string(oldLevel));
    EXPECT_EQ(d.text("LevelCurrent"), std::to_string(newLevel));
    EXPECT_EQ(d.text("LevelPrevStat"), std::to_string(hp) + "\n" + std::to_string(sp) + "\n" +
                                           plainDecimal(time) + "\n" + std::to_string(atk));
    EXPECT_EQ(d.text("LevelAddStat"), "+" + std::to_string(summon->hp - hp) + "\n+" + std::to_string(summon->sp - sp) +
                                          "\n+" + plainDecimal(summon->time - time) + "\n+" +
                                          std::to_string(summon->atk - atk));
    ASSERT_TRUE(d.tap("ButtonCloseLevelup"));
    EXPECT_FALSE(d.shown("BoxLevelup"));
}

TEST_F(BattleEnd, TheLevelUpBoxCanShowAgainAfterTheRewardVideo) {
    // The win brings 2000 + 3 * 2 = 2006 exp and the video half of that again, 1003, so the
    // guardian stands at 3009 after it.
    Settings::setInt("sel_exp", 2000);
    begin();
    winThree();
    StatusEngine levels;
    const std::string grade = guardianSpecies(42).grade;
    const int afterEnd = levels.getLevel(2006, grade);
    const int afterVideo = levels.getLevel(2006 + 1003, grade);
    ASSERT_GT(afterVideo, afterEnd) << "the amounts must raise the level twice";
    ASSERT_TRUE(d.shown("BoxLevelup"));
    EXPECT_EQ(d.text("LevelCurrent"), std::to_string(afterEnd));
    // The box has to be closed first; otherwise finding it open after the video would not prove
    // that it opened again.
    ASSERT_TRUE(d.tap("ButtonCloseLevelup"));
    watch();
    EXPECT_TRUE(d.shown("BoxLevelup"));
    // The second box starts from the level the battle's end left, not from the level at the start
    // of the fight.
    EXPECT_EQ(d.text("LevelPrevious"), std::to_string(afterEnd));
    EXPECT_EQ(d.text("LevelCurrent"), std::to_string(afterVideo));
}

// [SECTION] Drops

TEST_F(BattleEnd, EnemyDropsBecomeGuardiansAndShowOnThePopup) {
    // Slot 1 is certain to drop a card and slot 3 a fragment, so the outcome does not hang on
    // chance.
    Settings::setInt("en1_rate", 100);
    Settings::setInt("en3_frate", 100);
    Settings::setString("sel_enemy3", "minusSlime");
    begin();
    fell();
    EXPECT_TRUE(enemy->earnedDrop1);
    EXPECT_TRUE(d.shown("CardGet")) << "the card picture over the fallen enemy";
    EXPECT_TRUE(d.shown("GoldGet"));
    // Both pictures are gone again within 1.5 s, before the next enemy is brought down.
    d.runFor(1.5);
    EXPECT_FALSE(d.shown("CardGet"));
    EXPECT_FALSE(d.shown("GoldGet"));
    winThree();
    EXPECT_FALSE(enemy->earnedDrop2 || enemy->earnedFragmentDrop2) << "slot 2 has no chance";
    EXPECT_TRUE(enemy->earnedFragmentDrop3) << "no card chance, a fragment bound of 100";

    const std::vector<GuardianOwn> owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
    ASSERT_EQ(owned.size(), 2u);
    // The new guardian takes position 1 behind the equipped one, with species 0, not equipped and
    // without an ability.
    EXPECT_EQ(owned[1], GuardianOwn(1, 0, false, 0, 0, 0, 0, 0, 0)) << "a plus slime card, grade D";
    EXPECT_EQ(d.sprite("showDrop1"), *guardianPictureName(0, "icon"));
    EXPECT_FALSE(d.shown("soldReward1") || d.shown("fragmentReward1"));
    // The popup leaves no gap for an enemy that dropped nothing: slot 2 gave none, so slot 3's
    // fragment takes the second place and the third stays blank.
    EXPECT_EQ(d.sprite("showDrop2"), *guardianPictureName(1, "icon"));
    EXPECT_TRUE(d.shown("fragmentReward2"));
    const std::vector<FragmentOwn> fragments = SaveSystem::LoadFragment().fragmentOwn;
    ASSERT_EQ(fragments.size(), 2u);
    EXPECT_EQ(fragments[1], FragmentOwn(1, 1, 1, 0)) << "a minus slime fragment after the legend's";
    EXPECT_EQ(d.sprite("showDrop3"), "blankGuardian");
}

TEST_F(BattleEnd, ACardWithNoFreeSlotIsSoldOnThePopup) {
    Settings::setInt("en2_rate", 100);
    PlayerData p = player();
    // The equipped guardian already fills the only slot, so the dropped card cannot be kept.
    p.maxSlot = 1;
    SaveSystem::SavePlayer(p);
    begin();
    winThree();
    EXPECT_TRUE(d.shown("soldReward1"));
    // The sold card adds 500 to the 6 from the slimes and the bonus of 100, which makes 10606.
    EXPECT_EQ(player().gold, 10000 + 6 + 100 + 500);
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn.size(), 1u);
}

TEST_F(BattleEnd, TheRareEncountersCardIsItsOwnSpecies) {
    // A battle with one enemy is fought against slot 3 alone, so the drop is set for en3 and a
    // single fell() ends the fight.
    Settings::setInt("number_enemy", 1);
    Settings::setString("sel_enemy3", "multiNinja");
    Settings::setString("rareGuardian", "multiNinja");
    Settings::setInt("en3_rate", 100);
    begin();
    fell();
    d.runFrames(kWinHandOverFrames);
    const std::vector<GuardianOwn> owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[1].id, 11);
    EXPECT_NE(owned[1].abilityId1, 0) << "a grade A card comes with an ability";
    EXPECT_EQ(d.sprite("showDrop1"), *guardianPictureName(11, "icon"));
}

// [SECTION] The extra-reward video

TEST_F(BattleEnd, AWatchedRewardVideoPaysHalfOnceAndClosesTheOffer) {
    begin();
    winThree();
    const Saves before = saves();
    watch();
    EXPECT_EQ(changed(before, saves()), "guardian.ksv player.ksv");
    // Half of the popup's totals is added: 106 gold gives 53, 16 exp gives 8, and 3 gems give 1,
    // as the half is rounded down.
    EXPECT_EQ(player().gold, 10106 + 53);
    EXPECT_EQ(player().gem, 3 + 1);
    EXPECT_EQ(equippedExp(), 16 + 8);
    // The video adds to the reward of the same win and does not count as another one.
    EXPECT_EQ(player().totalWIN, 1);
    EXPECT_EQ(Settings::getInt("countReward"), 1);
    EXPECT_EQ(d.text("TextReward"), ": 16+8\n: 106+53\n: 3+1");
    EXPECT_EQ(d.sprite("ButtonRewardRevive"), "buttonVideoDisable");

    // A second tap and a reward nobody asked for change nothing.
    const Saves paid = saves();
    // With a new video ready, a refusal can only come from the closed offer and not from an empty
    // network.
    d.test().ads().makeLoaded();
    ASSERT_TRUE(tapVideo());
    d.runFor(kVideoSeconds + 0.05);
    // Called directly, as if the network reported a reward although no video had been asked for.
    calc->AddRewardAfterAds();
    EXPECT_EQ(changed(paid, saves()), "");
    EXPECT_EQ(Settings::getInt("countReward"), 1);
    EXPECT_TRUE(d.logged("BATTLE: a \"BattleReward\" reward arrived with no video asked for; nothing granted"));
}

TEST_F(BattleEnd, TwoTapsWhileTheVideoPlaysPayOnce) {
    begin();
    winThree();
    ASSERT_TRUE(tapVideo());
    d.runFor(0.5);
    ASSERT_TRUE(tapVideo());  // the video is playing: none ready to show
    EXPECT_TRUE(d.shown("PopupAdsNotReady"));
    // Runs past the end of the first video, so its reward has arrived and a second payment would
    // have shown.
    d.runFor(kVideoSeconds);
    EXPECT_EQ(player().gold, 10106 + 53);
    EXPECT_EQ(Settings::getInt("countReward"), 1);
}

// Both offers, the reward after a win and the revive after a loss, go the same paths.
struct Offer {
    // Picks the end to play: winThree() for true, loseByHp() for false.
    bool win;
    const char* category;
    // The Settings key that holds today's number of granted videos for this offer.
    const char* counter;
};
constexpr Offer kOffers[] = {{true, "BattleReward", "countReward"}, {false, "BattleRevive", "countRevive"}};

TEST_F(BattleEnd, NoVideoReadyShowsTheNotReadyPopupAndKeepsTheOffer) {
    for (const Offer& offer : kOffers) {
        SCOPED_TRACE(offer.category);
        d.test().ads().setOutcome(StandInAdNetwork::Outcome::Unavailable);
        begin();
        if (offer.win) winThree();
        else loseByHp();
        const Saves before = saves();
        ASSERT_TRUE(tapVideo());
        EXPECT_TRUE(d.shown("PopupAdsNotReady"));
        EXPECT_EQ(ctrl->adMobEngine->whereCategory, offer.category);
        // Waits longer than a video lasts, so that a late reward would be noticed.
        d.runFor(kVideoSeconds + 1);
        EXPECT_EQ(changed(before, saves()), "");
        EXPECT_EQ(Settings::getInt(offer.counter), 0);
        EXPECT_TRUE(calc->isEligibleButton);
        EXPECT_TRUE(d.shown("PopupResult"));
        ASSERT_TRUE(d.tap("ButtonAdsNotReadyClose"));
        EXPECT_FALSE(d.shown("PopupAdsNotReady"));

        // Once a video loads, the same button grants it.
        d.test().ads().setOutcome(StandInAdNetwork::Outcome::Reward);
        d.test().ads().makeLoaded();
        watch();
        EXPECT_EQ(Settings::getInt(offer.counter), 1);
        Settings::setInt(offer.counter, 0);
    }
}

TEST_F(BattleEnd, AVideoThatFailsOrClosesEarlyGrantsNothing) {
    for (const Offer& offer : kOffers) {
        for (const auto outcome : {StandInAdNetwork::Outcome::FailToShow, StandInAdNetwork::Outcome::CloseEarly}) {
            SCOPED_TRACE(testing::Message() << offer.category << " " << static_cast<int>(outcome));
            d.test().ads().setOutcome(outcome);
            begin();
            if (offer.win) winThree();
            else loseByHp();
            const std::string reward = d.text("TextReward");
            // The rounds share the save files, so the check compares with this snapshot and not
            // with fixed amounts.
            const Saves before = saves();
            watch();
            EXPECT_EQ(changed(before, saves()), "");
            EXPECT_EQ(Settings::getInt(offer.counter), 0);
            EXPECT_TRUE(calc->isEligibleButton) << "the offer stays open";
            EXPECT_TRUE(d.shown("PopupResult"));
            EXPECT_FALSE(calc->isRevive);
            EXPECT_EQ(d.text("TextReward"), reward);
        }
    }
}

TEST_F(BattleEnd, EachOfferIsOpenWhileTodaysCountIsFourOrLess) {
    // The limit is checked before the video: a count of 4 still allows one more, which makes it 5,
    // and at 5 the offer is closed.
    for (const auto& [count, open] : {std::pair{4, true}, std::pair{5, false}}) {
        SCOPED_TRACE(count);
        Settings::setInt("countReward", count);
        Settings::setInt("countRevive", count);
        begin();
        winThree();
        EXPECT_EQ(calc->isEligibleButton, open);
        EXPECT_EQ(d.sprite("ButtonRewardRevive"), open ? "buttonVideoEnable" : "buttonVideoDisable");
        // The same count is tried again with a loss in a new battle. No video was watched after
        // the win, so neither counter has moved.
        begin();
        loseByHp();
        EXPECT_EQ(calc->isEligibleButton, open);
        const Saves before = saves();
        // With the offer closed the tap goes through but grants nothing: the count stays at 5 and
        // the popup stays open.
        watch();
        EXPECT_EQ(Settings::getInt("countRevive"), open ? count + 1 : count);
        EXPECT_EQ(d.shown("PopupResult"), !open) << "the revive closes the popup";
        EXPECT_EQ(changed(before, saves()), "") << "a revive writes no save file";
    }
}

// [SECTION] Revive

// The driver plays a loss, a revive and a win, and checks the save files after each.
TEST_F(BattleEnd, LoseReviveWinPaysEachPartOnceAndFightsOnAgainstTheEnemiesAsTheyStood) {
    begin();
    fell();
    const Saves atStart = saves();
    loseByHp();
    const Saves afterLoss = saves();
    EXPECT_EQ(changed(atStart, afterLoss), "guardian.ksv player.ksv");
    EXPECT_EQ(player().gold, 10002);
    EXPECT_EQ(player().totalLOSE, 1);
    EXPECT_EQ(player().answerTRUE, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(equippedExp(), 2);
    // The HP and countdown of the enemy still standing, noted at the loss, are what the revive has
    // to leave alone.
    const int hpOfSecond = enemy->currentHP;
    const float countdown = enemyTimer->enemyCounter;
    ASSERT_EQ(enemy->enemySeq, 2);

    watch();
    EXPECT_EQ(changed(afterLoss, saves()), "") << "the revive itself pays and writes nothing";
    EXPECT_EQ(Settings::getInt("countRevive"), 1);
    EXPECT_FALSE(d.shown("PopupResult"));
    EXPECT_TRUE(calc->isRevive);
    EXPECT_EQ(summon->currentHp, summon->hp);
    EXPECT_EQ(clock->timeLeft, summon->time);
    EXPECT_FALSE(clock->startCounter) << "the summon plays first";
    d.runFrames(kSummonFrames);
    EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter);
    EXPECT_EQ(enemy->enemySeq, 2);
    EXPECT_EQ(enemy->currentHP, hpOfSecond) << "the enemy fighting keeps its HP";
    // Less is allowed as well as equal, since the countdown may already run again when the summon
    // has ended.
    EXPECT_LE(enemyTimer->enemyCounter, countdown) << "its countdown goes on";

    // Only the second and third enemies are left to fight.
    winThree();
    const Saves afterWin = saves();
    EXPECT_EQ(changed(afterLoss, afterWin), "guardian.ksv player.ksv stage.ksv");
    const PlayerData p = player();
    // The loss paid 2, so the win may add only the other two enemies' 4 and the bonus of 100:
    // 10002 + 104 = 10106. Exp goes the same way, 2 and then 4 + 10.
    EXPECT_EQ(p.gold, 10000 + 3 * 2 + 100) << "each enemy's gold once, the win bonus once";
    EXPECT_EQ(p.gem, 3);
    EXPECT_EQ(p.totalWIN, 1);
    EXPECT_EQ(p.totalLOSE, 1);
    EXPECT_EQ(p.answerTRUE, (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(equippedExp(), 3 * 2 + 10);
    EXPECT_EQ(SaveSystem::LoadStageProgress().stageLevel1, 3);
    EXPECT_EQ(d.text("TextReward"), ": 16\n: 106\n: 3") << "the whole battle's totals";
}

TEST_F(BattleEnd, ASecondLossAfterAReviveOffersNoRevive) {
    begin();
    loseByHp();
    watch();
    // The enemy's countdown stands until the summon has played, so the second loss cannot come
    // before that.
    d.runFrames(kSummonFrames);
    loseByHp();
    // Today's count is only 1, well under the limit, so it is the revive already used in this
    // battle that closes the offer.
    EXPECT_FALSE(calc->isEligibleButton);
    EXPECT_EQ(d.sprite("ButtonRewardRevive"), "buttonVideoDisable");
    const Saves before = saves();
    d.test().ads().makeLoaded();
    ASSERT_TRUE(tapVideo());
    d.runFor(kVideoSeconds + 0.05);
    EXPECT_TRUE(d.shown("PopupResult"));
    EXPECT_EQ(Settings::getInt("countRevive"), 1);
    EXPECT_EQ(changed(before, saves()), "");
    // Both losses go on the record, although they belong to one battle.
    EXPECT_EQ(player().totalLOSE, 2);
}

// Like the first summon's: the exit popup closed during the revive's summon leaves the
// clocks to the summon's end, so no time runs before the guardian stands again.
TEST_F(BattleEnd, TheExitPopupDuringTheRevivesSummonStartsNoClock) {
    begin();
    loseByHp();
    watch();
    // Makes sure that the revive has begun; its summon is still playing when the exit button is
    // tapped.
    ASSERT_FALSE(d.shown("PopupResult"));
    ASSERT_TRUE(d.tap("ButtonExit"));
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    EXPECT_FALSE(clock->startCounter || enemyTimer->startCounter);
    d.runFrames(kSummonFrames);
    EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter);
}

TEST_F(BattleEnd, ATimeUpIsRevivedLikeALoss) {
    begin();
    clock->timeLeft = 0.05f;
    // 0.05 s runs out within three frames, and the popup follows 90 frames after that.
    d.runFrames(3 + kLossPopupFrames);
    EXPECT_EQ(d.text("TextLevelEnd"), "TIME UP..");
    watch();
    EXPECT_FALSE(summon->isTimeout);
    d.runFrames(kSummonFrames);
    EXPECT_TRUE(clock->startCounter);
    // Only a refilled clock can pass this, as 0.05 s at most was left before.
    EXPECT_GT(clock->timeLeft, 1.0f);
}

// [SECTION] Nothing paid twice

TEST_F(BattleEnd, ARewardThatArrivesAfterTheResultButtonChangesNoFile) {
    // The way out lasts two seconds, so a video of one second pays its reward while the battle
    // scene is still loaded.
    d.test().ads().setShowLength(1.0);
    begin();
    winThree();
    ASSERT_TRUE(tapVideo());
    ASSERT_TRUE(d.tap("ButtonResult"));
    // Taken after the tap, because leaving may itself save progress and only the late reward is in
    // question here.
    const Saves leaving = saves();
    d.runFor(1.1);  // the reward arrives during the way out
    EXPECT_EQ(d.sceneName(), "BattleScene");
    EXPECT_EQ(changed(leaving, saves()), "");
    EXPECT_EQ(Settings::getInt("countReward"), 0);
    EXPECT_TRUE(d.logged("the result popup closed; nothing granted"));
}

TEST_F(BattleEnd, ARepeatedReviveRewardRevivesOnce) {
    begin();
    loseByHp();
    watch();
    ASSERT_EQ(Settings::getInt("countRevive"), 1);
    // Called directly, while the first revive's summon is still playing.
    ctrl->reSummonActive();  // the network reports the same reward again
    EXPECT_EQ(Settings::getInt("countRevive"), 1);
    d.runFrames(kSummonFrames);
    EXPECT_TRUE(clock->startCounter);
}

TEST_F(BattleEnd, ASecondTapOnTheResultButtonChangesNoFile) {
    begin();
    winThree();
    ASSERT_TRUE(d.tap("ButtonResult"));
    const Saves first = saves();
    (void)d.tap("ButtonResult");
    // Stays just inside the two seconds before the next scene loads, so only the battle could have
    // written a file.
    d.runFor(1.9);
    EXPECT_EQ(changed(first, saves()), "");
}

}  // namespace
}  // namespace numeria
