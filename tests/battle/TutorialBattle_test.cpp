// The two tutorial battles through the driver: Prof. Integral's lines typed one
// character a frame, taps refused while a line types, the overlays and arrows of each
// step, the basic tutorial's last tap that lets the fight begin, the skill tutorial's
// gate on the skill button; and a new game played from the opening dialog through both
// tutorial battles to their results, the second through its skill, with the lent
// guardian given and taken back.
#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/TutorialBattle.h"
#include "battle/TutorialBattleScript.h"
#include "story/DialogEngine.h"

namespace numeria {
namespace {

// The guide's lines, as the player reads them.
const std::vector<std::string> kBasicLines = {
    "You will battle using your equiped Numerion.",
    "Every Guardian have their strong and weakness:\nPlus (+)\nMinus (-)\nMultiply (×)\nDivide (÷)",
    "When the question have same symbol with Guardian's strong type, then it give more damage.",
    "For example, we have addition (+) question, and your Guardian strong type also plus (+).",
    "If you answer correctly, it will give more damage / CRITICAL ATTACK.",
    "However, if the question have same symbol with Guardian's weak type, then it give less damage.",
    "If your answer is wrong, then your Guardian will not attack.",
    "You will face next enemy, when enemy's HP goes to 0.",
    "But, if  your Guardian HP goes to 0, then you lose the battle.",
    "Also, each Guardian have their time limit.",
    "If your Guardian time goes to 0, you lose the battle.",
    "Oh, 1 important things!",
    "Every Guardian that you control have special skill.",
    "When their SP is full, you can use their skill.",
    "Every Numerion species have their unique skill, like attack, heal, give battle effect.",
    "Ok, that's the basic of math battle.",
    "Let's defeat 3 slime for this training.",
    "Answer the math question by click on the number button, then click \"OK Execute\".",
};
const std::vector<std::string> kSkillLines = {
    "Guardian skill have 2 main type: \"Direct\" and \"Effect\"",
    "\"Direct\" type will give effect directly when activated.",
    "While \"Effect\" type will give the battle effect as long they activated.",
    "Look's like your SP is full..",
    "Emperon have special \"Effect\" skill.",
    "Which change the battle question into \"0\" or \"1\" number.",
    "It's also give \"Direct\" attack after effect ends.",
    "Let's try it.\nClick on Skill button.",
};

// Characters, not bytes: "×" and "÷" are one each, as is a line break.
int characters(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

class TutorialBattle : public BattleFixture {
protected:
    ShowTutorialBattleEvent* guide = nullptr;

    void openAt(int p) {
        handOver(100, 0, 0, 0, "Easy");
        progress(p);
        open();
        guide = d.engine().scene()->findObjectOfType<ShowTutorialBattleEvent>();
        ASSERT_NE(guide, nullptr);
    }
    // The start button and the summon; the panel shows at its end.
    void startToPanel() {
        start({1, 3, 4});
        d.runFrames(kSummonFrames);
        ASSERT_TRUE(d.shown("ShowTutorial"));
    }
    // Taps the panel and watches the line type: one more character each frame, the
    // first in the tap's frame; a tap in its last frame is refused. On return the line
    // stands whole and the next tap is taken.
    void tapAndWatch(const std::string& line) {
        const int seq = guide->chatSeq;
        ASSERT_TRUE(d.tap("TutorialPanel"));
        EXPECT_EQ(guide->chatSeq, seq + 1);
        const int n = characters(line);
        for (int typed = 1; typed < n; ++typed) {
            ASSERT_TRUE(guide->isType);
            ASSERT_EQ(characters(d.text("TutorialCharText")), typed);
            d.step();
        }
        EXPECT_EQ(d.text("TutorialCharText"), line);
        ASSERT_TRUE(d.tap("TutorialPanel")) << "a tap while the last character types";
        EXPECT_EQ(guide->chatSeq, seq + 1) << "is refused";
        EXPECT_FALSE(guide->isType);
        EXPECT_EQ(guide->chartext, line);
    }
    bool upper(const char* flag) { return d.flag("TutorialBlack", flag); }
    bool lower(const char* flag) { return d.flag("TutorialBlackDown", flag); }
};

TEST_F(TutorialBattle, TheGuideOpensWithItsFirstLineAndShowsOnlyAfterTheSummonAtProgressZeroAndOne) {
    struct Case {
        int progress;
        const char* opening;
    };
    for (const Case& c : {Case{0, "Ok, Let me explain basic of Math Battle.."},
                          Case{1, "Ok, Let me explain bit detail of battle mechanic."}}) {
        SCOPED_TRACE(c.progress);
        openAt(c.progress);
        EXPECT_EQ(d.text("TutorialCharName"), "Prof. Integral");
        EXPECT_EQ(d.text("TutorialCharText"), c.opening) << "shown whole, not typed";
        EXPECT_FALSE(guide->isType);
        EXPECT_EQ(guide->chatSeq, 1);
        start({1, 3, 4});
        d.runFrames(kSummonFrames - 1);
        EXPECT_FALSE(d.shown("ShowTutorial"));
        d.step();
        EXPECT_TRUE(d.shown("ShowTutorial"));
        for (const char* arrow : {"ArrowStrongWeak", "ArrowHP", "ArrowSP", "ArrowTime", "ArrowQuestion", "ArrowSkill"})
            EXPECT_FALSE(d.shown(arrow)) << arrow;
        EXPECT_TRUE(d.shown("DimHeader") && d.shown("DimPad")) << "the screen is dimmed";
    }
}

TEST_F(TutorialBattle, AtProgressTwoThePanelNeverShowsAndTapsOnlyCount) {
    openAt(2);
    start({1, 3, 4});
    d.runFrames(kSummonFrames + 60);
    EXPECT_FALSE(d.shown("ShowTutorial"));
    EXPECT_TRUE(clock->startCounter);
    const std::string text = d.text("TutorialCharText");
    for (int i = 0; i < 3; ++i) guide->changeChat();
    EXPECT_EQ(guide->chatSeq, 4);
    EXPECT_FALSE(guide->isType);
    EXPECT_EQ(d.text("TutorialCharText"), text);
}

TEST_F(TutorialBattle, TheBasicTutorialTypesItsEighteenLinesAndItsNineteenthTapStartsTheFight) {
    openAt(0);
    startToPanel();
    for (std::size_t i = 0; i < kBasicLines.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        SCOPED_TRACE(step);
        tapAndWatch(kBasicLines[i]);
        EXPECT_FALSE(clock->startCounter) << "the fight waits for the guide";
        EXPECT_TRUE(d.shown("ShowTutorial"));
        // The screen as each step leaves it.
        const bool bar = (step >= 2 && step <= 6) || (step >= 9 && step <= 11) || step == 14;
        EXPECT_EQ(upper("isShowBar"), bar);
        EXPECT_EQ(upper("isShowController"), step >= 3 && step <= 6);
        EXPECT_EQ(lower("isShowQuestion"), step >= 3 && step <= 6);
        EXPECT_EQ(d.shown("DimHeader"), !bar) << "the bar's dimming stands aside while lifted";
        EXPECT_EQ(d.shown("ArrowStrongWeak"), step >= 2 && step <= 6);
        EXPECT_EQ(d.shown("ArrowQuestion"), step >= 3 && step <= 6);
        EXPECT_EQ(d.shown("ArrowHP"), step == 9);
        EXPECT_EQ(d.shown("ArrowTime"), step == 10 || step == 11);
        EXPECT_EQ(d.shown("ArrowSP"), step == 14);
        EXPECT_FALSE(upper("isShowSkill") || d.shown("ArrowSkill"));
    }
    EXPECT_TRUE(played("soundTyping"));
    ASSERT_TRUE(d.tap("TutorialPanel"));  // step 19
    EXPECT_FALSE(d.shown("ShowTutorial"));
    EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter && sp->startCounter);
    EXPECT_FALSE(calc->isAttack) << "answers can be sent";
    EXPECT_EQ(guide->chatSeq, 20);
    guide->changeChat();  // past the script
    EXPECT_EQ(guide->chatSeq, 21);
    EXPECT_FALSE(guide->isType);
}

TEST_F(TutorialBattle, TheSkillTutorialOpensTheSkillButtonFromTheTapOnItsLastLine) {
    openAt(1);
    startToPanel();
    EXPECT_TRUE(d.shown("SpMeter")) << "the gauge is full from the start";
    for (std::size_t i = 0; i + 1 < kSkillLines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        tapAndWatch(kSkillLines[i]);
        EXPECT_FALSE(guide->isSkillAllowed());
        EXPECT_FALSE(upper("isShowSkill") || lower("isShowSkill") || d.shown("ArrowSkill"));
    }
    ASSERT_TRUE(d.tap("TutorialPanel"));  // step 8
    EXPECT_TRUE(guide->isType) << "its line is still typing";
    EXPECT_EQ(d.text("TutorialCharText"), "L");
    EXPECT_TRUE(guide->isSkillAllowed());
    EXPECT_TRUE(upper("isShowSkill") && lower("isShowSkill") && d.shown("ArrowSkill"));
    EXPECT_FALSE(d.shown("DimSkill"));
    d.runFrames(characters(kSkillLines.back()));
    EXPECT_EQ(d.text("TutorialCharText"), kSkillLines.back());
    ASSERT_TRUE(d.tap("TutorialPanel"));
    EXPECT_EQ(guide->chatSeq, 10) << "further taps only count";
    EXPECT_TRUE(d.shown("ShowTutorial")) << "no tap starts the fight: the skill button does";
    EXPECT_FALSE(clock->startCounter);
}

// An element's rectangle on the canvas, edges in canvas pixels.
struct Box {
    float left, bottom, right, top;
    bool holds(float x, float y) const { return x > left && x < right && y > bottom && y < top; }
};

Box boxOf(const Element& e) {
    const Vec3 at = e.worldPosition(), scale = e.worldScale();
    const float halfWidth = e.size.x * scale.x / 2, halfHeight = e.size.y * scale.y / 2;
    return {at.x - halfWidth, at.y - halfHeight, at.x + halfWidth, at.y + halfHeight};
}

// The dim layer as each step leaves it lights exactly the panels that step shows: no
// bright margin beside a panel, no dim strip across one. The panels are read from the
// scene, so the test follows the layout.
TEST_F(TutorialBattle, TheDimLayerLightsExactlyThePanelsEachStepShows) {
    for (const int p : {0, 1}) {
        SCOPED_TRACE(p == 0 ? "basic tutorial" : "skill tutorial");
        openAt(p);
        startToPanel();
        const Box header = boxOf(*d.find("HeaderBand")), info = boxOf(*d.find("GuardianInfo")),
                  bars = boxOf(*d.find("GuardianBars")), question = boxOf(*d.find("QuestionBand")),
                  skill = boxOf(*d.find("ButtonUseSkill"));
        const Box field{info.right, info.bottom, bars.left, info.top};  // the guardian between its panels
        std::vector<const Element*> pieces;
        for (const char* overlay : {"TutorialBlack", "TutorialBlackDown"})
            for (const auto& piece : d.find(overlay)->children()) pieces.push_back(piece.get());

        const std::size_t steps = (p == 0 ? kBasicLines : kSkillLines).size();
        for (std::size_t step = 0; step <= steps; ++step) {
            SCOPED_TRACE(step);
            std::vector<Box> shows;
            if (upper("isShowBar")) shows.insert(shows.end(), {header, info, bars});
            if (upper("isShowController")) shows.push_back(field);
            if (lower("isShowQuestion")) shows.push_back(question);
            if (upper("isShowSkill")) shows.push_back(skill);
            std::vector<Box> dimmed;
            for (const Element* piece : pieces)
                if (piece->isShown()) dimmed.push_back(boxOf(*piece));
            // Every second pixel's centre: the layout's edges all stand on even pixels.
            int wrong = 0;
            std::string first;
            for (float y = 1; y < 1280; y += 2) {
                for (float x = 1; x < 720; x += 2) {
                    auto inAny = [&](const std::vector<Box>& boxes) {
                        return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.holds(x, y); });
                    };
                    const bool lit = !inAny(dimmed), shown = inAny(shows);
                    if (lit == shown) continue;
                    if (wrong++ == 0)
                        first = "(" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ") is " +
                                (lit ? "lit outside the panels shown" : "dimmed on a panel shown");
                }
            }
            EXPECT_EQ(wrong, 0) << first;
            if (step == steps) break;
            ASSERT_TRUE(d.tap("TutorialPanel"));
            for (int frame = 0; frame < 200 && guide->isType; ++frame) d.step();
        }
    }
}

TEST(TutorialBattleScript, StepsRunInOrderAndEachScriptEndsWhereTheFightIsHandedOn) {
    ASSERT_EQ(tutorialScripts().size(), 2u);
    for (const TutorialScript& script : tutorialScripts()) {
        SCOPED_TRACE(script.progress);
        EXPECT_EQ(tutorialScriptFor(script.progress), &script);
        for (std::size_t i = 0; i < script.steps.size(); ++i) EXPECT_EQ(script.steps[i].step, static_cast<int>(i) + 1);
        int fightStarts = 0;
        for (const TutorialStep& step : script.steps)
            for (const TutorialChange change : step.changes) fightStarts += change == TutorialChange::StartFight;
        EXPECT_EQ(fightStarts, script.progress == 0 ? 1 : 0) << "the skill tutorial leaves it to the skill button";
    }
    EXPECT_EQ(tutorialScriptFor(0)->steps.back().changes[0], TutorialChange::StartFight);
    EXPECT_EQ(tutorialScriptFor(1)->steps.size() + 1, static_cast<std::size_t>(kTutorialSkillStep));
    EXPECT_EQ(tutorialScriptFor(2), nullptr);
}

// [SECTION] A new game through the driver

class NewGameTutorials : public ::testing::Test {
protected:
    Driver d;

    bool reach(const std::string& scene, double seconds = 5) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && d.sceneName() != scene; ++f) d.step();
        return d.sceneName() == scene;
    }
    // The dialog's event, one tap a step, to its exit.
    void tell() {
        d.runFor(1.0);
        DialogEngine* dialog = d.engine().scene()->findObjectOfType<DialogEngine>();
        ASSERT_NE(dialog, nullptr);
        for (int f = 0; f < 60 * 600 && dialog->isEnableClick; ++f) {
            if (dialog->isWaitingForTap()) {
                ASSERT_TRUE(d.tap("DialogBox"));
            } else {
                d.step();
            }
        }
    }
    ShowTutorialBattleEvent* guide() { return d.engine().scene()->findObjectOfType<ShowTutorialBattleEvent>(); }
    CounterTime* clockNow() { return d.engine().scene()->findObjectOfType<CounterTime>(); }
    // The guide's taps, each once its line has typed.
    void tapThrough(int taps) {
        for (int i = 0; i < taps; ++i) {
            for (int f = 0; f < 300 && guide()->isType; ++f) d.step();
            ASSERT_TRUE(d.tap("TutorialPanel"));
        }
    }
};

TEST_F(NewGameTutorials, BothTutorialBattlesArePlayedFromTheStartButtonToTheirResults) {
    ASSERT_TRUE(d.load("DialogScene"));
    tell();
    ASSERT_TRUE(reach("BattleScene"));
    d.runFor(1.0);
    ASSERT_TRUE(d.press("PressStartBattle"));
    d.runFor(3.3);
    ASSERT_TRUE(d.shown("ShowTutorial"));
    EXPECT_EQ(d.text("TutorialCharText"), "Ok, Let me explain basic of Math Battle..");
    tapThrough(18);
    EXPECT_TRUE(d.shown("ShowTutorial"));
    tapThrough(1);
    EXPECT_FALSE(d.shown("ShowTutorial"));

    // Three slimes, beaten with right answers ("w" answers right as a critical hit).
    for (int i = 0; i < 200 && !d.shown("PopupResult"); ++i) {
        d.key("w");
        d.runFor(0.2);
    }
    d.runFor(1.0);
    ASSERT_TRUE(d.shown("PopupResult"));
    EXPECT_EQ(d.text("TextLevelEnd"), "BATTLE WIN!");
    ASSERT_TRUE(d.tap("ButtonResult"));
    ASSERT_TRUE(reach("DialogScene"));
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 1);

    // The second: the dragon lent for it, the skill tutorial up to the skill button.
    tell();
    ASSERT_TRUE(reach("BattleScene"));
    GuardianData owned = SaveSystem::LoadGuardianPlayer();
    ASSERT_EQ(owned.guardiansOwn.size(), 2u);
    EXPECT_EQ(owned.guardiansOwn[1].id, 16) << "Legend Binary Emperon";
    EXPECT_TRUE(owned.guardiansOwn[1].isEquip);
    d.runFor(1.0);
    ASSERT_TRUE(d.press("PressStartBattle"));
    d.runFor(3.3);
    ASSERT_TRUE(d.shown("ShowTutorial"));
    EXPECT_EQ(d.text("TutorialCharText"), "Ok, Let me explain bit detail of battle mechanic.");
    EXPECT_EQ(d.text("MainEnemyHP"), "????");
    tapThrough(7);
    EXPECT_FALSE(guide()->isSkillAllowed());
    ASSERT_TRUE(d.shown("ButtonUseSkill")) << "the gauge stands full from the start";
    ASSERT_TRUE(d.tap("ButtonUseSkill"));
    EXPECT_TRUE(d.shown("ShowTutorial")) << "the skill button waits for the guide's last line";
    EXPECT_FALSE(clockNow()->startCounter);
    tapThrough(1);
    EXPECT_TRUE(guide()->isSkillAllowed());
    EXPECT_TRUE(guide()->isType) << "the last line is still typing";
    EXPECT_TRUE(d.shown("ArrowSkill"));

    // The skill button lets the fight begin with the dragon's skill, whose finishing
    // hit fells the enemy no answer can beat.
    ASSERT_TRUE(d.tap("ButtonUseSkill"));
    EXPECT_FALSE(d.shown("ShowTutorial"));
    EXPECT_TRUE(clockNow()->startCounter);
    for (int i = 0; i < 60 * 60 && !d.shown("PopupResult"); ++i) d.step();
    d.runFor(1.0);
    ASSERT_TRUE(d.shown("PopupResult"));
    EXPECT_EQ(d.text("TextLevelEnd"), "BATTLE WIN!");

    // Its result button takes the dragon back; the list is numbered by position.
    ASSERT_TRUE(d.tap("ButtonResult"));
    ASSERT_TRUE(reach("DialogScene"));
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 2);
    owned = SaveSystem::LoadGuardianPlayer();
    ASSERT_EQ(owned.guardiansOwn.size(), 1u);
    EXPECT_EQ(owned.guardiansOwn[0].id, 42);
    EXPECT_TRUE(owned.guardiansOwn[0].isEquip);
    EXPECT_EQ(owned.guardiansOwn[0].uniqueId, 0);
}

}  // namespace
}  // namespace numeria
