// SaveUnitChanges: every change of the player's holdings that a crash must not split,
// each from a prepared folder to where all of it is stored. Battles are brought to
// their end quickly: an enemy is set to its last hit point and felled by one right
// answer ("w" on the keyboard answers right); talks are tapped through line by line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "SaveUnits.h"
#include "support/GrasslandBattle.h"
#include "battle/enemies/MainEnemy.h"
#include "battle/enemies/MainEnemyTimer.h"
#include "battle/tutorial/TutorialBattle.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "story/DialogEngine.h"

namespace numeria::save_units {

inline void must(const Result& r) { ASSERT_TRUE(r) << r.error; }

inline void setPurse(int gold, int gem, int energy = -1) {
    PlayerData p = SaveSystem::LoadPlayer();
    p.gold = gold;
    p.gem = gem;
    if (energy >= 0) p.energy = energy;
    SaveSystem::SavePlayer(p);
}

inline void own(std::vector<GuardianOwn> list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].uniqueId = static_cast<int>(i);
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
}

inline int speciesOfGrade(const char* grade) {
    for (const Guardian& g : SaveSystem::getListGuardianData())
        if (g.grade == grade) return g.id;
    return 0;
}

// [SECTION] Battles

// A map battle of three plus slimes on Grassland level 2, the last one dropping a card.
inline void storeMapBattle() { storeGrasslandBattle(100); }

// The battle's enemy; a test that is not in a battle fails here rather than crash.
inline MainEnemy& enemyOf(Driver& d) {
    MainEnemy* enemy = d.engine().scene()->findObjectOfType<MainEnemy>();
    if (!enemy) throw std::runtime_error("no enemy: the scene is " + d.sceneName());
    return *enemy;
}

inline void startMapBattle(Driver& d) {
    must(d.load("BattleScene"));
    for (int v : {1, 1, 1, 1, 3, 4}) d.test().random().push(v);  // the roster, then the first question
    must(d.press("PressStartBattle"));
    d.runFrames(192);  // the guardian arrives
}

// The current enemy felled by one right answer, and its hit played out.
inline void fell(Driver& d) {
    enemyOf(d).currentHP = 1;
    d.key("w");
    d.runFrames(42);
}

inline void runUntilShown(Driver& d, const char* element, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !d.shown(element); ++f) d.step();
    ASSERT_TRUE(d.shown(element)) << element << " never showed";
}

inline void runUntilScene(Driver& d, const char* scene, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && d.sceneName() != scene; ++f) d.step();
    ASSERT_EQ(d.sceneName(), scene);
}

inline void upToTheLastEnemy(Driver& d) {
    startMapBattle(d);
    fell(d);
    fell(d);
}

inline void winTheLastEnemy(Driver& d) {
    fell(d);
    runUntilShown(d, "PopupResult", 3.0);
}

inline void loseTheBattle(Driver& d) {
    startMapBattle(d);
    fell(d);
    enemyOf(d).atk = 1000000;
    runUntilShown(d, "PopupResult", 20.0);
}

inline void watchTheVideo(Driver& d) {
    must(d.tap("ButtonRewardRevive"));
    d.runFor(3.05);  // the stand-in network's video
}

// [SECTION] Grade exams

// The academy's exam for the player's next grade, from its start button to the battle
// (the talk before it skipped), with enough wins, answers and energy for any grade.
inline void storeExamOf(const char* grade) {
    PlayerData p = SaveSystem::LoadPlayer();
    SaveSystem::SavePlayer(500, p.totalLOSE, grade, {2000, 2000, 2000, 2000}, p.answerFALSE, p.streaksTRUE, p.gold,
                           p.gem, 20, p.maxSlot);
    SaveSystem::ChangeGameProgress(3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

inline void talkThrough(Driver& d) {
    d.runFor(1.0);
    for (int i = 0; i < 60 && d.sceneName() == "DialogScene"; ++i) {
        if (d.shown("popupGradeUp")) must(d.tap("buttonCloseGradeUp"));
        if (d.shown("DialogBox")) must(d.tap("DialogBox"));
        d.runFor(2.5);  // the longest line types out
    }
    ASSERT_EQ(d.sceneName(), "AcademyScene");
}

inline void upToTheExamsLastHit(Driver& d) {
    must(d.load("AcademyScene"));
    d.runFor(1.0);
    must(d.tap("buttonStartExam"));
    must(d.tap("ButtonYes"));
    d.runFor(3.0);  // to the talk, and its screen opens
    must(d.tap("buttonSkip"));
    runUntilScene(d, "BattleScene", 5.0);
    d.runFor(1.0);
    must(d.press("PressStartBattle"));
    d.runFrames(192);
}

inline void winTheExam(Driver& d) {
    enemyOf(d).currentHP = 1;
    d.key("w");
    d.runFor(1.0 + 1.7);  // the hit, then the win popup
    ASSERT_TRUE(d.shown("PopupResult"));
}

inline void upToTheAfterTalk(Driver& d) {
    upToTheExamsLastHit(d);
    winTheExam(d);
    must(d.tap("ButtonResult"));
    d.runFor(2.0);
    ASSERT_EQ(d.sceneName(), "DialogScene");
}

inline Change examBattleEnd(const char* grade) {
    return {std::string("examBattleEnd") + grade, [grade] { storeExamOf(grade); }, upToTheExamsLastHit, winTheExam};
}
// The next launch's way back after the talk: the academy settles a pending reward.
inline void visitTheAcademy(Driver& d) {
    must(d.load("AcademyScene"));
    d.runFor(0.5);
}

inline Change examAfterTalk(const char* grade) {
    return {std::string("examAfterTalk") + grade, [grade] { storeExamOf(grade); }, upToTheAfterTalk, talkThrough,
            visitTheAcademy};
}

// [SECTION] The tutorials

// The dialog's event, one tap a line, until it leaves for the battle.
inline void tellUntilTheBattle(Driver& d) {
    d.runFor(1.0);
    DialogEngine* dialog = d.engine().scene()->findObjectOfType<DialogEngine>();
    ASSERT_NE(dialog, nullptr);
    for (int f = 0; f < 60 * 600 && dialog->isEnableClick; ++f) {
        if (dialog->isWaitingForTap()) {
            must(d.tap("DialogBox"));
        } else {
            d.step();
        }
    }
    runUntilScene(d, "BattleScene", 5.0);
}

// The guide's taps, each once its line has typed.
inline void tapTheGuide(Driver& d, int taps) {
    for (int i = 0; i < taps; ++i) {
        ShowTutorialBattleEvent* guide = d.engine().scene()->findObjectOfType<ShowTutorialBattleEvent>();
        ASSERT_NE(guide, nullptr);
        for (int f = 0; f < 300 && guide->isType; ++f) d.step();
        must(d.tap("TutorialPanel"));
    }
}

inline void startTheTutorial(Driver& d) {
    d.runFor(1.0);
    must(d.press("PressStartBattle"));
    d.runFor(3.3);
}

// The first tutorial played to its result: the guide's nineteen lines, three slimes.
inline void upToTheFirstTutorialsResult(Driver& d) {
    must(d.load("DialogScene"));
    tellUntilTheBattle(d);
    startTheTutorial(d);
    tapTheGuide(d, 19);
    for (int i = 0; i < 200 && !d.shown("PopupResult"); ++i) {
        d.key("w");
        d.runFor(0.2);
    }
    runUntilShown(d, "PopupResult", 2.0);
}

// The second, with the lent dragon: the guide's lines, then its skill fells the enemy.
inline void upToTheSecondTutorialsResult(Driver& d) {
    must(d.load("DialogScene"));
    tellUntilTheBattle(d);
    startTheTutorial(d);
    tapTheGuide(d, 7);
    must(d.tap("ButtonUseSkill"));
    tapTheGuide(d, 1);
    must(d.tap("ButtonUseSkill"));
    runUntilShown(d, "PopupResult", 70.0);
}

inline void leaveTheResult(Driver& d) {
    must(d.tap("ButtonResult"));
    runUntilScene(d, "DialogScene", 5.0);
}

inline std::vector<Change> tutorials() {
    return {
        {"firstTutorialsResult", [] {}, upToTheFirstTutorialsResult, leaveTheResult},
        {"secondTutorialLendsTheDragon", [] { SaveSystem::ChangeGameProgress(1, 0, 0, 0, 0, 0, 0, 0, 0, 0); },
         [](Driver& d) { must(d.load("DialogScene")); }, tellUntilTheBattle},
        {"secondTutorialTakesTheDragonBack", [] { SaveSystem::ChangeGameProgress(1, 0, 0, 0, 0, 0, 0, 0, 0, 0); },
         upToTheSecondTutorialsResult, leaveTheResult},
    };
}

// [SECTION] The tables

inline std::vector<Change> changes() {
    const auto paidDrawsOnly = [] {
        const std::string later = Clock::toText(Clock::addDays(Clock::now(), 3));
        Settings::setString("nextN", later);
        Settings::setString("nextR", later);
    };
    return {
        {"battleWonWithACard", storeMapBattle, upToTheLastEnemy, winTheLastEnemy},
        {"rewardVideo", storeMapBattle,
         [](Driver& d) {
             upToTheLastEnemy(d);
             winTheLastEnemy(d);
         },
         watchTheVideo},
        {"reviveVideo", storeMapBattle, loseTheBattle, watchTheVideo},
        {"summonDraw",
         [=] {
             setPurse(10000, 0);
             paidDrawsOnly();
         },
         [](Driver& d) {
             must(d.load("SummonScene"));
             d.runFor(1.6);
         },
         [](Driver& d) {
             must(d.tap("buttonNormalSummon"));
             d.runFor(0.5);
         }},
        {"cardStore", [] { setPurse(0, 2500); },
         [](Driver& d) {
             must(d.load("ShopScene"));
             d.runFor(1.1);
             must(d.tap("ButtonCardStore"));
             must(d.tap("ShopSlot2"));
         },
         [](Driver& d) { must(d.tap("ButtonYesBuy")); }},
        {"fragmentMerge", [] { SaveSystem::SaveFragment({FragmentOwn(0, speciesOfGrade("D"), 8, 0)}); },
         [](Driver& d) {
             must(d.load("SummonScene"));
             d.runFor(1.6);
             must(d.tap("buttonFragments"));
             must(d.tap("fragmentSlot1"));
         },
         [](Driver& d) { must(d.tap("ShowButtonSummonFragment")); }},
        {"sale",
         [] {
             own({GuardianOwn(0, 42, true, 0, 0, 0, 0, 0, 0), GuardianOwn(0, 12, false, 0, 0, 0, 0, 0, 0)});
         },
         [](Driver& d) {
             must(d.load("HomeScene"));
             d.runFor(1.1);
             must(d.tap("MenuEquip"));
             d.runFor(0.2);
             must(d.tap("SlotSelect2"));
             must(d.tap("ButtonSell"));
         },
         [](Driver& d) { must(d.tap("buttonYesDiscard")); }},
        {"enhancement",
         [] {
             own({GuardianOwn(0, 42, true, 0, 0, 0, 0, 0, 0), GuardianOwn(0, 12, false, 0, 0, 0, 0, 0, 0),
                  GuardianOwn(0, 0, false, 0, 0, 0, 0, 0, 0)});
             setPurse(105000, 0);
         },
         [](Driver& d) {
             must(d.load("HomeScene"));
             d.runFor(1.1);
             must(d.tap("MenuEnhance"));
             d.runFor(0.2);
             for (int slot : {1, 2, 3}) {
                 must(d.tap("EnhanceSlot" + std::to_string(slot)));
                 must(d.tap("ButtonYesSelectEnhance"));
             }
         },
         [](Driver& d) { must(d.tap("ShowEnhanceButton")); }},
        {"legendaryRewardPending",
         [] {
             storeExamOf("S");
             Settings::setInt("sys_legendRewardPending", 1);
             Settings::setString("sel_nextGrade", "-");
         },
         [](Driver&) {}, visitTheAcademy},
        examBattleEnd("A"),
        examAfterTalk("A"),
    };
}

// Each grade's exam: the battle's end and the talk after it.
inline std::vector<Change> everyExam() {
    std::vector<Change> all;
    for (const char* grade : {"E", "D", "C", "B"}) {
        all.push_back(examBattleEnd(grade));
        all.push_back(examAfterTalk(grade));
    }
    return all;
}

}  // namespace numeria::save_units
