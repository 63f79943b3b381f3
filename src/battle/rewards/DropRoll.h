// DropRoll: whether a fallen enemy leaves a card or a fragment.
//
// The enemy side rolls once per fallen enemy, at the moment it falls, and only marks
// what was earned (a flag of BattleEarnings); the battle end turns the flags into
// guardians, fragments or gold (DropCardGuardian.h).
//
// dropItem(slot), in this order:
//   1. one draw r = Random::range(1, 101), 1 to 100, kept as randomDropNumber (drawn
//      also for a slot outside 1..3, which then earns nothing);
//   2. card rate = the slot's "enN_rate" plus the Card Scope bonus, kept as droprate;
//      r <= card rate: the slot's card flag, and the card picture;
//   3. else fragment bound = "enN_frate" plus the bonus, kept as dropfrate;
//      r <= fragment bound: the slot's fragment flag, and the fragment picture.
// The fragment test reuses r, so the bound is cumulative: a fragment falls with a chance
// of frate - rate percent, never when frate is not above rate. Rates of 100 or more
// always give a card.
//
// Card Scope bonus (the equipped guardian's abilities, each id once, different ids add
// up): 101 Small +1, 102 Medium +2, 103 Large +3, 104 XL +5. The guardian's row is read
// from the saved list at each rate (EquippedEntry.h); no row, no bonus.
#pragma once

#include <string_view>

#include "battle/rewards/BattleTotals.h"
#include "data/Records.h"

namespace numeria {

// What the last roll used, kept on the enemy side for the scene's pictures and checks.
struct DropRollFigures {
    int droprate = 0;          // card rate of the last roll, bonus included
    int dropfrate = 0;         // fragment bound of the last roll (written when the card failed)
    int randomDropNumber = 0;  // the draw of the last roll, 1..100
};

// The Card Scope bonus of one owned guardian, in percentage points.
int cardScopeBonus(const GuardianOwn& guardian);

// currentRate plus the Card Scope bonus of the guardian at `guardianPosition` in the
// saved owned list (no bonus when the list holds no such row).
int dropRateAdditional(int currentRate, int guardianPosition);

// The roll for the enemy that fell in `enemySeq` (1, 2, 3). Sets the earned flag and
// answers the picture to show: "Card", "Fragment", or "" for nothing.
std::string_view dropItem(int enemySeq, int guardianPosition, BattleEarnings& earned, DropRollFigures& figures);

}  // namespace numeria
