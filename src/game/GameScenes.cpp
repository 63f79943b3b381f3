#include "game/GameScenes.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "battle/BattleScene.h"
#include "game/StandInScene.h"
#include "guardians/HomeScene.h"
#include "map/MapScene.h"
#include "menus/CityScene.h"
#include "menus/ShopScene.h"
#include "menus/SummonScene.h"
#include "persistence/StartUpScenes.h"

namespace numeria {
namespace {

struct SceneRow {
    std::string_view name;
    void (*build)(Scene&);
};

// Every scene the game loads, by name. A stand-in row is replaced by the real builder
// when its screen is built.
constexpr std::array<SceneRow, 10> kScenes = {{
    {"LogoStoryScene", buildLogoStoryScene},
    {"CoverScene",     buildCoverScene},
    {"DialogScene",    buildStandInScene},
    {"CityScene",      buildCityScene},
    {"HomeScene",      buildHomeScene},
    {"AcademyScene",   buildStandInScene},
    {"MapScene",       buildMapScene},
    {"ShopScene",      buildShopScene},
    {"SummonScene",    buildSummonScene},
    {"BattleScene",    buildBattleScene},
}};

}  // namespace

void registerGameScenes(Engine& engine) {
    for (const SceneRow& row : kScenes) engine.registerScene(std::string(row.name), row.build);
}

}  // namespace numeria
