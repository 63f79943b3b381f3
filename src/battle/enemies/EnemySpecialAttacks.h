// EnemySpecialAttacks: which special attack the third enemy starts, by its enemy key.
//
// Once a battle, when the enemy in slot 3 first drops to half its HP or less, the key
// handed over in "sel_enemy3" picks one special attack (a routine of the enemy
// specials) by this table. A key the table does not hold ("random" in match battles,
// the tutorial keys) starts none. The table is EnemySpecialAttackTable.cpp.
#pragma once

#include <span>
#include <string_view>

namespace numeria {

struct EnemySpecialAttack {
    std::string_view key;     // enemy key, compared exactly
    std::string_view attack;  // the special attack's routine
};

std::span<const EnemySpecialAttack> enemySpecialAttackTable();

// The special attack of an enemy key; empty when the table does not hold the key.
std::string_view specialAttackFor(std::string_view enemyKey);

}  // namespace numeria
