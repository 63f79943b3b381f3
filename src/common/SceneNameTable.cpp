/*
 * Translates between scene ids and engine names through one table: id to name by index, name to id
 * by search. The index finds the right row because a compile-time check ties the row order to the
 * enum's values.
 */
#include <algorithm>

#include "common/SceneId.h"

namespace numeria {
namespace {

struct SceneRow {
    SceneId id;
    std::string_view name;
};

// Every scene of the game and the name it is loaded by, in id order.
constexpr std::array<SceneRow, kAllScenes.size()> kSceneNames = {{
    {SceneId::LogoStory, "LogoStoryScene"},
    {SceneId::Cover,     "CoverScene"},
    {SceneId::Dialog,    "DialogScene"},
    {SceneId::City,      "CityScene"},
    {SceneId::Home,      "HomeScene"},
    {SceneId::Academy,   "AcademyScene"},
    {SceneId::Map,       "MapScene"},
    {SceneId::Shop,      "ShopScene"},
    {SceneId::Summon,    "SummonScene"},
    {SceneId::Battle,    "BattleScene"},
}};

// Swapping the City and Home rows would put Home at index 3, where kAllScenes has City, and the
// build would stop.
constexpr bool rowsInIdOrder() {
    for (std::size_t i = 0; i < kSceneNames.size(); ++i)
        if (kSceneNames[i].id != kAllScenes[i] || static_cast<std::size_t>(kAllScenes[i]) != i) return false;
    return true;
}
static_assert(rowsInIdOrder(), "one row an id, in the enum's order");

}  // namespace

std::string_view sceneName(SceneId id) { return kSceneNames[static_cast<std::size_t>(id)].name; }

std::optional<SceneId> sceneByName(std::string_view name) {
    // The match is exact: "CityScene" gives City, "City" gives none.
    const auto row = std::find_if(kSceneNames.begin(), kSceneNames.end(),
                                  [name](const SceneRow& r) { return r.name == name; });
    if (row == kSceneNames.end()) return std::nullopt;
    return row->id;
}

}  // namespace numeria
