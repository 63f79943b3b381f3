#include "battle/MainSummon.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "common/GuardianMasterData.h"

namespace numeria {

void MainSummon::Start() { guardianMasterData = scene().findObjectOfType<GuardianMasterData>(); }

void MainSummon::setSummonBaseStat() {
    if (!guardianMasterData) {
        Log::line("BATTLE: no species service in the scene; the guardian keeps its stats");
        return;
    }
    guardianMasterData->setCalculateBaseStat();
    const EquippedStats& eq = *guardianMasterData;
    hp = eq.eqHp;
    currentHp = hp;
    atk = eq.eqAtk;
    sp = eq.eqSp;
    currentSp = 0;
    strong = eq.eqStrong;
    weak = eq.eqWeak;
    time = eq.eqTime;
    grade = eq.eqGrade;
}

}  // namespace numeria
