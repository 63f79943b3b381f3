// The scene ids, the names the engine loads them by, and the scene table's builders.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameScenes.h"
#include "common/SceneId.h"
#include "engine/Engine.h"
#include "app/Driver.h"

namespace numeria {
namespace {

// The names are stored nowhere, but scripts, the command line and the tests load
// scenes by them: they stay as they stand.
TEST(SceneIds, EachIdHasItsOwnNameAndTheNameLeadsBack) {
    const std::pair<SceneId, const char*> expected[] = {
        {SceneId::LogoStory, "LogoStoryScene"}, {SceneId::Cover, "CoverScene"},   {SceneId::Dialog, "DialogScene"},
        {SceneId::City, "CityScene"},           {SceneId::Home, "HomeScene"},     {SceneId::Academy, "AcademyScene"},
        {SceneId::Map, "MapScene"},             {SceneId::Shop, "ShopScene"},     {SceneId::Summon, "SummonScene"},
        {SceneId::Battle, "BattleScene"},
    };
    ASSERT_EQ(std::size(expected), kAllScenes.size());
    std::set<std::string> names;
    for (const auto& [id, name] : expected) {
        EXPECT_EQ(sceneName(id), name);
        EXPECT_EQ(sceneByName(name), id);
        names.insert(std::string(sceneName(id)));
    }
    EXPECT_EQ(names.size(), kAllScenes.size());
    EXPECT_EQ(sceneByName("Cityscene"), std::nullopt);
    EXPECT_EQ(sceneByName(""), std::nullopt);
}

TEST(SceneTable, EveryIdIsRegisteredAndLoads) {
    Driver d;
    for (const SceneId id : kAllScenes) {
        EXPECT_TRUE(d.engine().hasScene(sceneName(id))) << sceneName(id);
        EXPECT_TRUE(d.load(std::string(sceneName(id)))) << sceneName(id);
        EXPECT_EQ(d.sceneName(), sceneName(id));
    }
}

}  // namespace
}  // namespace numeria
