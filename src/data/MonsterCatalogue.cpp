/*
 * Turns the raw monster tables into one finished copy per enemy slot and answers lookups from
 * those copies. The first valid request assembles all three; after that a key lookup scans the
 * slot's rows, while a pool lookup goes through an index array. Second forms are looked up
 * directly in their raw table, independent of any slot.
 */
#include "data/MonsterCatalogue.h"

#include <array>
#include <cassert>
#include <vector>

namespace numeria {
namespace {

struct SlotCopy {
    std::vector<MonsterEntry> rows;
    // Indices rather than pointers, because `rows` may reallocate while it grows. The extra
    // element lets a pool number be used directly as the index, leaving element 0 unused.
    std::array<int, kPoolNumberMax + 1> poolIndex{};  // pool number -> index in rows; -1 = none
};

// A key without a holding entry belongs to every slot. `slot` must be 1 to 3, since it is used as
// an index unchecked.
bool heldBy(std::string_view key, int slot) {
    for (const MonsterSlotHolding& h : monsterSlotHoldings()) {
        if (h.key == key) return h.heldBySlot[static_cast<std::size_t>(slot - 1)];
    }
    return true;
}

// Only cells that carry a value are written, so an override can set a cell to 0 but cannot empty
// an optional one.
void applyCells(MonsterEntry& row, const MonsterCells& c) {
    if (c.hp) row.hp = *c.hp;
    if (c.atk) row.atk = *c.atk;
    if (c.exp) row.exp = *c.exp;
    if (c.gold) row.gold = *c.gold;
    if (c.shadow) row.shadow = *c.shadow;
    if (c.scale) row.scale = *c.scale;
    if (c.offsetY) row.offsetY = *c.offsetY;
    if (c.smallScreenOffsetY) row.smallScreenOffsetY = *c.smallScreenOffsetY;
    if (c.move) row.move = *c.move;
}

SlotCopy assemble(int slot) {
    SlotCopy copy;
    copy.poolIndex.fill(-1);
    for (const MonsterEntry& base : monsterTable()) {
        if (!heldBy(base.key, slot)) continue;
        MonsterEntry row = base;
        // Overrides go onto a copy, so the shared table stays as it is for the other slots. If
        // several entries match the same slot and key, the later one wins cell by cell.
        for (const MonsterSlotCells& c : monsterSlotCells()) {
            if (c.slot == slot && c.key == base.key) applyCells(row, c.cells);
        }
        if (row.poolNumber) {
            const int n = *row.poolNumber;
            assert(n >= kPoolNumberMin && n <= kPoolNumberMax && "MonsterTable: pool number out of 1..144");
            assert(copy.poolIndex[static_cast<std::size_t>(n)] == -1 && "MonsterTable: pool number used twice");
            // The size is read before the row is appended, so it equals the position the row is
            // about to take.
            copy.poolIndex[static_cast<std::size_t>(n)] = static_cast<int>(copy.rows.size());
        }
        copy.rows.push_back(row);
    }
    return copy;
}

const SlotCopy* slotCopy(int slot) {
    // Being static, the copies are built once and never change, which keeps the pointers and spans
    // handed out valid.
    static const std::array<SlotCopy, kEnemySlotCount> copies{assemble(1), assemble(2), assemble(3)};
    if (slot < 1 || slot > kEnemySlotCount) return nullptr;
    return &copies[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

std::span<const MonsterEntry> monsterCatalogue(int slot) {
    const SlotCopy* copy = slotCopy(slot);
    if (!copy) return {};
    return copy->rows;
}

const MonsterEntry* findMonster(int slot, std::string_view key) {
    for (const MonsterEntry& row : monsterCatalogue(slot)) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

const MonsterEntry* findPoolMonster(int slot, int poolNumber) {
    const SlotCopy* copy = slotCopy(slot);
    if (!copy || poolNumber < kPoolNumberMin || poolNumber > kPoolNumberMax) return nullptr;
    const int index = copy->poolIndex[static_cast<std::size_t>(poolNumber)];
    // -1 marks a number that no row of this slot carries; index 0 is a real row.
    return index < 0 ? nullptr : &copy->rows[static_cast<std::size_t>(index)];
}

const MonsterEntry* lookupMonster(int slot, std::string_view key, int poolDraw) {
    // The key is tried first, so `poolDraw` matters only when no row matches and the key is
    // "random".
    if (const MonsterEntry* row = findMonster(slot, key)) return row;
    if (key == kRandomEnemyKey) return findPoolMonster(slot, poolDraw);
    return nullptr;
}

const MonsterSecondForm* findSecondForm(std::string_view key) {
    for (const MonsterSecondForm& form : monsterSecondForms()) {
        if (form.key == key) return &form;
    }
    return nullptr;
}

}  // namespace numeria
