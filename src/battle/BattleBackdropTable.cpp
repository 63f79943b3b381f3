// The battle's backdrops, decorations, tracks and stages (BattleBackdrops.h).
//
// [SECTION] Backdrops and decorations: their elements and sprites
// [SECTION] Tracks: their sound sources and clips
// [SECTION] Stages: backdrop, decorations and track
#include "battle/BattleBackdrops.h"

namespace numeria {
namespace {

using B = BattleBackdrop;
using D = BattleDecoration;
using T = BattleTrack;
// Converts to an empty optional, so a stage with fewer than two decorations fills its spare places
// with this. The reader tests each place before using it.
constexpr std::nullopt_t none = std::nullopt;

// [SECTION] Backdrops and decorations.
constexpr BattleBackdropLook kBackdrops[] = {
    // backdrop      element          sprite
    {B::Grass,       "GrassBG",       "grassBGDisable"},
    {B::Forest,      "ForestBG",      "forestBGDisable"},
    {B::River,       "RiverBG",       "riverBGDisable"},
    {B::Desert,      "DesertBG",      "desertBGDisable"},
    {B::Ruins,       "RuinsBG",       "ruinsBGDisable"},
    {B::Volcano,     "VolcanoBG",     "volcanoBGDisable"},
    {B::Castle,      "CastleBG",      "castleBGDisable"},
    {B::Island,      "IslandBG",      "islandBGDisable"},
    {B::Portal,      "PortalBG",      "portalBGDisable"},
    {B::Stadium,     "StadiumBG",     "stadiumBGDisable"},
};

// BackgroundBattle stores each element under the row's enum value, not its position. The header
// still promises enum order to other readers, so a new row belongs at its enumerator's place.
constexpr BattleDecorationLook kDecorations[] = {
    // decoration        element               sprite
    {D::DesertCactus,    "ObjectDesertCactus", "objectDesertCactus"},
    {D::VolcanoStone,    "ObjectVolcanoStone", "objectVolcanoStone"},
    {D::PortalStone1,    "ObjectPortalStone1", "objectPortalStone1"},
    {D::PortalStone2,    "ObjectPortalStone2", "objectPortalStone2"},
};

// [SECTION] Tracks.
constexpr BattleTrackSource kTracks[] = {
    // track             element                     clip
    {T::Normal,          "MusicBattleNormal",        "musicBattleNormal"},
    {T::NormalTimeout,   "MusicBattleNormalTimeout", "musicBattleNormalTimeout"},
    {T::WIN,             "MusicBattleWIN",           "musicBattleWIN"},
    {T::LOSE,            "MusicBattleLOSE",          "musicBattleLOSE"},
    {T::Legend,          "MusicBattleLegend",        "musicBattleLegend"},
    {T::Exam,            "MusicBattleExam",          "musicBattleExam"},
    {T::Boss1,           "MusicBattleBoss1",         "musicBattleBoss1"},
    {T::Boss2,           "MusicBattleBoss2",         "musicBattleBoss2"},
    {T::Rare,            "MusicBattleRare",          "musicBattleRare"},
    {T::Phi,             "MusicBattlePhi",           "musicBattlePhi"},
};

// [SECTION] Stages.
constexpr StageBackdrop kStages[] = {
    // stage          backdrop      decorations                              track
    {"Grassland",     B::Grass,     {none, none},                            T::Normal},
    {"Forest",        B::Forest,    {none, none},                            T::Normal},
    {"River",         B::River,     {none, none},                            T::Normal},
    {"Desert",        B::Desert,    {D::DesertCactus, none},                 T::Normal},
    {"Ruins",         B::Ruins,     {none, none},                            T::Normal},
    {"Volcano",       B::Volcano,   {D::VolcanoStone, none},                 T::Normal},
    {"Castle",        B::Castle,    {none, none},                            T::Normal},
    {"Island",        B::Island,    {none, none},                            T::Normal},
    {"Portal",        B::Portal,    {D::PortalStone1, D::PortalStone2},      T::Legend},
    {"Stadium",       B::Stadium,   {none, none},                            T::Exam},
};

}  // namespace

// The spans refer to constant arrays that live as long as the program, so callers may keep them. A
// new backdrop needs its enumerator, its row and a higher kBattleBackdropCount together, because
// BackgroundBattle uses the enum value as an unchecked array index.
std::span<const BattleBackdropLook> battleBackdropLooks() { return kBackdrops; }
// The same rule ties these rows to kBattleDecorationCount. A stage can show at most two of them,
// the size of its decorations array.
std::span<const BattleDecorationLook> battleDecorationLooks() { return kDecorations; }
// The stages below name only Normal, Legend and Exam. The other tracks need rows too, since
// BackgroundBattle can play only a source it has found through this table.
std::span<const BattleTrackSource> battleTrackSources() { return kTracks; }
std::span<const StageBackdrop> stageBackdrops() { return kStages; }

// "Desert" matches the fourth row, giving the Desert backdrop, the cactus, an empty second place
// and the Normal track. "desert" matches nothing, as case counts. The pointer refers to the
// constant table, so the caller doesn't own it.
const StageBackdrop* stageBackdropFor(std::string_view stage) {
    // The first match wins, so a second row with the same stage text would never be reached.
    for (const StageBackdrop& row : kStages)
        if (row.stage == stage) return &row;
    // Callers must test for null, as initiateBackground does before it reads the row.
    return nullptr;
}

}  // namespace numeria
