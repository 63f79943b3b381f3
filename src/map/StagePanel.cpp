// Canvas 720 x 1280, y up. The map fills the canvas under the header; the popup is a
// 640 x 1040 light panel between the header and the bottom bar, laid out top to
// bottom: stage name, difficulty label, buttons and note, preview icons with their
// marks, encounter picture and badge, the info labels beside the battle button, and
// the level buttons.
#include "map/StagePanel.h"

#include <array>
#include <string>

#include "engine/PictureHolder.h"
#include "common/HandedParts.h"
#include "common/ScreenKit.h"
#include "map/StageInfoEngine.h"

namespace numeria {
namespace {

using namespace ui;

constexpr Color kRareMark{140, 90, 180, 255};

struct FlagSpot {
    const char* name;
    Vec2 at;
    const char* title;  // the stage's name on the map
};

// The stages' places on the map, roughly along the road from the start.
constexpr std::array<FlagSpot, 9> kFlags = {{
    {"flagStage1_grassland", {180, 260}, "Grassland"},
    {"flagStage2_forest",    {440, 370}, "Forest"},
    {"flagStage3_river",     {230, 500}, "River"},
    {"flagStage4_desert",    {520, 620}, "Desert"},
    {"flagStage5_ruins",     {200, 760}, "Ruins"},
    {"flagStage6_volcano",   {500, 880}, "Volcano"},
    {"flagStage7_castle",    {360, 1020}, "Castle"},
    {"flagStage0_island",    {620, 1060}, "Island"},
    {"flagStage0_portal",    {110, 1040}, "Portal"},
}};

Element& box(Element& parent, const char* name, Vec2 at, Vec2 size) {
    Element& e = parent.addChild(name);
    e.position = {at.x, at.y, 0};
    e.size = size;
    return e;
}


// Trees on the map's ground (below its horizon at y 592), each on a spot clear of every
// stage, stage name, the stadium and the bottom bar's buttons; smaller the farther off.
struct TreeSpot {
    Vec2 at;
    float side;
};
constexpr std::array<TreeSpot, 8> kTrees = {{
    {{240, 80}, 64},  {{520, 80}, 64},  {{60, 210}, 58},  {{330, 200}, 58},
    {{480, 175}, 56}, {{60, 440}, 48},  {{650, 460}, 46}, {{350, 560}, 38},
}};

void buildMap(Element& parent, StageInfoEngine& engine) {
    Element& map = box(parent, "mapBackground", {360, 592}, {720, 1184});
    map.img().sprite = "backgroundMap";
    handTo(engine.showBackgroundMap, map.addComponent<PictureHolder>("ShowBackgroundMap"));
    for (std::size_t i = 0; i < kTrees.size(); ++i)
        box(parent, ("mapTree" + std::to_string(i + 1)).c_str(), kTrees[i].at, {kTrees[i].side, kTrees[i].side})
            .img().sprite = "objectMapTree";
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        Element& flag = handTo(engine.flag[i], box(parent, kFlags[i].name, kFlags[i].at, {120, 120}));
        flag.img().sprite = kFlags[i].name;
        // The stage's name in words on a dark tag under its picture.
        const Vec2 tagAt{kFlags[i].at.x, kFlags[i].at.y - 78};
        Element& tag = box(parent, ("tag" + std::string(kFlags[i].name)).c_str(), tagAt, {150, 34});
        tag.img().panel = true;
        tag.img().color = {40, 40, 55, 210};
        tag.txt().value = kFlags[i].title;
        tag.txt().fontSize = 22;
        tag.txt().bold = true;
        tag.txt().color = kLightText;
    }
    for (std::size_t i = 1; i < kFlags.size(); ++i) {
        // A locked stage stands in grey with a small lock in its corner, so the map
        // still shows what lies ahead.
        const std::string name = std::string(kFlags[i].name) + "_disable";
        Element& lock = handTo(engine.flagDisable[i], box(parent, name.c_str(), kFlags[i].at, {120, 120}));
        lock.img().sprite = name;
        lock.img().color = {130, 130, 140, 255};
        Element& mark = box(lock, (name + "Lock").c_str(), {40, 40}, {52, 52});
        mark.img().sprite = "flagLocked";
    }
}

void buildDifficulty(Element& popup, StageInfoEngine& engine) {
    constexpr std::array<const char*, 3> kNames = {"buttonEasy", "buttonNormal", "buttonHard"};
    constexpr std::array<const char*, 3> kRoles = {"ShowEnableEasy", "ShowEnableNormal", "ShowEnableHard"};
    constexpr std::array<const char*, 3> kTexts = {"Easy", "Normal", "Hard"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        Element& b = box(popup, kNames[i], {-190.0f + 190.0f * static_cast<float>(i), 345}, {170, 88});
        b.img().sprite = "buttonDisable";
        b.txt().value = kTexts[i];
        b.txt().color = kDarkText;
        handTo(engine.showEnable[i], b.addComponent<PictureHolder>(kRoles[i]));
        b.anim();
    }
    handTo(engine.infoDifficulty, label(popup, "infoDifficulty", {0, 415}, {540, 40}, ""));
    Element& note = handTo(engine.showDifficultyDesc, box(popup, "showDifficultyDesc", {0, 280}, {540, 36}));
    note.img().panel = true;
    note.img().color = {255, 236, 200, 255};
    handTo(engine.infoDifficultyDesc, label(note, "infoDifficultyDesc", {0, 0}, {520, 32}, "", {.fontSize = 22}));
}

void buildPreview(Element& popup, StageInfoEngine& engine) {
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{-250.0f + 100.0f * static_cast<float>(i), 200};
        Element& icon = box(popup, ("iconEnemy" + n).c_str(), at, {88, 88});
        icon.img().sprite = "blankSummon";
        handTo(engine.showEnemy[i], icon.addComponent<PictureHolder>("ShowEnemy" + n));
        Element& frag =
            handTo(engine.fragmentSlot[i], box(popup, ("fragmentSlot" + n).c_str(), {at.x + 30, at.y + 30}, {34, 34}));
        frag.img().sprite = "fragmentMarker";  // the enemy leaves a fragment: a puzzle piece
        Element& rare = handTo(engine.rareSlot[i], box(popup, ("rareSlot" + n).c_str(), {at.x, at.y - 56}, {92, 26}));
        rare.img().panel = true;
        rare.img().color = kRareMark;
        handTo(engine.textSlot[i],
               label(rare, ("textSlot" + n).c_str(), {0, 0}, {92, 24}, "", {.fontSize = 18, .colour = kLightText}));
    }
    Element& big = box(popup, "rareEncounter", {-150, 40}, {170, 170});
    big.img().sprite = "blankSummon";
    handTo(engine.showRareEncounter, big.addComponent<PictureHolder>("ShowRareEncounter"));
    handTo(engine.textEncounter, label(popup, "textEncounter", {-150, -65}, {280, 36}, ""));
    Element& badge = handTo(engine.firstBossBonus, box(popup, "firstBossBonus", {150, 40}, {240, 80}));
    badge.img().panel = true;
    badge.img().color = kRareMark;
    label(badge, "firstBossBonusText", {0, 0}, {210, 40}, "First clear: 200 gems", {.fontSize = 22});
}

void buildLevels(Element& popup, StagePanelParts& parts) {
    StageInfoEngine& engine = parts.engine;
    Element& stageLevels = parts.levelStage;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{-210.0f + 140.0f * static_cast<float>(i % 4), i < 4 ? 55.0f : -55.0f};
        // The picked level's mark is a ring behind its button, so its number stays whole.
        Element& card = handTo(parts.levelCards[i], box(stageLevels, ("selectFlagCard" + n).c_str(), at, {114, 110}));
        card.img().panel = true;
        card.img().color = {200, 70, 70, 255};
        Element& b = handTo(parts.levelButtons[i], box(stageLevels, ("buttonLevel" + n).c_str(), at, {100, 96}));
        b.img().sprite = i == 7 ? "buttonLevelBoss" : "buttonLevel";
        b.txt().value = n;
        b.txt().color = kDarkText;
        b.anim();
        // A locked level keeps its number in sight: the lock is a grey band across the
        // button's foot, below the number.
        Element& lock = handTo(engine.lockLevel[i], box(stageLevels, ("lockLevel" + n).c_str(), {at.x, at.y - 33}, {100, 30}));
        lock.img().panel = true;
        lock.img().color = {150, 150, 150, 255};
        lock.txt().value = "Locked";
        lock.txt().fontSize = 18;
        lock.txt().color = {40, 40, 55, 255};
    }
    Element& portal = handTo(engine.levelPortal, box(popup, "levelPortal", {0, -370}, {560, 220}));
    Element& b = handTo(parts.portalButton, box(portal, "buttonLevelPortal", {0, 0}, {240, 120}));
    b.img().sprite = "buttonLevelBoss";
    b.txt().value = "Legend";
    b.txt().color = kDarkText;
    b.anim();
}

}  // namespace

StagePanelParts buildStagePanel(Element& mapLayer, Element& popupLayer) {
    // The engine sits on the map layer itself, so where it is added among the layer's
    // children does not change when it starts.
    StageInfoEngine& engine = mapLayer.addComponent<StageInfoEngine>();
    buildMap(mapLayer, engine);

    Element& popup = box(popupLayer, "stagePopup", {360, 650}, {640, 1040});
    // Its panel ends above the bottom bar's buttons (which stay in reach), not over them.
    Element& ground = box(popup, "stagePopupGround", {0, 10}, {640, 1020});
    ground.img().panel = true;
    ground.img().color = kLightPanel;
    handTo(engine.infoStageName, label(popup, "infoStageName", {-110, 470}, {380, 44}, "", {.fontSize = 36}));
    // The info labels leave their first line to the heading drawn here.
    label(popup, "infoOperatorTitle", {-230, -110}, {150, 26}, "Operator", {.fontSize = 22});
    handTo(engine.infoOperator, label(popup, "infoOperator", {-220, -170}, {110, 150}, "", {.fontSize = 22}));
    // Which operator each share is of, beside the shares.
    label(popup, "infoOperatorSigns", {-280, -170}, {50, 150}, "\n+\n-\n×\n÷", {.fontSize = 22});
    label(popup, "infoRewardTitle", {-60, -110}, {150, 26}, "Exp / Gold", {.fontSize = 22});
    handTo(engine.infoReward, label(popup, "infoReward", {-60, -140}, {150, 90}, "", {.fontSize = 22}));
    buildDifficulty(popup, engine);
    buildPreview(popup, engine);
    StagePanelParts parts{engine, popup,
                          handTo(engine.levelStage, box(popup, "levelStage", {0, -370}, {560, 220}))};
    buildLevels(popup, parts);
    Element& battle = handTo(parts.battleButton, box(popup, "buttonBattle", {180, -150}, {220, 88}));
    battle.img().panel = true;
    battle.img().color = kButton;
    battle.txt().value = "Battle";
    battle.txt().color = kDarkText;
    battle.anim();
    ground.bind("popupBackground", [] {});  // shields the map flags beneath the open popup
    popup.setShown(false);
    return parts;
}

}  // namespace numeria
