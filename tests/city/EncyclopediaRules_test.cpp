// The encyclopedia's pure rules: pages, a species' state from its records, the arrows.
#include <gtest/gtest.h>

#include <vector>

#include "city/EncyclopediaRules.h"

namespace numeria {
namespace {

TEST(EncyclopediaRules, PagesOfFiveRoundUp) {
    // A partly filled page still counts: 6 entries need 2 pages, and 163 need 33 with three
    // entries on the last. An empty list has 0 pages, not one blank page.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {160, 32}, {163, 33}};
    for (const auto& [count, pages] : cases) EXPECT_EQ(encyclopediaPageMax(count), pages) << count;
    EXPECT_EQ(encyclopediaPosition(1, 0), 0);
    // Pages count from 1 and slots from 0, so slot 4 of page 29 is (29 - 1) * 5 + 4 = 144.
    EXPECT_EQ(encyclopediaPosition(29, 4), 144);
}

TEST(EncyclopediaRules, ASpeciesStateCountsOnlyItsRecordsWithATotal) {
    struct Case {
        std::vector<GuardianRecord> records;
        bool obtained, open;
        const char* badge;
    };
    // A record counts when its species is 3 and its total is above 0. One counting record with a
    // false flag keeps the mark open, in whichever order the records come; a false flag on a zero
    // total, as in the last row, does not.
    const Case cases[] = {
        {{}, false, false, "Not yet"},
        {{{7, 1, false}}, false, false, "Not yet"},                  // another species
        {{{3, 0, false}}, false, false, "Not yet"},                  // never obtained after all
        {{{3, 1, false}}, true, true, "Get 20"},
        {{{3, 4, true}}, true, false, "Received"},
        {{{3, 1, true}, {3, 1, false}}, true, true, "Get 20"},       // a damaged file: open while any is
        {{{3, 1, false}, {3, 1, true}}, true, true, "Get 20"},
        {{{3, 0, false}, {3, 2, true}}, true, false, "Received"},
    };
    for (const Case& c : cases) {
        const EncyclopediaMark mark = encyclopediaMark(c.records, 3);
        EXPECT_EQ(mark.obtained, c.obtained) << c.badge << " / " << c.records.size();
        EXPECT_EQ(mark.open, c.open) << c.badge << " / " << c.records.size();
        EXPECT_EQ(encyclopediaBadgeText(mark), c.badge);
    }
}

TEST(EncyclopediaRules, ArrowsTurnOnlyWhereThereIsAPage) {
    struct Case {
        int page, pageMax;
        bool left, right;
    };
    // With no pages at all the current page is still 1, so the right arrow has to depend on page <
    // pageMax; a mere inequality would turn it on for 1 of 0.
    const Case cases[] = {{1, 0, false, false}, {1, 1, false, false}, {1, 33, false, true},
                          {2, 33, true, true},  {32, 33, true, true}, {33, 33, true, false}};
    for (const Case& c : cases) {
        const EncyclopediaArrows arrows = encyclopediaArrows(c.page, c.pageMax);
        EXPECT_EQ(arrows.left, c.left) << c.page << "/" << c.pageMax;
        EXPECT_EQ(arrows.right, c.right) << c.page << "/" << c.pageMax;
    }
}

}  // namespace
}  // namespace numeria
