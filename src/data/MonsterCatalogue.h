// MonsterCatalogue: the monster catalogue, answered per enemy slot.
//
// The catalogue is read-only data with one question: for an enemy slot (1, 2 or 3), the
// slot's enemy key and the slot's pool draw, which MonsterEntry applies, or none:
//
//   1. the slot's row whose key equals the enemy key (exact, ordinal, case-sensitive);
//   2. otherwise, for the key "random", the slot's row whose pool number is the draw;
//   3. otherwise none ("", a misspelled key, a key of another slot's rows only).
//
// Slot 1 holds 152 rows, slot 2 153 (adds "legendBun"), slot 3 all 154 (adds
// "tutorMinusCyclop"). A row picked through the pool is the slot's own row, with that
// slot's cells. The three slot copies are assembled once, on first use, from the raw
// tables of MonsterTable.cpp (MonsterEntry.h); returned pointers and spans stay valid
// for the whole program.
//
// The draw itself is the set-up's: Random::range(kPoolDrawMin,
// kPoolDrawEnd) once per slot; the mapping from draw to row here is pure.
#pragma once

#include <span>
#include <string_view>

#include "data/MonsterEntry.h"

namespace numeria {

inline constexpr int kEnemySlotCount = 3;
inline constexpr std::string_view kRandomEnemyKey = "random";
inline constexpr int kPoolNumberMin = 1;    // the pool numbers are 1 to 144
inline constexpr int kPoolNumberMax = 144;
inline constexpr int kPoolDrawMin = 1;      // Random::range(kPoolDrawMin, kPoolDrawEnd): 1 to 144
inline constexpr int kPoolDrawEnd = 145;    // exclusive

// Every row of one slot's copy, in table order; empty for a slot other than 1, 2, 3.
std::span<const MonsterEntry> monsterCatalogue(int slot);

// Rule 1 only: the slot's row with exactly this key, or null. "random", "" and unknown
// keys find no row; so does any key for a slot other than 1, 2, 3.
const MonsterEntry* findMonster(int slot, std::string_view key);

// The pool draw for "random": the slot's row with this pool number, or null for a
// number outside 1..144 (or a slot other than 1, 2, 3).
const MonsterEntry* findPoolMonster(int slot, int poolNumber);

// The whole rule: findMonster, else for "random" findPoolMonster(slot, poolDraw), else
// null. This is what the set-up applies for each slot.
const MonsterEntry* lookupMonster(int slot, std::string_view key, int poolDraw);

// The second form of a legendary enemy by its key ("legendBun", "legendMultiDragon"),
// or null for any other key.
const MonsterSecondForm* findSecondForm(std::string_view key);

}  // namespace numeria
