// Ability catalogue: the 105 built-in guardian abilities.
//
// The rows are written in code (AbilityTable.cpp) but not served from code: the save
// service writes them once to "/ability.ksv" (SaveSystem::SaveAbilityGuardian, called
// by the ability-file load when the file is missing), and every lookup reads them back
// from that file (SaveSystem::LoadAbilityGuardian). A file that already exists keeps
// the rows it was written with.
//
// Row n has id n. Row 0 is the empty ability (empty name, description and grade, kind
// "damage"), which an empty slot (id 0) names. Rows 1 to 104 form families of one name
// stem and one description pattern, one member per grade tier: "Small" for "C",
// "Medium" for "B", "Large" for "A", "XL" for "S".
//
//   ids 1-22     grade C: 22 families, Even Damage ... Gold Digger
//   ids 23-46    grade B: the same 22, then Extra Time, Truth Heal
//   ids 47-70    grade A: likewise
//   ids 71-94    grade S: likewise
//   ids 95, 96   grade S: Rush Victory, Truth Chain (no tier word)
//   ids 97-100   Fast Learner C, B, A, S
//   ids 101-104  Card Scope C, B, A, S
#pragma once

#include <vector>

#include "data/Records.h"

namespace numeria {

constexpr int kAbilityCount = 105;

// The built-in rows, in id order.
const std::vector<Ability>& abilityCatalogue();

}  // namespace numeria
