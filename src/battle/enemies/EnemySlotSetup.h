// EnemySlotSetup: the pure layer of the enemy slot set-up.
//
// ShowMonsterEngine::setMonster (the battle scene's component, built on the scene tree)
// turns the three handed-over enemy keys into the three enemies once, at the battle's
// start button. Everything it decides is computed here from values, so the component
// only reads settings, draws, and applies a SetMonsterPlan:
//
//   1. read kHandoverReadOrder from the stored settings into its fields;
//   2. draw three pool numbers, slot 1, 2, 3, each Random::range(kPoolDrawMin,
//      kPoolDrawEnd) -- always all three, whatever the keys;
//   3. planSetMonster(keys, draws, Screen::height()), then apply it:
//      a. every shadow holder shows plan.initialShadowSprite ("shadowXS");
//      b. for slot 1, 2, 3 whose plan.slots[i] is set (a slot without a row is left
//         exactly as the scene shows it): the picture (getGuardianSprite(id, "preview")
//         or blankGuardian), the ten EnemySlotStats settings in order, the shadow if
//         one is given, "frontback" into enemyNmove if given, the size object's local
//         scale if given, then each move of the enemy object in order;
//      c. plan.finalLiftY, if set, moves enemyObject1, 2, 3 in that order.
//
// Every move is moveEnemyObject(position, dy): x kept, y + dy, z set to 0. Moves are
// listed one by one (not summed) because each one also sets z to 0, and a row whose
// offsets are all 0 does not move at all.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "data/MonsterCatalogue.h"
#include "data/SettingKeys.h"

namespace numeria {

// The display-height rule: a screen 1999 pixels high or less is small; 2000 and more is not.
inline constexpr int kSmallScreenMaxHeight = 1999;
constexpr bool isSmallScreen(int displayHeight) { return displayHeight <= kSmallScreenMaxHeight; }
inline constexpr float kSmallScreenLift = 20;  // every enemy object up by 20 on a small screen, after the slots

// Sprites and categories, by the names of ShowMonsterEngine's sprite fields.
inline constexpr std::string_view kShadowXS = "shadowXS";
inline constexpr std::string_view kShadowS = "shadowS";
inline constexpr std::string_view kShadowM = "shadowM";
inline constexpr std::string_view kShadowL = "shadowL";
inline constexpr std::string_view kBlankGuardian = "blankGuardian";
inline constexpr std::string_view kPreviewCategory = "preview";   // picture category of set-up
inline constexpr std::string_view kFrontBack = "frontback";

// The BattleHandover settings read by setMonster, in read order:
// "sel_level" as an int, the others as texts; a missing key reads 0 or "".
inline constexpr std::array<std::string_view, 6> kHandoverReadOrder = {
    handover::kLevel, handover::kStage, handover::kEnemy1, handover::kEnemy2, handover::kEnemy3, handover::kCurScene};

// "sel_enemy1" to "sel_enemy3"; "" for a slot other than 1, 2, 3.
std::string_view enemyKeySetting(int slot);

// The battle's idle-style field of a slot: "enemy1move" to "enemy3move".
std::string_view idleStyleField(int slot);

// EnemySlotStats: one stored setting, int or text.
using SlotSettingValue = std::variant<int, std::string_view>;
struct SlotSetting {
    std::string_view key;    // "en1_name" ... "en3_grade"
    SlotSettingValue value;
    bool operator==(const SlotSetting&) const = default;
};
inline constexpr std::size_t kSlotStatCount = 10;
using SlotSettings = std::array<SlotSetting, kSlotStatCount>;

// The ten keys of a slot in write order: "enN_name", _hp, _atk, _spd, _exp, _gold,
// _type, _strong, _weak, _grade. Slots other than 1, 2, 3 have none (all "").
const std::array<std::string_view, kSlotStatCount>& slotStatKeys(int slot);

// What setEnemyNStat writes for a row: the ten settings, in order, always all ten.
SlotSettings slotSettings(int slot, const MonsterEntry& row);

// The shadow sprite a slot shows for its row: "shadowS", "shadowM", "shadowL",
// "blankGuardian" for the blank row; none for XS (the holder keeps "shadowXS").
std::optional<std::string_view> shadowSpriteFor(const MonsterEntry& row);

// The vertical moves of a slot's enemy object for a row, in order: offsetY if not 0,
// then smallScreenOffsetY if the row has one and the screen is small. The lift of all
// three objects on a small screen is not included (SetMonsterPlan::finalLiftY).
std::vector<float> enemyObjectMoves(const MonsterEntry& row, int displayHeight);

// One move: x kept, y + dy, z set to 0.
constexpr Vec3 moveEnemyObject(Vec3 position, float dy) { return {position.x, position.y + dy, 0}; }

// Everything the set-up does to one slot that has a row.
struct SlotSetup {
    int slot = 0;                                // 1, 2 or 3
    const MonsterEntry* row = nullptr;           // the applied row, never null in a plan
    std::optional<int> pictureSpeciesId;         // getGuardianSprite(id, "preview"); none = blankGuardian
    SlotSettings settings{};                     // the ten EnemySlotStats, in write order
    std::optional<std::string_view> shadowSprite;  // none = keeps "shadowXS"
    std::optional<std::string_view> idleStyle;   // "frontback" into idleStyleField(slot); none = write nothing
    std::optional<Vec3> sizeScale;               // local scale (scale, scale, 1) of sizeObjectN; none = untouched
    std::vector<float> enemyObjectMovesY;        // moves of enemyObjectN, in order
};

SlotSetup slotSetup(int slot, const MonsterEntry& row, int displayHeight);

// The slot's row by lookupMonster(slot, key, poolDraw), set up; none when no row
// applies (the slot is left as it was).
std::optional<SlotSetup> slotSetup(int slot, std::string_view key, int poolDraw, int displayHeight);

// The whole of setMonster after its reads and draws.
struct SetMonsterPlan {
    std::string_view initialShadowSprite = kShadowXS;     // all three shadow holders, before the slots
    std::array<std::optional<SlotSetup>, kEnemySlotCount> slots;  // [0] slot 1 ... [2] slot 3
    std::optional<float> finalLiftY;                      // +20 for all three objects on a small screen, after the slots
};

SetMonsterPlan planSetMonster(const std::array<std::string_view, kEnemySlotCount>& keys,
                              const std::array<int, kEnemySlotCount>& poolDraws, int displayHeight);

}  // namespace numeria
