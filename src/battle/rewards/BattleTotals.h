// BattleTotals: what a battle has earned and what it has paid, as plain values.
//
// Two small records that the battle's components carry as part of themselves, so that
// the reward rules (BattleRewards.h, DropRoll.h, DropCardGuardian.h) are functions of
// values that tests can build without a scene:
//
//   BattleEarnings  the enemy side's earned totals and drop flags (MainEnemy's): gold,
//                   gems and exp gathered as enemies fall and at the win, the grade and
//                   slots a won exam brings, and per enemy slot whether it left a card
//                   or a fragment. Only ever raised during a battle; a revive keeps them.
//   BattleRecord    the battle rules' record of this fight (Calculate's): the won and
//                   lost counts, the answers, the copies taken at each battle end and
//                   the paid marks, the part of the earnings that an earlier end of this
//                   scene already paid, so that an end after a revive pays only the rest.
#pragma once

#include <array>
#include <string>

namespace numeria {

struct BattleEarnings {
    int earnedGold = 0;         // enemies' gold, the win bonus and the Gold Digger bonus
    int earnedGem = 0;          // the win bonus gems
    int earnedExp = 0;          // enemies' exp, the win bonus and the Fast Learner bonus
    std::string earnedGrade;    // the player grade a won exam gives; "" = none
    int earnedMaxSlot = 0;      // guardian slots a won exam gives
    bool earnedDrop1 = false, earnedDrop2 = false, earnedDrop3 = false;  // enemy slot N left a card
    bool earnedFragmentDrop1 = false, earnedFragmentDrop2 = false, earnedFragmentDrop3 = false;  // ... a fragment

    // The card or fragment flag of enemy slot 1..3; null for another slot.
    bool* cardDrop(int slot);
    bool* fragmentDrop(int slot);
    bool cardDropped(int slot) const;
    bool fragmentDropped(int slot) const;
};

struct BattleRecord {
    bool isRevive = false;   // the guardian was revived in this battle
    int totalWIN = 0;        // 1 once this fight is won; added to the record's wins
    int totalLOSE = 0;       // 1 once it is lost
    std::string grade;       // the grade to store; "" = unchanged
    std::array<int, 4> answerTRUE{}, answerFALSE{};  // per operator, index = code - 1
    int maxStreaksTRUE = 0;  // best run of right answers
    int gold = 0, gem = 0;   // copies of the earnings, taken at each battle end
    int energy = 0;          // never changed: a battle end pays no energy
    int maxSlot = 0;         // copy of earnedMaxSlot
    int goldSet = 0, gemSet = 0, expSet = 0;  // paid marks: already paid by an earlier end
};

}  // namespace numeria
