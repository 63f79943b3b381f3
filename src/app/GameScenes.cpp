/*
 * Ties each scene id to the function that builds it and registers the pairs with the engine under
 * the ids' names. The table is a compile-time constant checked against kAllScenes, so a mismatch
 * stops the build before registerGameScenes can run.
 */
#include "app/GameScenes.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "common/SceneId.h"
#include "battle/BattleScene.h"
#include "academy/AcademyScene.h"
#include "home/HomeScene.h"
#include "map/MapScene.h"
#include "city/CityScene.h"
#include "shop/ShopScene.h"
#include "summon/SummonScene.h"
#include "story/DialogScene.h"
#include "opening/StartUpScenes.h"

namespace numeria {
namespace {

struct BuilderRow {
    SceneId id;
    void (*build)(Scene&);
};

// Every scene's builder, one row an id, registered under the id's name.
constexpr std::array<BuilderRow, kAllScenes.size()> kScenes = {{
    {SceneId::LogoStory, buildLogoStoryScene},
    {SceneId::Cover,     buildCoverScene},
    {SceneId::Dialog,    buildDialogScene},
    {SceneId::City,      buildCityScene},
    {SceneId::Home,      buildHomeScene},
    {SceneId::Academy,   buildAcademyScene},
    {SceneId::Map,       buildMapScene},
    {SceneId::Shop,      buildShopScene},
    {SceneId::Summon,    buildSummonScene},
    {SceneId::Battle,    buildBattleScene},
}};

// The table takes its length from kAllScenes, so an id added there without a row here leaves a
// zero-filled last row with a null builder. Comparing by index exposes a row whose id differs.
constexpr bool oneRowAnId() {
    for (std::size_t i = 0; i < kScenes.size(); ++i)
        if (kScenes[i].id != kAllScenes[i]) return false;
    return true;
}
static_assert(oneRowAnId(), "every scene has a builder, in the ids' order");

}  // namespace

void registerGameScenes(Engine& engine) {
    for (const BuilderRow& row : kScenes) engine.registerScene(std::string(sceneName(row.id)), row.build);
}

}  // namespace numeria
