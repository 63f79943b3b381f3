#include "battle/BattleScene.h"

#include <string>

#include "battle/MainEnemy.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "guardians/GuardianMasterData.h"
#include "persistence/SceneChange.h"
#include "persistence/TransitionOverlay.h"
#include "roster/ShowMonsterEngine.h"

namespace numeria {
namespace {

// One enemy slot: the object the set-up moves, holding the object it scales, which holds
// the shadow (drawn first, at the feet) and the picture.
void addEnemySlot(Element& parent, int slot, float x) {
    const std::string n = std::to_string(slot);
    Element& object = parent.addChild("enemyObject" + n);
    object.position = {x, 820, 0};
    Element& size = object.addChild("sizeObject" + n);
    Element& shadow = size.addChild("ShowEnemyBattleShadow" + n);
    shadow.position = {0, -110, 0};
    shadow.size = {180, 40};
    shadow.img().sprite = "shadowXS";
    shadow.addComponent<PictureHolder>("ShowEnemyBattleShadow" + n);
    Element& picture = size.addChild("ShowEnemy" + n);
    picture.size = {220, 220};
    picture.img().sprite = "blankGuardian";
    picture.addComponent<PictureHolder>("ShowEnemy" + n);
}

}  // namespace

void buildBattleScene(Scene& scene) {
    Element& root = scene.root();
    Element& backdrop = root.addChild("Backdrop");
    backdrop.position = {360, 640, 0};
    backdrop.size = {720, 1280};
    backdrop.img().sprite = "backdropBattle";

    root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    root.addChild("MainEnemy").addComponent<MainEnemy>();
    auto& monsters = root.addChild("ShowMonsterEngine").addComponent<ShowMonsterEngine>();

    Element& enemies = root.addChild("Enemies");
    addEnemySlot(enemies, 1, 180);
    addEnemySlot(enemies, 2, 360);
    addEnemySlot(enemies, 3, 540);

    // Until the battle's own controller exists, its start button runs the set-up.
    Element& start = root.addChild("StartButton");
    start.position = {360, 300, 0};
    start.size = {320, 120};
    start.img().sprite = "buttonStart";
    start.txt().value = "Start";
    start.bind("setMonster", [&monsters] { monsters.setMonster(); });

    root.addComponent<TransitionOpener>(kOpenDelay);
    addTransitionOverlay(scene);
}

}  // namespace numeria
