// AcademyFixture: the academy scene played headless for its tests.
//
// A test stores the player record the panel reads, opens the scene (the panel is filled
// as the screen opens, one second in) and taps its buttons by name.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"
#include "academy/AcademyMenu.h"
#include "support/TapShown.h"

namespace numeria {

class AcademyFixture : public ::testing::Test {
protected:
    Driver d;

    // The player record: grade, won battles, right answers + - × ÷, energy.
    static void player(const std::string& grade, int wins, std::array<int, 4> right, int energy) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.totalWIN = wins;
        p.grade = grade;
        p.answerTRUE = std::vector<int>(right.begin(), right.end());
        p.energy = energy;
        SaveSystem::SavePlayer(p);
    }
    static void setEnergy(int energy) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.energy = energy;
        SaveSystem::SavePlayer(p);
    }
    static int energy() { return SaveSystem::LoadPlayer().energy; }
    static std::string text(const char* key) { return Settings::getString(key); }
    static int number(const char* key) { return Settings::getInt(key); }

    // Opens the academy and runs until its panel is filled.
    void open() {
        ASSERT_TRUE(d.load("AcademyScene"));
        d.runFor(1.0);
    }
    // A tap and the frame after it, in which the academy's menus answer.
    void tap(const std::string& element) {
        tapShown(d, element);
        d.step();
    }
    AcademyMenu& menu() { return *d.engine().scene()->findObjectOfType<AcademyMenu>(); }

    // The rewarded video: one loaded now, with the outcome the network will give.
    void videoReady(StandInAdNetwork::Outcome outcome = StandInAdNetwork::Outcome::Reward) {
        d.test().ads().setOutcome(outcome);
        d.test().ads().makeLoaded();
        d.step();
    }
};

}  // namespace numeria
