// The guardian file as the home collection reads and writes it: a tab opened again and
// the pages turned on an unchanged collection read it no more than the sort needs and
// write nothing; a sort writes only a list whose order it changed; a change saved
// elsewhere is seen at the next page turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "HomeFixture.h"
#include "engine/Files.h"
#include "support/TapShown.h"

namespace numeria {
namespace {

class HomeFileReads : public HomeFixture {
protected:
    static int reads() { return Files::readsOf(SaveSystem::kGuardianFile); }
    static std::uint64_t stamp() { return SaveSystem::GuardianFileStamp(); }
    // What one step costs the guardian file: reads, and whether it was written.
    struct Cost {
        int reads;
        bool written;
        bool operator==(const Cost&) const = default;
    };
    template <typename Step>
    Cost costOf(Step step) {
        const int readsBefore = reads();
        const std::uint64_t stampBefore = stamp();
        step();
        return {reads() - readsBefore, stamp() != stampBefore};
    }
};

TEST_F(HomeFileReads, AnUnchangedCollectionIsReadOnceAnOpeningAndNeverOnAPageTurn) {
    own(collection(40));
    openHome();
    openTab("Equip");  // the first opening sorts the list into the file
    openTab("Status");

    EXPECT_EQ(costOf([&] { openTab("Equip"); }), (Cost{1, false})) << "the sort's read only";
    EXPECT_EQ(costOf([&] { tapShown(d, "ArrowRight"); }), (Cost{0, false}));
    EXPECT_EQ(costOf([&] { tapShown(d, "ArrowRight"); }), (Cost{0, false}));
    EXPECT_EQ(costOf([&] { tapShown(d, "ArrowLeft"); }), (Cost{0, false}));
    EXPECT_EQ(costOf([&] { tapShown(d, "SlotSelect2"); }), (Cost{0, false}));
    EXPECT_EQ(home().page, 2);

    openTab("Status");
    EXPECT_EQ(costOf([&] { openTab("Enhance"); }), (Cost{1, false}));
    EXPECT_EQ(costOf([&] { tapShown(d, "ArrowEnhanceRight"); }), (Cost{0, false}));
}

TEST_F(HomeFileReads, ASortWritesOnlyAListWhoseOrderItChanged) {
    // The equipped one, then a grade "C" guardian before a grade "S" one: out of order.
    own({guardian(42, true), guardian(55, false, 10), guardian(149, false, 10)});
    const std::vector<GuardianOwn> stored = saved();
    const std::uint64_t before = stamp();
    const GuardianData sorted = SaveSystem::SortGuardianDefault();
    EXPECT_NE(stamp(), before) << "the order changed: written";
    EXPECT_NE(sorted.guardiansOwn, stored);
    EXPECT_EQ(sorted.guardiansOwn, saved()) << "the sort returns what the file now holds";

    const std::uint64_t inOrder = stamp();
    EXPECT_EQ(SaveSystem::SortGuardianDefault(), sorted);
    EXPECT_EQ(stamp(), inOrder) << "already in order: not written";
}

TEST_F(HomeFileReads, AChangeSavedElsewhereIsSeenAtTheNextPageTurn) {
    own(collection(30));
    openHome();
    openTab("Equip");
    tapShown(d, "ArrowRight");
    const std::string before = d.sprite("ShowSlot1");

    // Another list saved while the tab stands: the next turn reads it.
    std::vector<GuardianOwn> other = saved();
    std::swap(other[0], other[12]);
    other[0].isEquip = false;
    other[12].isEquip = true;
    own(other);
    tapShown(d, "ArrowLeft");
    EXPECT_EQ(costOf([&] { tapShown(d, "ArrowRight"); }), (Cost{0, false})) << "read once, at the first turn";
    EXPECT_NE(d.sprite("ShowSlot1"), before);
    EXPECT_EQ(home().ownedGuardians().guardiansOwn, saved());
}

}  // namespace
}  // namespace numeria
