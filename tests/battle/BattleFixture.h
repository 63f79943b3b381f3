// BattleFixture: plays the battle scene headless for the battle's tests.
//
// A test hands the battle its settings (operator shares, difficulty, enemies) and the
// game progress, opens the scene, presses the start button with the question's random
// numbers scripted, and types on the pad or the keyboard.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/question/Calculate.h"
#include "battle/question/CounterTime.h"
#include "battle/enemies/MainEnemy.h"
#include "battle/enemies/MainEnemyTimer.h"
#include "battle/guardian/MainSummon.h"
#include "battle/guardian/MainSummonSp.h"
#include "battle/TouchController.h"
#include "engine/Scene.h"
#include "battle/hits/HitClass.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {

class BattleFixture : public ::testing::Test {
protected:
    Driver d;
    Calculate* calc = nullptr;
    TouchController* ctrl = nullptr;
    MainSummon* summon = nullptr;
    MainSummonSp* sp = nullptr;
    CounterTime* clock = nullptr;
    MainEnemyTimer* enemyTimer = nullptr;
    MainEnemy* enemy = nullptr;

    // Frames from the start button to the guardian's arrival: 1 s + 0.2 s + 2 s.
    static constexpr int kSummonFrames = 192;
    // Frames from a right answer to the next question: the hit picture (0.2 s + 0.5 s, a
    // critical one 0.2 s + 0.4 s), then the hit box (0.1 s).
    static constexpr int kHitFrames = 48;
    static constexpr int kCriticalHitFrames = 42;


    static void handOver(int plus, int minus, int multi, int divide, const char* difficulty) {
        Settings::setInt("sel_rateplus", plus);
        Settings::setInt("sel_rateminus", minus);
        Settings::setInt("sel_ratemultiply", multi);
        Settings::setInt("sel_ratedivide", divide);
        Settings::setString("sel_difficulty", difficulty);
        for (const char* key : {"sel_enemy1", "sel_enemy2", "sel_enemy3"}) Settings::setString(key, "plusSlime");
    }
    static void progress(int p) { SaveSystem::ChangeGameProgress(p, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

    void open() {
        ASSERT_TRUE(d.load("BattleScene"));
        Scene& s = *d.engine().scene();
        calc = s.findObjectOfType<Calculate>();
        ctrl = s.findObjectOfType<TouchController>();
        summon = s.findObjectOfType<MainSummon>();
        sp = s.findObjectOfType<MainSummonSp>();
        clock = s.findObjectOfType<CounterTime>();
        enemyTimer = s.findObjectOfType<MainEnemyTimer>();
        enemy = s.findObjectOfType<MainEnemy>();
        ASSERT_TRUE(calc && ctrl && summon && sp && clock && enemyTimer && enemy);
    }

    // The start button, with the first question's draws (the roll, then its numbers).
    void start(const std::vector<int>& questionDraws) {
        for (int pool : {1, 1, 1}) d.test().random().push(pool);  // the roster's three pool numbers
        next(questionDraws);
        ASSERT_TRUE(d.press("PressStartBattle"));
    }
    // Draws for a question asked later.
    void next(const std::vector<int>& questionDraws) {
        for (int v : questionDraws) d.test().random().push(v);
    }
    // Opens at progress 2 and runs until the fight begins.
    void fightFrom(const std::vector<int>& questionDraws) {
        progress(2);
        open();
        start(questionDraws);
        d.runFrames(kSummonFrames);
    }

    // Steps until the enemy's countdown fires; true when it did within `seconds`. On
    // return the frame that fired has just run (its blow lands 0.4 s later).
    bool runUntilEnemyAttacks(double seconds = 10.0) {
        const int frames = static_cast<int>(seconds * 60);
        bool armed = enemyTimer->isHit;
        for (int i = 0; i < frames; ++i) {
            d.step();
            if (armed && !enemyTimer->isHit) return true;
            armed = enemyTimer->isHit;
        }
        return false;
    }

    // Whether a sound source has been played in this battle.
    bool played(const std::string& clip) const {
        for (const std::string& c : const_cast<Driver&>(d).test().audio().played())
            if (c == clip) return true;
        return false;
    }
    int timesPlayed(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : const_cast<Driver&>(d).test().audio().played()) n += c == clip;
        return n;
    }

    // The right answer of the question on screen, typed on the pad and sent. A fight of
    // many answers plays this way, so that draws the battle makes between questions
    // (each fallen enemy's drop roll) cannot put the questions off the script.
    void answerRight() {
        const int a = calc->questionNumber1, b = calc->questionNumber2;
        int value = 0;
        switch (calc->operators) {
            case 1: value = a + b; break;
            case 2: value = a - b; break;
            case 3: value = a * b; break;
            case 4: value = b != 0 ? a / b : 0; break;
            default: break;
        }
        std::string keys = std::to_string(value < 0 ? -value : value);
        if (value < 0) keys = "-" + keys;
        pad(keys + "=");
    }

    // Taps pad buttons: digits, '-' the sign, '<' delete, '=' OK.
    void pad(const std::string& keys) {
        for (char c : keys) {
            const std::string name = c == '-' ? "ButtonMinus" : c == '<' ? "ButtonDelete" : c == '=' ? "ButtonOK"
                                                                                                      : std::string("Button") + c;
            ASSERT_TRUE(d.tap(name)) << name;
        }
    }
};

}  // namespace numeria
