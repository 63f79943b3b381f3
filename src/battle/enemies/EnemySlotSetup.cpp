/*
 * Turns monster rows into a plan of plain values that the battle scene can apply without deciding
 * anything itself. planSetMonster walks the slots, looks up a row for each key and draw, and lets
 * the row overload of slotSetup gather settings, shadow, idle style, scale and moves. Slots count
 * from 1 while the arrays count from 0, so the accessors check the slot before they subtract. The
 * plan points at its rows, so these must outlive it.
 */
#include "battle/enemies/EnemySlotSetup.h"

#include "data/SettingKeys.h"

namespace numeria {
namespace {

// A slot's ten keys in write order, from the settings table.
constexpr std::array<std::string_view, kSlotStatCount> statKeysOf(std::size_t i) {
    using namespace enemy_keys;
    // This order must match the values in slotSettings, which pairs key and value by position
    // alone.
    return {kName[i], kHp[i], kAtk[i], kSpd[i], kExp[i], kGold[i], kType[i], kStrong[i], kWeak[i], kGrade[i]};
}

// Built at compile time. A larger kEnemySlotCount also needs another statKeysOf entry here, or the
// added slot gets ten empty keys.
constexpr std::array<std::array<std::string_view, kSlotStatCount>, kEnemySlotCount> kStatKeys = {
    statKeysOf(0), statKeysOf(1), statKeysOf(2)};
constexpr std::array<std::string_view, kSlotStatCount> kNoKeys{};

constexpr std::array<std::string_view, kEnemySlotCount> kEnemyKeySettings = {handover::kEnemy1, handover::kEnemy2,
                                                                             handover::kEnemy3};
constexpr std::array<std::string_view, kEnemySlotCount> kIdleStyleFields = {"enemy1move", "enemy2move", "enemy3move"};

// Slot 0 would otherwise become index -1, which the cast to size_t turns into a huge number.
bool validSlot(int slot) { return slot >= 1 && slot <= kEnemySlotCount; }

}  // namespace

std::string_view enemyKeySetting(int slot) {
    return validSlot(slot) ? kEnemyKeySettings[static_cast<std::size_t>(slot - 1)] : std::string_view{};
}

std::string_view idleStyleField(int slot) {
    return validSlot(slot) ? kIdleStyleFields[static_cast<std::size_t>(slot - 1)] : std::string_view{};
}

// Both results are arrays of static storage, so the returned reference stays valid; a temporary in
// place of kNoKeys would dangle.
const std::array<std::string_view, kSlotStatCount>& slotStatKeys(int slot) {
    return validSlot(slot) ? kStatKeys[static_cast<std::size_t>(slot - 1)] : kNoKeys;
}

// Text values are held as views, so the text behind the row must live as long as the settings.
SlotSettings slotSettings(int slot, const MonsterEntry& row) {
    const auto& k = slotStatKeys(slot);
    return {{
        {k[0], row.name},
        {k[1], row.hp},
        {k[2], row.atk},
        {k[3], row.spd},
        {k[4], row.exp},
        {k[5], row.gold},
        {k[6], row.type},
        {k[7], row.strong},
        {k[8], row.weak},
        {k[9], row.grade},
    }};
}

std::optional<std::string_view> shadowSpriteFor(const MonsterEntry& row) {
    if (row.shadow == "S") return kShadowS;
    if (row.shadow == "M") return kShadowM;
    if (row.shadow == "L") return kShadowL;
    if (row.shadow == "blank") return kBlankGuardian;
    return std::nullopt;  // "XS": the holder keeps the shadowXS every shadow starts with
}

// With offsetY -10 and a small-screen offset of 15, height 1999 gives {-10, 15} and height 2000
// gives {-10}. The second offset is tested for presence, not for 0, so a stored 0 still makes a
// move.
std::vector<float> enemyObjectMoves(const MonsterEntry& row, int displayHeight) {
    std::vector<float> moves;
    if (row.offsetY != 0) moves.push_back(row.offsetY);
    if (row.smallScreenOffsetY && isSmallScreen(displayHeight)) moves.push_back(*row.smallScreenOffsetY);
    return moves;
}

SlotSetup slotSetup(int slot, const MonsterEntry& row, int displayHeight) {
    SlotSetup s;
    s.slot = slot;
    s.row = &row;
    s.pictureSpeciesId = row.id;  // the blank row has none: blankGuardian
    s.settings = slotSettings(slot, row);
    s.shadowSprite = shadowSpriteFor(row);
    // Any other move style in the row is dropped, and idleStyle stays unset.
    if (row.move == kFrontBack) s.idleStyle = kFrontBack;
    if (row.scale != 1) s.sizeScale = Vec3{row.scale, row.scale, 1};
    s.enemyObjectMovesY = enemyObjectMoves(row, displayHeight);
    return s;
}

std::optional<SlotSetup> slotSetup(int slot, std::string_view key, int poolDraw, int displayHeight) {
    const MonsterEntry* row = lookupMonster(slot, key, poolDraw);
    if (!row) return std::nullopt;
    return slotSetup(slot, *row, displayHeight);
}

SetMonsterPlan planSetMonster(const std::array<std::string_view, kEnemySlotCount>& keys,
                              const std::array<int, kEnemySlotCount>& poolDraws, int displayHeight) {
    SetMonsterPlan plan;
    for (int slot = 1; slot <= kEnemySlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        // A key without a row leaves its entry empty but keeps its place, so slots[2] is slot 3
        // even when slot 2 has none.
        plan.slots[i] = slotSetup(slot, keys[i], poolDraws[i], displayHeight);
    }
    if (isSmallScreen(displayHeight)) plan.finalLiftY = kSmallScreenLift;
    return plan;
}

}  // namespace numeria
