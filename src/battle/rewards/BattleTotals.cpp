/*
 * Maps an enemy slot number from 1 to 3 onto the matching drop flag. The pointer forms let the
 * drop roll set a flag, and the const forms let the award read one by value. Numbers outside the
 * range give null or false, so pointer callers test before writing.
 */
#include "battle/rewards/BattleTotals.h"

namespace numeria {

bool* BattleEarnings::cardDrop(int slot) {
    switch (slot) {
        case 1: return &earnedDrop1;
        case 2: return &earnedDrop2;
        case 3: return &earnedDrop3;
        default: return nullptr;
    }
}

bool* BattleEarnings::fragmentDrop(int slot) {
    switch (slot) {
        case 1: return &earnedFragmentDrop1;
        case 2: return &earnedFragmentDrop2;
        case 3: return &earnedFragmentDrop3;
        default: return nullptr;
    }
}

bool BattleEarnings::cardDropped(int slot) const {
    switch (slot) {
        case 1: return earnedDrop1;
        case 2: return earnedDrop2;
        case 3: return earnedDrop3;
        default: return false;
    }
}

bool BattleEarnings::fragmentDropped(int slot) const {
    switch (slot) {
        case 1: return earnedFragmentDrop1;
        case 2: return earnedFragmentDrop2;
        case 3: return earnedFragmentDrop3;
        default: return false;
    }
}

}  // namespace numeria
