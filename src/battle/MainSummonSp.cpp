#include "battle/MainSummonSp.h"

#include <string>

#include "battle/BattleNumbers.h"
#include "battle/MainSummon.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace numeria {

void MainSummonSp::Start() {
    BinaryTeritoryActive = BlazonActive = regenSporeActive = gigantShurikenActive = turtleShellActive =
        needleArmorActive = spiderWebActive = poisonActive = oceanStormActive = BunDarkBoneActive = false;
    SPcounter = 0;
    startCounter = false;
    spText = &element();
    spMeter = scene().find("SpMeter");
    useSkillButton = scene().find("ButtonUseSkill");
    mainSummon = scene().findObjectOfType<MainSummon>();
    hideSPFull();
}

bool MainSummonSp::isEffectActive() const {
    return BinaryTeritoryActive || BlazonActive || regenSporeActive || gigantShurikenActive || turtleShellActive ||
           needleArmorActive || spiderWebActive || poisonActive || oceanStormActive || BunDarkBoneActive;
}

void MainSummonSp::Update() {
    if (!startCounter || !mainSummon) return;
    if (mainSummon->sp > 0) {
        SPcounter += Time::deltaTime();
        mainSummon->currentSp = roundHalfEven(SPcounter);
    } else {
        SPcounter = 0;
        mainSummon->currentSp = 0;
    }
    showCharge();
    if (mainSummon->isSpFull()) {
        startCounter = false;
        showSPFull();
    }
}

void MainSummonSp::showCharge() {
    const int cost = mainSummon->sp > 0 ? mainSummon->sp : 0;
    std::string& text = spText->txt().value;
    text = "SP:";
    text += std::to_string(mainSummon->currentSp);
    text += '/';
    text += std::to_string(cost);
    mainSummon->setCurrentSP();
}

void MainSummonSp::showSPFull() {
    if (spMeter) spMeter->setShown(true);
    if (useSkillButton) useSkillButton->setShown(true);
}

void MainSummonSp::hideSPFull() {
    if (spMeter) spMeter->setShown(false);
    if (useSkillButton) useSkillButton->setShown(false);
}

void MainSummonSp::cancelAllSkill() {
    SPcounter = 0;
    BinaryTeritoryActive = BlazonActive = regenSporeActive = gigantShurikenActive = turtleShellActive =
        needleArmorActive = spiderWebActive = poisonActive = oceanStormActive = BunDarkBoneActive = false;
    if (!mainSummon) return;
    mainSummon->currentSp = 0;
    mainSummon->setBaseATKSkillEffect(1);
    mainSummon->GuardianRevertSpecialForm();
    mainSummon->setCurrentHPZero();
}

}  // namespace numeria
