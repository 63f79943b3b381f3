/*
 * Checks that SaveSystem hands out the same guardian lists, in both orders, and the same four stat
 * bonuses as the catalogue and PlusStat functions they are compared with.
 */
#include <gtest/gtest.h>

#include "data/PlusStat.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {

TEST(SaveSystemCatalogue, TheSaveServiceHandsOutTheSameListsAndBonuses) {
    const auto byId = SaveSystem::getListGuardianData();
    const auto sorted = SaveSystem::getListGuardianDataSorted();
    // A wrong size ends the test here, before the loops use it to index the catalogue's own lists.
    ASSERT_EQ(byId.size(), 163u);
    ASSERT_EQ(sorted.size(), 163u);
    for (std::size_t i = 0; i < byId.size(); ++i) EXPECT_EQ(byId[i].name, getListGuardianData()[i].name);
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i].id, getListGuardianDataSorted()[i].id);
    // 0 and 162 are the two ends of a 163-entry list; 80 lies near the middle.
    for (int id : {0, 80, 162}) {
        EXPECT_EQ(SaveSystem::getPlusStatHP(id), PlusStat::getPlusStatHP(id));
        EXPECT_EQ(SaveSystem::getPlusStatATK(id), PlusStat::getPlusStatATK(id));
        EXPECT_EQ(SaveSystem::getPlusStatTime(id), PlusStat::getPlusStatTime(id));
        EXPECT_EQ(SaveSystem::getPlusStatSP(id), PlusStat::getPlusStatSP(id));
    }
}

}  // namespace numeria
