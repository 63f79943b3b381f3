// The fragment screen: paging twelve to a page, the selected entry's panels, and the
// merge of eight fragments into a guardian; plus the paging rules on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "summon/FragmentRules.h"
#include "summon/GenerateSummon.h"
#include "summon/SummonScene.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// The page count rounds up at twelve entries a page: 12 entries fill one page, the 13th opens a
// second, and an empty list has zero pages. The page start is the zero-based index of the page's
// first entry, so page 3 starts at (3 - 1) * 12 = 24.
TEST(FragmentRules, PagesAndArrows) {
    const std::pair<int, int> pages[] = {{0, 0}, {1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}};
    for (const auto& [entries, count] : pages) EXPECT_EQ(fragmentPageCount(entries), count) << entries;
    EXPECT_EQ(fragmentPageStart(1), 0);
    EXPECT_EQ(fragmentPageStart(3), 24);
    struct Case {
        int page, pageMax;
        bool left, right;
    };
    // Left is lit when the page is above 1 and right when it is below pageMax. The first row is
    // the empty list: the screen is still on page 1 while pageMax is 0, and both arrows have to
    // stay off.
    const Case arrows[] = {{1, 0, false, false}, {1, 1, false, false}, {1, 2, false, true},
                           {2, 3, true, true},   {3, 3, true, false}};
    for (const Case& c : arrows) {
        const FragmentArrows a = fragmentArrows(c.page, c.pageMax);
        EXPECT_EQ(a.left, c.left) << c.page << " of " << c.pageMax;
        EXPECT_EQ(a.right, c.right) << c.page << " of " << c.pageMax;
    }
}

TEST(FragmentRules, TheInfoTextShowsOperatorCodesAndAWholeTime) {
    Guardian g;
    g.hp = 12;
    g.sp = 20;
    g.time = 90.0f;
    g.atk = 3;
    g.strong = 1;
    g.weak = 5;
    // The float time of 90.0f has to come out as "90", without a decimal part. The match is exact,
    // so the blank lines and the values that lack a leading colon are part of the format.
    EXPECT_EQ(fragmentInfoText(g), "\n12\n: 20\n: 90\n\n: 3\n: 1\n: 5");
    EXPECT_EQ(fragmentCountText(8), "×8");
    // The look is returned as a pointer that is null for grade E and for no grade at all, so a
    // caller has to test it before reading a frame name. The ASSERT does that here for the
    // dereference below.
    ASSERT_NE(fragmentGradeLook(Grade::B), nullptr);
    EXPECT_EQ(fragmentGradeLook(Grade::B)->slotFrame, "slotGradeRed");
    EXPECT_EQ(fragmentGradeLook(Grade::E), nullptr);
    EXPECT_EQ(fragmentGradeLook(std::nullopt), nullptr);
}

class FragmentScreen : public ::testing::Test {
protected:
    Driver d;

    // The species of a grade, in catalogue order.
    static std::vector<int> speciesOfGrade(const std::string& grade) {
        std::vector<int> ids;
        for (const Guardian& g : SaveSystem::getListGuardianData())
            if (g.grade == grade) ids.push_back(g.id);
        return ids;
    }
    // Stores one entry per species with the given counts (in grade "D" species, which
    // the scene's sort keeps in this order).
    static std::vector<int> holdFragments(const std::vector<int>& counts) {
        // Entry i gets the i-th grade D species. The at() call throws if a test asks for more
        // entries than there are such species, instead of reading past the end.
        const std::vector<int> ids = speciesOfGrade("D");
        std::vector<FragmentOwn> list;
        for (size_t i = 0; i < counts.size(); ++i)
            list.emplace_back(static_cast<int>(i), ids.at(i), counts[i], 0);
        SaveSystem::SaveFragment(list);
        // The species ids come back cut to the number of entries, so ids[n] is the species of
        // stored entry n and of selectedIndex n.
        return std::vector<int>(ids.begin(), ids.begin() + static_cast<long>(counts.size()));
    }
    static void setMaxSlot(int maxSlot) {
        // The player is loaded, changed and saved whole, so the other player fields keep their
        // stored values.
        PlayerData p = SaveSystem::LoadPlayer();
        p.maxSlot = maxSlot;
        SaveSystem::SavePlayer(p);
    }
    // Fragments have to be saved before this call, because the screen is filled from the save
    // file. A failing ASSERT in here leaves open() but not the calling test, which then runs on
    // and reports further failures.
    void open() {
        d.engine().registerScene("SummonScene", buildSummonScene);
        ASSERT_TRUE(d.load("SummonScene"));
        d.runFor(1.6);
        ASSERT_TRUE(d.tap("buttonFragments"));
    }
    std::string picture(std::string_view role) {
        PictureHolder* holder = PictureHolder::find(*d.engine().scene(), role);
        // A missing holder gives a text that matches no sprite name, so the test fails with a
        // readable message instead of dereferencing null.
        return holder ? holder->image().sprite : "<no holder>";
    }
    // This dereferences without a check, so it may be called only once open() has loaded the
    // scene.
    GenerateSummon& logic() { return *d.find("GenerateSummon")->getComponent<GenerateSummon>(); }
    // Both readers go back to the save file on each call, so the tests compare what was stored and
    // not what the screen holds in memory.
    static std::vector<FragmentOwn> fragments() { return SaveSystem::LoadFragment().fragmentOwn; }
    static std::vector<GuardianOwn> owned() { return SaveSystem::LoadGuardianPlayer().guardiansOwn; }
};

TEST_F(FragmentScreen, TwelveEntriesAreOnePageWithBothArrowsIdle) {
    // Twelve is the largest count that still fits one page, so a page count that is one too high
    // shows up here.
    holdFragments(std::vector<int>(12, 1));
    open();
    EXPECT_TRUE(d.shown("ScreenFragmentSummon"));
    EXPECT_EQ(d.text("selectedPage"), "Page 1 of 1");
    EXPECT_EQ(picture("ArrowFragmentLeft"), "SlotNavigationDisabled");
    EXPECT_EQ(picture("ArrowFragmentRight"), "SlotNavigationDisabled");
    EXPECT_FALSE(d.flag("ArrowFragmentLeft", "isIddle"));
    EXPECT_FALSE(d.flag("ArrowFragmentRight", "isIddle"));
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(d.shown("fragmentSlot" + std::to_string(n))) << n;
    EXPECT_EQ(picture("ShowFragmentSelect1"), "SlotItemSelected");
    EXPECT_EQ(picture("ShowFragmentSelect2"), "SlotItem");
    EXPECT_EQ(d.text("textFragmentCount1"), "×1");
    EXPECT_EQ(picture("ShowFragmentGrade1"), "slotGradeGreen");
    d.swipe(false);  // nowhere to go
    EXPECT_EQ(d.text("selectedPage"), "Page 1 of 1");
}

TEST_F(FragmentScreen, ThirteenEntriesPageByArrowAndSwipeAndReopenOnPageOne) {
    const std::vector<int> ids = holdFragments(std::vector<int>(13, 2));
    open();
    EXPECT_EQ(d.text("selectedPage"), "Page 1 of 2");
    EXPECT_EQ(picture("ArrowFragmentRight"), "SlotNavigationEnabled");
    EXPECT_TRUE(d.flag("ArrowFragmentRight", "isIddle"));
    ASSERT_TRUE(d.tap("ArrowFragmentRight"));
    EXPECT_EQ(d.text("selectedPage"), "Page 2 of 2");
    // The click look is set by the tap itself and has to be gone 0.15 seconds later.
    EXPECT_TRUE(d.flag("ArrowFragmentRight", "isClicked"));
    d.runFor(0.15);
    EXPECT_FALSE(d.flag("ArrowFragmentRight", "isClicked"));
    EXPECT_TRUE(d.shown("fragmentSlot1"));
    // The second page holds one entry. The other eleven slots have to be hidden and their count
    // texts emptied, or the numbers of page one would linger there.
    for (int n = 2; n <= 12; ++n) {
        EXPECT_FALSE(d.shown("fragmentSlot" + std::to_string(n))) << n;
        EXPECT_EQ(d.text("textFragmentCount" + std::to_string(n)), "") << n;
    }
    // The selection is an index into the whole list, not into the page: turning to page 2 selects
    // its first entry, (2 - 1) * 12 = 12.
    EXPECT_EQ(logic().selectedIndex, 12);
    // The catalogue is indexed directly by species id, which relies on each id being equal to its
    // position in the list.
    EXPECT_EQ(d.text("FragmentGuardianName"), SaveSystem::getListGuardianData()[static_cast<size_t>(ids[12])].name);
    EXPECT_EQ(picture("ArrowFragmentLeft"), "SlotNavigationEnabled");
    EXPECT_EQ(picture("ArrowFragmentRight"), "SlotNavigationDisabled");

    ASSERT_TRUE(d.tap("ArrowFragmentRight"));  // the last page: nothing, no click look
    EXPECT_FALSE(d.flag("ArrowFragmentRight", "isClicked"));

    d.swipe(true);  // the finger moves left: back a page
    d.step();
    EXPECT_EQ(d.text("selectedPage"), "Page 1 of 2");
    d.swipe(false);
    d.step();
    EXPECT_EQ(d.text("selectedPage"), "Page 2 of 2");

    ASSERT_TRUE(d.tap("buttonBackFragment"));
    EXPECT_FALSE(d.shown("ScreenFragmentSummon"));
    d.swipe(true);  // the main menu is in front: no paging
    d.step();
    // The page number outlives closing the screen. It still being 2 shows that the swipe was
    // ignored, since the same swipe would have gone back to page 1; the reset to page 1 comes with
    // the reopening.
    EXPECT_EQ(logic().page, 2);
    ASSERT_TRUE(d.tap("buttonFragments"));
    EXPECT_EQ(d.text("selectedPage"), "Page 1 of 2");
    EXPECT_EQ(logic().selectedIndex, 0);
}

TEST_F(FragmentScreen, EightFragmentsMergeOnceAndTheEntryStaysAtZero) {
    const std::vector<int> ids = holdFragments({3, 8});
    open();
    ASSERT_TRUE(d.tap("fragmentSlot2"));
    EXPECT_EQ(picture("ShowButtonSummonFragment"), "buttonEnabled");
    EXPECT_EQ(logic().drawGrade, Grade::D);
    // The size before the merge is also the unique id expected for the new guardian, because ids
    // follow the position in the list.
    const size_t before = owned().size();
    ASSERT_TRUE(d.tap("ShowButtonSummonFragment"));
    // This has to be an ASSERT: the lines below read the last guardian, which would be an older
    // one if nothing had been added.
    ASSERT_EQ(owned().size(), before + 1);
    const GuardianOwn made = owned().back();
    EXPECT_EQ(made.id, ids[1]);
    EXPECT_EQ(made.abilityId1, 0);  // grade D: no ability
    EXPECT_EQ(made.uniqueId, static_cast<int>(before));
    // A merge costs eight, so 8 - 8 leaves 0. The emptied entry stays in the list, which keeps the
    // index of the entries after it unchanged.
    EXPECT_EQ(fragments().at(1).count, 0);
    EXPECT_EQ(fragments().size(), 2u);
    EXPECT_EQ(d.text("textFragmentCount2"), "×0");
    EXPECT_EQ(picture("ShowButtonSummonFragment"), "buttonDisabled");

    // The guardian and the reduced count were already stored by the tap. The process panel and the
    // result that replaces it merely present a finished merge.
    EXPECT_TRUE(d.shown("fragmentProcess"));
    EXPECT_FALSE(d.shown("fragmentResult"));
    d.runFor(1.25);
    EXPECT_FALSE(d.shown("fragmentProcess"));
    EXPECT_TRUE(d.shown("fragmentResult"));
    EXPECT_TRUE(d.find("drawSummonResultD")->snd().isPlaying());
    EXPECT_EQ(d.text("FragmentResultName"),
              SaveSystem::getListGuardianData()[static_cast<size_t>(ids[1])].name + "!!");
    ASSERT_TRUE(d.tap("ButtonCloseFragmentPopup"));
    EXPECT_FALSE(d.shown("fragmentPopup"));

    // The tap still lands on the disabled button, so the merge itself has to check the count.
    ASSERT_TRUE(d.tap("ShowButtonSummonFragment"));  // 0 left: nothing
    EXPECT_EQ(owned().size(), before + 1);
    EXPECT_FALSE(d.shown("fragmentPopup"));
}

TEST_F(FragmentScreen, SevenFragmentsDoNothingAndAFullCollectionGetsTheSlotPopup) {
    holdFragments({7, 12});
    open();
    const size_t before = owned().size();
    ASSERT_TRUE(d.tap("ShowButtonSummonFragment"));  // slot 1 holds 7
    EXPECT_EQ(owned().size(), before);
    EXPECT_FALSE(d.shown("fragmentPopup"));
    EXPECT_FALSE(d.shown("PopupLimitSlot"));

    // A limit equal to the number owned leaves no free slot. It is saved after the screen was
    // opened, so the merge has to work with the limit stored at the time of the tap.
    setMaxSlot(static_cast<int>(before));
    ASSERT_TRUE(d.tap("fragmentSlot2"));  // 12 fragments, but no free slot
    ASSERT_TRUE(d.tap("ShowButtonSummonFragment"));
    EXPECT_TRUE(d.shown("PopupLimitSlot"));
    EXPECT_EQ(owned().size(), before);
    // The slot check comes before any spending: all 12 fragments are still there after the popup.
    EXPECT_EQ(fragments().at(1).count, 12);
    ASSERT_TRUE(d.tap("ButtonCloseLimitSlot"));
    EXPECT_FALSE(d.shown("PopupLimitSlot"));
}

TEST_F(FragmentScreen, AMergeOfAnAbilityGradeSpeciesRollsItsFirstAbility) {
    const int species = speciesOfGrade("B").at(0);
    SaveSystem::SaveFragment({FragmentOwn(0, species, 8, 0)});
    open();
    EXPECT_EQ(logic().drawGrade, Grade::B);
    ASSERT_TRUE(d.tap("ShowButtonSummonFragment"));
    const GuardianOwn made = owned().back();
    EXPECT_EQ(made.id, species);
    // The ability roll is not scripted here, so the test can ask for some ability but not for a
    // particular one.
    EXPECT_NE(made.abilityId1, 0);
    EXPECT_EQ(made.abilityId2, 0);
    EXPECT_FALSE(made.isEquip);
}

TEST_F(FragmentScreen, FragmentsOfASpeciesTheCatalogueLacksAreNotSpent) {
    // Nine fragments are enough for a merge, so the unknown species is the one thing that can stop
    // it.
    SaveSystem::SaveFragment({FragmentOwn(0, 400, 9, 0)});
    open();
    const size_t before = owned().size();
    ASSERT_TRUE(d.tap("ShowButtonSummonFragment"));
    EXPECT_EQ(owned().size(), before);
    EXPECT_EQ(fragments().at(0).count, 9);
    EXPECT_TRUE(d.logged("SUMMON: fragments of species 400 cannot become a guardian here; nothing spent"));
}

}  // namespace
}  // namespace numeria
