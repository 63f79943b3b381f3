// DropCardPass: the battle end's award of the drops that fallen enemies left.
//
// At every battle end (a win, a loss, and again after a revive) one pass turns the
// earned drop flags (BattleEarnings) into lasting rewards through the save service and
// says what the result popup's drop row shows. Per enemy slot 1, 2, 3 in that order,
// for a slot that left a card or a fragment:
//   - it takes the next result position (drops are packed: the first slot with a drop
//     uses position 1, the next 2, the third 3; position 4 is never filled);
//   - it looks the slot's enemy key up in the drop table (DropTable.h); a row gives the
//     card's species, its grade and the position's picture; no row gives grade "D", no
//     picture and the card id the slot already had (0), so such a drop is species 0;
//   - unless the slot was handled by an earlier pass of this scene:
//       a card, with a free slot: stored as a new guardian (AddNewGuardian.h: no first
//         ability for grade "D", else the species service's roll);
//       a card, with no free slot: sold for the grade's price (dropSalePrice) and its
//         position's sold marker shown; nothing stored, no encyclopedia count;
//       a fragment: count + 1 on every saved fragment of that species, or a new one
//         with count 1, then the list put in its default order; the fragment marker;
//     and the slot is marked handled.
// The free-slot test is made once, before anything is stored, and every card of the
// pass follows it: with one free slot and three cards all three are stored, so the
// collection can end up to two above its limit. At the end the sale gold goes to the
// player record in one status change, made on every pass, also with 0 gold.
//
// The lookup and the picture are made on every pass, a handled slot's too; its marker,
// once shown, stays shown, so a pass reports only the markers it adds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards/BattleTotals.h"

namespace numeria {

class GuardianMasterData;

// What the award keeps from one pass to the next (scene start: ids 0, none handled).
struct DropPassState {
    std::array<int, 3> cardID{};        // card1ID..card3ID: species of slot N's drop
    std::array<bool, 4> isSlotSaved{};  // isSlot1Saved..isSlot4Saved; slot 4 is never used
};

// One result position that the pass touched.
struct DropShown {
    int position = 0;                // result position 1..3
    std::optional<int> iconSpecies;  // species whose "icon" the position shows; none = picture unchanged
    std::string_view marker;         // "sold" or "fragment" to show now; "" = none new
};

struct DropPassResult {
    std::vector<DropShown> shown;  // in position order
    int saleTotal = 0;             // gold paid for sold cards in this pass
};

// True when the saved collection is below the player's slot limit (the guardian file is
// loaded first, then the player file).
bool isSlotFree();

// One pass; `enemyKeys` are the hand-over's "sel_enemy1".."sel_enemy3", `species` the
// scene's species service (for the ability roll of a stored card).
DropPassResult setDropCardAfterBattle(const BattleEarnings& earned, DropPassState& state,
                                      const std::array<std::string, 3>& enemyKeys, GuardianMasterData& species);

}  // namespace numeria
