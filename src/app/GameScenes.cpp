#include "app/GameScenes.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "battle/BattleScene.h"
#include "app/StandInScene.h"
#include "home/HomeScene.h"
#include "map/MapScene.h"
#include "city/CityScene.h"
#include "shop/ShopScene.h"
#include "summon/SummonScene.h"
#include "opening/StartUpScenes.h"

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
