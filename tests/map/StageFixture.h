// StageFixture: the map's stage content on a scene of its own, played headless.
//
// A test stores the stage progress it needs (a list of ten slots, Grassland first, then
// Forest ... Volcano, Castle, Island, Portal, Stadium), opens the stage scene and calls
// the stage component's operations, then reads what the screen and the battle
// hand-over say.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "app/Driver.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "common/GuardianMasterData.h"
#include "map/StageInfoEngine.h"
#include "map/StagePanel.h"
#include "map/StageTable.h"
#include "save/SaveSystem.h"
#include "support/SavedRecords.h"
#include "common/TransitionOverlay.h"

namespace numeria {

struct Slot {
    int level;
    const char* difficulty;
};
using Progress = std::array<Slot, 10>;

// The new game: Grassland level 1 on "Easy", every other stage closed.
inline Progress newGame() {
    Progress p;
    p.fill({0, "Easy"});
    p[0] = {1, "Easy"};
    return p;
}

inline void storeProgress(const Progress& v) { SaveSystem::SaveStageProgress(stageRecordOf(v)); }

class StageFixture : public ::testing::Test {
protected:
    Driver d;
    StageInfoEngine* engine = nullptr;
    GuardianMasterData* pictures = nullptr;

    void open(const Progress& progress = newGame()) {
        storeProgress(progress);
        d.engine().registerScene("StageTestScene", [this](Scene& s) {
            pictures = &s.root().addComponent<GuardianMasterData>();
            engine = &buildStagePanel(s.root(), s.root()).engine;
            addTransitionOverlay(s);
        });
        ASSERT_TRUE(d.load("StageTestScene"));
        d.step();
        ASSERT_NE(engine, nullptr);
    }

    // The element's own scale, whether or not its popup is open.
    bool own(const char* name) {
        Element* e = d.find(name);
        EXPECT_NE(e, nullptr) << name;
        return e && e->scale.x != 0;
    }
    std::string sprite(const char* name) { return d.find(name) ? d.find(name)->img().sprite : "?"; }
    std::string text(const char* name) { return d.find(name) ? d.find(name)->txt().value : "?"; }

    // Selects as the map's buttons do; `roll` is the encounter draw, if the row rolls.
    void select(const char* stage, int level, const char* difficulty = "Easy", int roll = 100) {
        engine->stage = stage;
        engine->level = level;
        engine->setDifficulty(difficulty);
        const StageRow* row = findStageRow(stage, level);
        if (row && encounterThreshold(*row, 15, 8)) d.test().random().push(roll);
        engine->LevelSelect();
    }
};

}  // namespace numeria
