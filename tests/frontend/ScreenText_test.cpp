// Every text of every screen and of its main popups reads: it fits its element (no word
// broken across lines), stands out from what is drawn beneath it by a contrast of at
// least 4.5:1, and nothing drawn after it hides any of it. Each scene is played through
// the driver (taps and time) to the state named, then drawn and measured.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/EnemyParts.h"
#include "battle/GuardianParts.h"
#include "city/EncyclopediaTable.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"
#include "save/SaveSystem.h"
#include "support/QuestionOnScreen.h"
#include "support/TapShown.h"

namespace numeria {
namespace {

constexpr double kMinimumContrast = 4.5;

// Who plays: a new game; one who has come a long way (gold, gems, wins, a collection,
// every species' encyclopedia bonus still to take); one with that collection but little
// gold, or with every slot taken; one who has spent everything, free draws included; one
// with a guardian of two abilities and a reset ticket; one of grade A (the academy's
// longest texts); one with no energy left; one about to fight a plain battle, or one
// against the enemy of the longest name, or a legend (the longest guardian name) against
// legends, or one with the guardian of the longest name, or of the longest skill's, whose
// gauge fills against slimes.
enum class Player { New, Rich, Collector, Crowded, Spent, Trainer, Senior, Tired, Fighter, DragonFighter, Legend,
                    ThundronFighter, RobotFighter };

struct Step {
    const char* tap;
    double wait = 1;  // seconds run after the tap
};

struct ScreenState {
    const char* name;
    const char* scene;
    const char* shows;  // the page or popup the state is about, shown once played ("": the scene itself)
    Player player;
    std::vector<Step> steps;
    void (*play)(Driver&) = nullptr;  // after the steps: a battle fought to its end
    bool videoReady = true;           // whether the ad network has a video to show
};

void PrintTo(const ScreenState& s, std::ostream* os) { *os << s.name; }

void savePlayer(int wins, int gold, int gem, int energy, int maxSlot = 48, const char* grade = nullptr) {
    PlayerData p = SaveSystem::LoadPlayer();
    p.totalWIN = wins;
    if (grade) p.grade = grade;
    p.gold = gold;
    p.gem = gem;
    p.energy = energy;
    p.maxSlot = maxSlot;
    SaveSystem::SavePlayer(p);
}

// The starter equipped, then thirteen more species, a few levels apart.
void ownFourteen() {
    std::vector<GuardianOwn> owned{GuardianOwn(0, 42, true, 0, 0, 0, 0, 0, 0)};
    for (int species = 0; owned.size() < 14; ++species)
        if (species != 42) owned.emplace_back(static_cast<int>(owned.size()), species, false, species * 7, 0, 0, 0, 0, 0);
    SaveSystem::SaveGuardian(static_cast<int>(owned.size()), owned);
}

void prepare(Player player) {
    switch (player) {
        case Player::New: return;
        case Player::Rich: {
            savePlayer(50, 1000000, 1000000, 20), ownFourteen();
            std::vector<GuardianRecord> seen;
            for (int species = 0; species < 200; ++species) seen.emplace_back(species, 1, false);
            SaveSystem::SaveGuardianRecord(seen);
            return;
        }
        case Player::Collector: savePlayer(50, 1000, 0, 20), ownFourteen(); return;
        case Player::Crowded: savePlayer(50, 1000000, 1000000, 20, 14), ownFourteen(); return;
        case Player::Spent: {
            savePlayer(0, 500, 0, 20);
            const std::string later = Clock::toText(Clock::addDays(Clock::now(), 3));
            Settings::setString("nextN", later);
            Settings::setString("nextR", later);
            return;
        }
        case Player::Trainer: {
            // Species 4 (grade B) with its two abilities.
            const std::vector<GuardianOwn> owned{GuardianOwn(0, 4, true, 0, 23, 24, 0, 0, 0)};
            SaveSystem::SaveGuardian(1, owned);
            GameData g = SaveSystem::LoadGameProgress();
            g.item1 = 1;
            SaveSystem::SaveGameProgress(g);
            return;
        }
        case Player::Senior: savePlayer(500, 10000, 0, 20, 48, "A"); return;
        case Player::Tired: savePlayer(0, 10000, 0, 0); return;
        case Player::Fighter:
        case Player::DragonFighter:
        case Player::Legend:
        case Player::ThundronFighter:
        case Player::RobotFighter: {
            // Past the story's tutorials, on a plain quest battle of three plus slimes; the
            // legend player's guardian and enemies have the longest names there are.
            const bool legend = player == Player::Legend;
            if (legend) SaveSystem::SaveGuardian(1, {GuardianOwn(0, 13, true, 0, 0, 0, 0, 0, 0)});  // Legend Divide Thundron
            SaveSystem::ChangeGameProgress(5, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            Settings::setInt("sel_rateplus", 100);
            for (const char* key : {"sel_rateminus", "sel_ratemultiply", "sel_ratedivide"}) Settings::setInt(key, 0);
            Settings::setString("sel_difficulty", "Easy");
            for (const char* key : {"sel_enemy1", "sel_enemy2", "sel_enemy3"})
                Settings::setString(key, legend ? "legendMultiDragon" : "plusSlime");  // Legend Multiply Dragon
            Settings::setString("cur_scene", "battle");
            Settings::setString("sel_stage", "Grassland");
            Settings::setInt("sel_level", 1);
            Settings::setInt("number_enemy", 3);
            if (player == Player::DragonFighter) Settings::setString("sel_enemy1", "legendMultiDragon");
            // Legend Divide Thundron; Plus Big Robot with its "Super Power Reprogram".
            if (player == Player::ThundronFighter) SaveSystem::SaveGuardian(1, {GuardianOwn(0, 13, true, 0, 0, 0, 0, 0, 0)});
            if (player == Player::RobotFighter) SaveSystem::SaveGuardian(1, {GuardianOwn(0, 129, true, 0, 0, 0, 0, 0, 0)});
            return;
        }
    }
}

// Types the right answer to every question the band shows until the result popup
// stands, as a player would.
void winTheBattle(Driver& d) {
    for (int i = 0; i < 300 && !d.shown("PopupResult"); ++i) {
        const std::optional<int> right = d.text("QuestionBand/Operation").empty() ? std::nullopt : rightAnswerOnScreen(d);
        if (!right || !d.text("QuestionBand/Answer").empty()) {
            d.runFor(0.1);
            continue;
        }
        const Result typed = typeAnswer(d, *right);
        ASSERT_TRUE(typed) << typed.error;
        tapShown(d, "AnswerPad/ButtonOK");
        d.runFor(1.0);
    }
    d.runFor(2);
    ASSERT_EQ(d.text("TextLevelEnd"), "BATTLE WIN!");
}

// Answers nothing: the enemies' blows or the clock end it.
void loseTheBattle(Driver& d) {
    for (int s = 0; s < 600 && !d.shown("PopupResult"); ++s) d.runFor(1);
    d.runFor(2);
    ASSERT_TRUE(d.shown("PopupResult"));
    ASSERT_NE(d.text("TextLevelEnd"), "BATTLE WIN!");
}

// After the loss, the revive's video is asked for while none is ready.
void loseWithNoVideo(Driver& d) {
    loseTheBattle(d);
    if (::testing::Test::HasFatalFailure()) return;
    tapShown(d, "ButtonRewardRevive");
    d.runFor(1);
    ASSERT_TRUE(d.shown("PopupAdsNotReady"));
}

// An enemy's blow, a special hit and a heal landing together: the guardian's three
// number boxes all show at once.
void hitAndHealTheGuardian(Driver& d) {
    Scene& scene = *d.engine().scene();
    auto* blow = scene.findObjectOfType<DamageReceivedBox>();
    auto* special = scene.findObjectOfType<DamageReceivedBoxSp>();
    auto* heal = scene.findObjectOfType<HealBoxGuardian>();
    ASSERT_TRUE(blow && special && heal);
    blow->show();
    special->show();
    heal->show(9);
    scene.find("DamageReceived")->txt().value = "55";
    scene.find("DamageReceivedSP")->txt().value = "120";
}

class ScreenText : public ::testing::TestWithParam<ScreenState> {};

TEST_P(ScreenText, EveryTextFitsReadsAndShowsWhole) {
    const ScreenState& state = GetParam();
    Driver driver;
    prepare(state.player);
    if (!state.videoReady) driver.test().ads().setOutcome(StandInAdNetwork::Outcome::Unavailable);
    ASSERT_TRUE(driver.load(state.scene));
    driver.runFor(2);  // past the opening transition
    for (const Step& step : state.steps) {
        ASSERT_TRUE(driver.tap(step.tap)) << step.tap;
        driver.runFor(step.wait);
    }
    if (state.play) {
        state.play(driver);
        if (::testing::Test::HasFatalFailure()) return;
    }
    if (*state.shows) {
        ASSERT_TRUE(driver.shown(state.shows)) << "the play did not reach " << state.shows;
    }
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    SceneRenderer renderer(canvas.renderer());
    if (!renderer.hasFonts()) GTEST_SKIP() << "no DejaVu font installed";
    renderer.useSoftwareTarget(canvas.surface());
    renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);  // fills the caches
    std::vector<TextReport> reports;
    renderer.auditTexts(&reports);
    renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
    EXPECT_FALSE(reports.empty());
    for (const TextReport& r : reports) {
        const std::string what = r.element + " \"" + r.text + "\"";
        EXPECT_GE(r.contrast, kMinimumContrast) << what << " is hard to read on what is beneath it";
        EXPECT_FALSE(r.overflows) << what << " runs out of its element";
        EXPECT_FALSE(r.splitsAWord) << what << " breaks inside a word";
        // The scene under a popup's dim is hidden on purpose; everything else shows whole.
        if (r.beneath.empty()) {
            std::string covers;
            for (const std::string& c : r.coveredBy) covers += (covers.empty() ? "" : ", ") + c;
            EXPECT_TRUE(r.coveredBy.empty()) << what << " is partly hidden by " << covers;
        }
    }
}

using P = Player;

// The encyclopedia opened, turned to `page` and one of its slots looked at.
std::vector<Step> encyclopediaPage(int page, const char* slot) {
    std::vector<Step> steps{{"ButtonEncyclopedia"}};
    for (int turn = 1; turn < page; ++turn) steps.push_back({"ArrowRight", 0.2});
    steps.push_back({slot});
    return steps;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenText, ::testing::Values(
    ScreenState{"Logo",                "LogoStoryScene", "",                       P::New,       {}},
    ScreenState{"Cover",               "CoverScene",     "",                       P::New,       {}},
    ScreenState{"City",                "CityScene",      "",                       P::New,       {}},
    ScreenState{"CityEncyclopedia",    "CityScene",      "popUpEncyclopedia",      P::Rich,      {{"ButtonEncyclopedia"}}},
    // The longest species name ("Legend Divide Thundron"), on its card and beside it.
    ScreenState{"CityEncyclopediaLongName", "CityScene", "popUpEncyclopedia",      P::Rich,      encyclopediaPage(30, "ShowEncyclopediaSlot1")},
    ScreenState{"CityGemBonus",        "CityScene",      "popupReceiveGem",        P::Rich,      {{"ButtonEncyclopedia"}, {"ShowEncyclopediaGemButton"}}},
    ScreenState{"Home",                "HomeScene",      "",                       P::New,       {}},
    ScreenState{"HomeGuardians",       "HomeScene",      "boxEquip",               P::New,       {{"MenuEquip"}}},
    ScreenState{"HomeCollection",      "HomeScene",      "DetailPanel",            P::Rich,      {{"MenuEquip"}, {"SlotSelect2"}}},
    ScreenState{"HomeDetail",          "HomeScene",      "boxEquipAbility",        P::Rich,      {{"MenuEquip"}, {"SlotSelect2"}, {"ButtonDetail"}}},
    ScreenState{"HomeResetConfirm",    "HomeScene",      "boxPopupConfirmReset",   P::Trainer,   {{"MenuEquip"}, {"ButtonDetail"}, {"ShowResetButton"}}},
    ScreenState{"HomeResetDone",       "HomeScene",      "PopupResetSuccess",      P::Trainer,   {{"MenuEquip"}, {"ButtonDetail"}, {"ShowResetButton"},
                                                                                                  {"ButtonYesReset"}}},
    ScreenState{"HomeSell",            "HomeScene",      "boxPopupConfirmation",   P::Rich,      {{"MenuEquip"}, {"SlotSelect2"}, {"ButtonSell"}}},
    ScreenState{"HomeSellRefused",     "HomeScene",      "boxPopupRestrictEquip",  P::New,       {{"MenuEquip"}, {"ButtonSell"}}},
    ScreenState{"HomeEnhance",         "HomeScene",      "boxEnhance",             P::New,       {{"MenuEnhance"}}},
    ScreenState{"HomeEnhancePick",     "HomeScene",      "boxPopupSelectEnhance",  P::Rich,      {{"MenuEnhance"}, {"EnhanceSlot2"}}},
    ScreenState{"HomeEnhancePicked",   "HomeScene",      "dropGuardianOffer2",     P::Rich,      {{"MenuEnhance"}, {"EnhanceSlot1"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"EnhanceSlot2"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"EnhanceSlot3"}, {"ButtonYesSelectEnhance"}}},
    ScreenState{"HomeEnhanceNoGold",   "HomeScene",      "PopupOffer",             P::Collector, {{"MenuEnhance"}, {"EnhanceSlot1"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"EnhanceSlot2"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"EnhanceSlot3"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"ShowEnhanceButton"}}},
    ScreenState{"HomeEnhanceSuccess",  "HomeScene",      "PopupSuccess",           P::Rich,      {{"MenuEnhance"}, {"EnhanceSlot1"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"EnhanceSlot2"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"EnhanceSlot3"}, {"ButtonYesSelectEnhance"},
                                                                                                  {"ShowEnhanceButton", 3}}},
    ScreenState{"Map",                 "MapScene",       "",                       P::New,       {}},
    ScreenState{"MapStagePopup",       "MapScene",       "stagePopup",             P::New,       {{"flagStage1_grassland"}}},
    ScreenState{"MapSlotsFull",        "MapScene",       "PopupWarningLimitSlot",  P::Crowded,   {{"flagStage1_grassland"}}},
    ScreenState{"MapNotEnoughEnergy",  "MapScene",       "PopupOffer",             P::Tired,     {{"flagStage1_grassland"}, {"buttonBattle"}}},
    ScreenState{"MapTips",             "MapScene",       "tipsScreenCity",         P::New,       {{"BackToCity", 0.2}}},
    ScreenState{"Shop",                "ShopScene",      "showMainMenu",           P::New,       {}},
    ScreenState{"ShopCardStore",       "ShopScene",      "showCardStore",          P::New,       {{"ButtonCardStore"}}},
    ScreenState{"ShopConfirm",         "ShopScene",      "boxPopupConfirmation",   P::Rich,      {{"ButtonCardStore"}, {"ShopSlot2"}}},
    ScreenState{"ShopSlotsFull",       "ShopScene",      "PopupLimitSlot",         P::Crowded,   {{"ButtonCardStore"}, {"ShopSlot2"}}},
    ScreenState{"ShopNotEnough",       "ShopScene",      "PopupOffer",             P::New,       {{"ButtonCardStore"}, {"ShopSlot1"}}},
    ScreenState{"Summon",              "SummonScene",    "SummonMenu",             P::New,       {}},
    ScreenState{"SummonDraw",          "SummonScene",    "bgSummonProcess",        P::New,       {{"buttonNormalSummon", 6}}},
    ScreenState{"SummonResult",        "SummonScene",    "bgSummonGrade",          P::New,       {{"buttonNormalSummon", 6}, {"drawSummonButton", 6}}},
    ScreenState{"SummonNotEnough",     "SummonScene",    "PopupOffer",             P::Spent,     {{"buttonNormalSummon"}}},
    ScreenState{"SummonSlotsFull",     "SummonScene",    "PopupLimitSlot",         P::Crowded,   {{"buttonRareSummon"}}},
    ScreenState{"SummonDrawRates",     "SummonScene",    "PopupDrawDetail",        P::New,       {{"buttonDrawDetail"}}},
    ScreenState{"SummonFragments",     "SummonScene",    "ScreenFragmentSummon",   P::New,       {{"buttonFragments"}}},
    ScreenState{"Dialog",              "DialogScene",    "",                       P::New,       {}},
    ScreenState{"DialogTalk",          "DialogScene",    "DialogBox",              P::New,       {{"DialogBox", 2}, {"DialogBox", 2}, {"DialogBox", 2},
                                                                                                  {"DialogBox", 2}, {"DialogBox", 2}, {"DialogBox", 2}}},
    ScreenState{"Academy",             "AcademyScene",   "ExamPanel",              P::New,       {}},
    ScreenState{"AcademyGradeA",       "AcademyScene",   "ExamPanel",              P::Senior,    {}},
    ScreenState{"AcademyExamConfirm",  "AcademyScene",   "confirmationPopup",      P::Rich,      {{"buttonStartExam"}}},
    ScreenState{"AcademyFreeMatch",    "AcademyScene",   "confirmationPopup",      P::New,       {{"buttonStartMatch"}}},
    ScreenState{"AcademyNoEnergy",     "AcademyScene",   "PopupOffer",             P::Tired,     {{"buttonStartMatch"}}},
    ScreenState{"AcademyNoVideo",      "AcademyScene",   "PopupAdsNotReady",       P::New,       {{"buttonStartMatchAds"}}, nullptr, false},
    ScreenState{"AcademyTraining",     "AcademyScene",   "PopupCustomTraining",    P::New,       {{"buttonCustomTraining"}}},
    ScreenState{"Battle",              "BattleScene",    "InitiateScreen",         P::New,       {}},
    ScreenState{"BattleFight",         "BattleScene",    "",                       P::Fighter,   {{"ButtonStartSummon", 4}}},
    ScreenState{"BattleLongName",      "BattleScene",    "",                       P::DragonFighter, {{"ButtonStartSummon", 4}}},
    ScreenState{"BattleSkillReady",    "BattleScene",    "ButtonUseSkill",         P::ThundronFighter, {{"ButtonStartSummon", 40}}},
    ScreenState{"BattleLongSkill",     "BattleScene",    "ButtonUseSkill",         P::RobotFighter, {{"ButtonStartSummon", 40}}},
    ScreenState{"BattleHitAndHeal",    "BattleScene",    "HealBoxGuardian",        P::Fighter,   {{"ButtonStartSummon", 4}}, hitAndHealTheGuardian},
    ScreenState{"BattleLongNames",     "BattleScene",    "",                       P::Legend,    {{"ButtonStartSummon", 4}}},
    ScreenState{"HomeDetailLongName",  "HomeScene",      "",                       P::Legend,    {{"MenuEquip"}}},
    ScreenState{"BattleExitPopup",     "BattleScene",    "PopupExit",              P::Fighter,   {{"ButtonStartSummon", 4}, {"ButtonExit"}}},
    ScreenState{"BattleWin",           "BattleScene",    "BoxLevelup",             P::Fighter,   {{"ButtonStartSummon", 4}}, winTheBattle},
    ScreenState{"BattleLose",          "BattleScene",    "PopupResult",            P::Fighter,   {{"ButtonStartSummon", 4}}, loseTheBattle},
    ScreenState{"BattleLoseNoVideo",   "BattleScene",    "PopupAdsNotReady",       P::Fighter,   {{"ButtonStartSummon", 4}}, loseWithNoVideo, false}),
    [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

// The encyclopedia shows one species, so one grade, at a time: every grade's skill
// colour reads on its plate.
TEST(ScreenColours, EveryGradesSkillReadsOnItsPlate) {
    for (const char* grade : {"D", "C", "B", "A", "S"}) {
        const EncyclopediaGrade* row = encyclopediaGrade(grade);
        ASSERT_NE(row, nullptr) << grade;
        EXPECT_GE(contrastRatio(row->skillColour, row->skillPlate), kMinimumContrast) << grade;
    }
}

}  // namespace
}  // namespace numeria
