/*
 * Plays the enhancement of a guardian twice over: first the plain rules by direct calls, then the
 * Enhance tab through taps on the running home scene. A test stores its list with own() before it
 * opens the tab, because opening sorts the list and slot N of a page then stands for a position in
 * that sorted list. Three picks follow in a fixed order, base, offer 1, offer 2, and the scene's
 * HomeCollection holds them until the start button is tapped. The start charges the gold, removes
 * both offers and stores the stronger base, so the tests compare the popup and the grids with the
 * save files read back afterwards.
 */
#include "home/HomeEnhance.h"

#include "HomeFixture.h"
#include "engine/Files.h"
#include "data/EquippedStats.h"
#include "home/HomeAbility.h"
#include "data/AbilityCatalogue.h"

namespace numeria {
namespace {

// [SECTION] Rules

TEST(HomeEnhanceRules, OfferValueBySpeciesThenGrade) {
    // The first number is the gold an offer costs, the second the exp it gives. Both offers are
    // added up: two of species 4 make 50000 gold and 100000 exp, the sums the tests on the tab
    // expect.
    EXPECT_EQ(offerValue(4), (OfferValue{25000, 50000}));
    EXPECT_EQ(offerValue(7), (OfferValue{25000, 50000}));
    EXPECT_EQ(offerValue(8), (OfferValue{50000, 200000}));   // grade "A", but its own row
    EXPECT_EQ(offerValue(12), (OfferValue{100000, 25000}));  // "S": costs more than it gives
    EXPECT_EQ(offerValue(11), (OfferValue{50000, 10000}));   // "A"
    EXPECT_EQ(offerValue(9), (OfferValue{25000, 5000}));     // "B"
    EXPECT_EQ(offerValue(42), (OfferValue{10000, 1000}));    // "C"
    EXPECT_EQ(offerValue(0), (OfferValue{5000, 500}));       // "D"
}

TEST(HomeEnhanceRules, CategoryAndDescription) {
    // "Perfect" needs all three guardians to be of one species. One differing offer, in either
    // place, makes it "Normal".
    EXPECT_EQ(enhanceCategory(4, 4, 4), "Perfect");
    EXPECT_EQ(enhanceCategory(4, 4, 5), "Normal");
    EXPECT_EQ(enhanceCategory(4, 5, 4), "Normal");
    // 25500 is the exp of an "S" and a "D" offer together, 25000 + 500. The last argument says
    // whether the base has a free ability slot, and it changes the "Perfect" wording.
    EXPECT_EQ(enhanceDescription("Normal", 25500, true), "Your base Guardian will receive 25500 EXP.");
    EXPECT_EQ(enhanceDescription("Perfect", 100000, true),
              "Your Guardian will receive 100000 EXP, bonus status and 1 additional ability!");
    EXPECT_EQ(enhanceDescription("Perfect", 100000, false),
              "Your Guardian will receive 100000 EXP. Your guardian already have max ability slot.");
}

TEST(HomeEnhanceRules, AFreeSlotWithinTheGradesAllowance) {
    // An ability id of 0 is an empty slot, and guardian() pads the list to four with zeros. The
    // grade caps how many of the four may be used: "D" none, "C" one, "B" two, "A" three, "S" all
    // four. So a "D" guardian with four empty slots still has no free one.
    EXPECT_FALSE(hasFreeAbilitySlot(guardian(0), Grade::D));
    EXPECT_TRUE(hasFreeAbilitySlot(guardian(42), Grade::C));
    EXPECT_FALSE(hasFreeAbilitySlot(guardian(42, false, 0, {1}), Grade::C));
    EXPECT_TRUE(hasFreeAbilitySlot(guardian(4, false, 0, {1}), Grade::B));
    EXPECT_FALSE(hasFreeAbilitySlot(guardian(4, false, 0, {1, 2}), Grade::B));
    EXPECT_FALSE(hasFreeAbilitySlot(guardian(8, false, 0, {1, 2, 3}), Grade::A));
    EXPECT_TRUE(hasFreeAbilitySlot(guardian(12, false, 0, {1, 2, 3}), Grade::S));
}

TEST(HomeEnhanceRules, OffersLeaveInPickOrder) {
    std::vector<GuardianOwn> list;
    // Species i stands at position i, so after a removal the id still tells where a guardian came
    // from. guardian() leaves each uniqueId at 0, so the uniqueId check further down passes only
    // if the list was renumbered.
    for (int i = 0; i < 9; ++i) list.push_back(guardian(i));
    // Offer 1 at 2, offer 2 at 7: 2 goes first, then the one that moved to 6.
    std::vector<GuardianOwn> left = withoutOffers(list, 2, 7);
    ASSERT_EQ(left.size(), 7u);
    for (const GuardianOwn& g : left) EXPECT_TRUE(g.id != 2 && g.id != 7) << g.id;
    // Offer 1 at 7, offer 2 at 2.
    left = withoutOffers(list, 7, 2);
    // Here the later position goes first, so 2 has not moved when its turn comes. Lowering the
    // second position regardless of the order would remove the guardian at 1 instead.
    for (const GuardianOwn& g : left) EXPECT_TRUE(g.id != 2 && g.id != 7) << g.id;
    for (std::size_t i = 0; i < left.size(); ++i) EXPECT_EQ(left[i].uniqueId, static_cast<int>(i));
    // The base moves up by one for each offer that stood before it: 5 with offers at 1 and 3
    // becomes 3, 0 stays 0, and 4 with offers at 6 and 2 becomes 3.
    EXPECT_EQ(positionAfterOffers(5, 1, 3), 3);
    EXPECT_EQ(positionAfterOffers(0, 1, 2), 0);
    EXPECT_EQ(positionAfterOffers(4, 6, 2), 3);
}

// [SECTION] Playing the tab

class HomeEnhance : public HomeFixture {
protected:
    void openEnhance() {
        openHome();
        openTab("Enhance");
    }
    // Taps slot N of the enhance grid and confirms the pick.
    void pick(int slot) {
        // The slot counts within the page on show. Whether the tap makes a base, offer 1 or offer
        // 2 depends on how many picks are already made. Taps that should be refused can't go
        // through pick(), since it insists on the popup. A failed ASSERT here leaves pick() alone,
        // and the calling test goes on.
        tapShown(d, "EnhanceSlot" + std::to_string(slot));
        ASSERT_TRUE(d.shown("boxPopupSelectEnhance")) << "slot " << slot;
        tapShown(d, "ButtonYesSelectEnhance");
        EXPECT_FALSE(d.shown("boxPopupSelectEnhance"));
    }
    bool picked(int slot) {
        return d.sprite("ShowEnhanceSelect" + std::to_string(slot)) == sprite::kEnhanceSlotDisable;
    }
    // These texts stand not just at zero picks but also after a drop from three picks to two:
    // category and cost need both offers.
    void expectRestTexts() {
        EXPECT_EQ(d.text("textEnhanceStatus"), "Status: -");
        EXPECT_EQ(d.text("textEnhanceStatusDesc"), "Select Guardian as base, and 2 guardian as offer.");
        EXPECT_EQ(d.text("textEnhanceCost"), "Enhancement Cost: -");
    }
    // The save holds exp and no level, so the level is worked out from the exp and the species'
    // grade.
    static int levelOf(const GuardianOwn& g) {
        StatusEngine engine;
        return engine.getLevel(g.curExp, guardianSpecies(g.id).grade);
    }
};

TEST_F(HomeEnhance, APerfectEnhancementOfThreePlusCalcu) {
    // The base already has one of its two "B" slots filled with ability 23, which leaves exactly
    // one for the reward. The gold is the cost of 50000 plus 10000 that must remain.
    own({guardian(42, true), guardian(4, false, 0, {23}), guardian(4), guardian(4), guardian(0)});
    setGold(60000);
    openEnhance();
    // Slot 2 is position 1 of the sorted list. This stops the test if the sort has put something
    // else there, as the picks below would then mean other guardians.
    ASSERT_EQ(saved()[1].id, 4);

    tapShown(d, "EnhanceSlot2");
    EXPECT_EQ(d.text("popupSelectedEnhanceText"), "Are you sure to select\nPlus Calcu (Lv.1)\nas Base Guardian?");
    tapShown(d, "ButtonYesSelectEnhance");
    EXPECT_EQ(d.sprite("ShowEnhancePreviewBase"), fitOf(4));
    EXPECT_EQ(d.sprite("ShowEnhanceBase"), iconOf(4));
    EXPECT_TRUE(d.shown("dropGuardianBase"));
    tapShown(d, "EnhanceSlot3");
    EXPECT_EQ(d.text("popupSelectedEnhanceText"), "Are you sure to select\nPlus Calcu (Lv.1)\nas Offer 1 Guardian?");
    tapShown(d, "ButtonYesSelectEnhance");
    // The drop button moves on to the newest pick, so picks can be undone only from the last one
    // back.
    EXPECT_FALSE(d.shown("dropGuardianBase"));
    EXPECT_TRUE(d.shown("dropGuardianOffer1"));
    tapShown(d, "EnhanceSlot4");
    EXPECT_EQ(d.text("popupSelectedEnhanceText"), "Are you sure to select\nPlus Calcu (Lv.1)\nas Offer 2 Guardian?");
    tapShown(d, "ButtonYesSelectEnhance");

    EXPECT_EQ(d.text("textEnhanceStatus"), "Category: Perfect!");
    EXPECT_EQ(d.text("textEnhanceStatusDesc"),
              "Your Guardian will receive 100000 EXP, bonus status and 1 additional ability!");
    EXPECT_EQ(d.text("textEnhanceCost"), "Enhancement Cost: 50000 gold");
    EXPECT_EQ(d.sprite("ShowEnhanceButton"), sprite::kEquipEnabled);
    EXPECT_TRUE(picked(2) && picked(3) && picked(4));
    EXPECT_FALSE(picked(1) || picked(5));
    EXPECT_EQ(saved().size(), 5u);  // nothing saved before the start

    // The start draws twice, first for the grade and then for the row within that grade, so the
    // two values must be queued in this order and before the tap. Together they lead to ability
    // 47.
    d.test().random().push(15);  // an "A" ability
    d.test().random().push(0);   // the first of them
    tapShown(d, "ShowEnhanceButton");

    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 3u);
    // The offers stood at 2 and 3, behind the base, so it keeps position 1 while species 0 moves
    // from 4 to 2.
    const GuardianOwn& base = list[1];
    EXPECT_EQ(base.id, 4);
    EXPECT_EQ(base.uniqueId, 1);
    EXPECT_EQ(base.curExp, 100000);
    EXPECT_EQ(base.abilityId1, 23);
    // The new ability goes into the first empty slot and leaves 23 in place.
    EXPECT_EQ(base.abilityId2, 47);
    EXPECT_EQ(base.plusStat, 1);
    EXPECT_EQ(list[2].id, 0);
    EXPECT_EQ(gold(), 10000);
    EXPECT_EQ(d.text("textGold"), "10000");

    EXPECT_TRUE(d.shown("PopupSuccess"));
    EXPECT_EQ(d.text("LevelPrevious"), "1");
    EXPECT_EQ(d.text("LevelCurrent"), std::to_string(levelOf(base)));
    EXPECT_NE(d.text("LevelAddStat").find("\n+0\n"), std::string::npos);  // SP never grows
    EXPECT_EQ(d.text("enhanceRewardExp"), "- 100000 Exp");
    EXPECT_EQ(d.text("enhanceNewAbility"), "- A Grade Ability: " + abilityCatalogue()[47].name);
    EXPECT_EQ(d.find("enhanceNewAbility")->txt().color, (Color{134, 125, 6, 255}));
    EXPECT_EQ(d.sprite("ShowLevelupGuardian"), fitOf(4));

    // The tab is back at rest and the grid shows the shortened list.
    expectRestTexts();
    EXPECT_EQ(home().totalSelectEnhance, 0);
    EXPECT_EQ(d.sprite("ShowEnhanceButton"), sprite::kEquipDisabled);
    EXPECT_EQ(d.sprite("ShowEnhanceBase"), sprite::kBlankGuardian);
    expectGridsShowSavedPage(1);
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(picked(slot)) << slot;
    tapShown(d, "ButtonCloseSuccess");
    EXPECT_FALSE(d.shown("PopupSuccess"));
}

TEST_F(HomeEnhance, ANormalEnhancementWithTheGoldToTheLastCoin) {
    // Base: the equipped starter, allowed as the first pick. Offers "S" and "D".
    own({guardian(42, true), guardian(12), guardian(0)});
    // Cost 100000 for the "S" plus 5000 for the "D". Gold equal to the cost is enough, and the
    // balance ends at 0.
    setGold(105000);
    openEnhance();
    pick(1);
    pick(2);
    pick(3);
    EXPECT_EQ(d.text("textEnhanceStatus"), "Category: Normal!");
    EXPECT_EQ(d.text("textEnhanceStatusDesc"), "Your base Guardian will receive 25500 EXP.");
    EXPECT_EQ(d.text("textEnhanceCost"), "Enhancement Cost: 105000 gold");

    const std::size_t draws = d.test().random().pending();
    tapShown(d, "ShowEnhanceButton");
    EXPECT_EQ(d.test().random().pending(), draws);  // a normal enhancement rolls nothing
    EXPECT_EQ(gold(), 0);
    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 1u);  // the base alone, at position 0
    EXPECT_EQ(list[0].id, 42);
    // The base keeps its equipped flag, so the player still has an equipped guardian after the
    // list is rewritten.
    EXPECT_TRUE(list[0].isEquip);
    EXPECT_EQ(list[0].curExp, 25500);
    EXPECT_EQ(list[0].plusStat, 0);
    EXPECT_EQ(d.text("enhanceNewAbility"), "- No Ability learned.");
    EXPECT_EQ(d.find("enhanceNewAbility")->txt().color, (Color{0, 0, 0, 255}));

    StatusEngine engine;
    const EquippedStats before = computeEquippedStats(engine, guardian(42, true));
    const EquippedStats after = computeEquippedStats(engine, list[0]);
    // The lines are HP, SP, time and attack, in that order, and the gains below use the same
    // order.
    EXPECT_EQ(d.text("LevelPrevStat"), std::to_string(before.eqHp) + "\n" + std::to_string(before.eqSp) + "\n" +
                                           std::to_string(static_cast<int>(before.eqTime)) + "\n" +
                                           std::to_string(before.eqAtk));
    // The time gain is cut to a whole number after the subtraction. A time going from 1.6 to 2.4
    // would show +0, although the two cut values are 1 and 2.
    EXPECT_EQ(d.text("LevelAddStat"),
              "+" + std::to_string(after.eqHp - before.eqHp) + "\n+0\n+" +
                  std::to_string(static_cast<int>(after.eqTime - before.eqTime)) + "\n+" +
                  std::to_string(after.eqAtk - before.eqAtk));
    expectGridsShowSavedPage(1);
}

TEST_F(HomeEnhance, OneGoldShortChangesNothingAndKeepsThePicks) {
    own({guardian(42, true), guardian(12), guardian(0)});
    setGold(104999);
    openEnhance();
    pick(1);
    pick(2);
    pick(3);
    // Comparing the raw file content catches a change in any field of any guardian, not just in
    // the ones a test thinks of.
    const auto before = Files::read(SaveSystem::kGuardianFile);
    tapShown(d, "ShowEnhanceButton");
    EXPECT_TRUE(d.shown("PopupOffer"));
    EXPECT_FALSE(d.shown("PopupSuccess"));
    // The button did take the tap, so it was enabled and the gold alone stopped the start. With
    // fewer than three picks this flag stays false.
    EXPECT_TRUE(d.flag("ShowEnhanceButton", "isClicked"));
    EXPECT_EQ(gold(), 104999);
    EXPECT_EQ(Files::read(SaveSystem::kGuardianFile), before);
    EXPECT_EQ(home().totalSelectEnhance, 3);

    tapShown(d, "ButtonCloseOffer");
    // The gold is changed in the save file while the tab is open and no guardian is picked again.
    // The second tap succeeds because the picks were kept and the start goes by the gold now
    // saved.
    setGold(105000);
    tapShown(d, "ShowEnhanceButton");
    EXPECT_TRUE(d.shown("PopupSuccess"));
    EXPECT_EQ(saved().size(), 1u);
}

TEST_F(HomeEnhance, TheEquippedGuardianIsNeverAnOffer) {
    own({guardian(42, true), guardian(12), guardian(0), guardian(1)});
    openEnhance();
    // The base is picked first so that the tap on slot 1 asks for an offer. As a first pick the
    // equipped guardian would be accepted, since a base is kept while offers are used up.
    pick(2);
    tapShown(d, "EnhanceSlot1");
    EXPECT_TRUE(d.shown("boxPopupRestrictEquip"));
    EXPECT_EQ(d.text("restrictSelectEquip"), "You can't set equiped guardian as Offer");
    EXPECT_FALSE(d.shown("boxPopupSelectEnhance"));
    tapShown(d, "ButtonCloseRestrict");
    EXPECT_FALSE(picked(1));
    EXPECT_EQ(home().totalSelectEnhance, 1);
}

TEST_F(HomeEnhance, AnEquippedBaseTappedAgainIsRefusedToo) {
    own({guardian(42, true), guardian(12), guardian(0)});
    openEnhance();
    pick(1);
    // The equipped check comes before the check for an earlier pick, so this tap gets the
    // restriction popup although slot 1 is already the base.
    tapShown(d, "EnhanceSlot1");
    EXPECT_TRUE(d.shown("boxPopupRestrictEquip"));
    tapShown(d, "ButtonCloseRestrict");
    // A picked guardian that is not equipped: nothing at all.
    pick(2);
    tapShown(d, "EnhanceSlot2");
    EXPECT_FALSE(d.shown("boxPopupSelectEnhance"));
    EXPECT_FALSE(d.shown("boxPopupRestrictEquip"));
    EXPECT_EQ(home().totalSelectEnhance, 2);
}

// The pick popup names a guardian. The restriction popup of an equipped guardian tapped
// while it is up must not turn its Yes into a pick of the equipped guardian.
TEST_F(HomeEnhance, AConfirmedPickRecordsTheGuardianItsPopupNamed) {
    own({guardian(42, true), guardian(12), guardian(0), guardian(1)});
    openEnhance();
    pick(2);
    tapShown(d, "EnhanceSlot3");
    ASSERT_TRUE(d.shown("boxPopupSelectEnhance"));
    tapShown(d, "EnhanceSlot1");  // the equipped one
    ASSERT_TRUE(d.shown("boxPopupRestrictEquip"));
    tapShown(d, "ButtonYesSelectEnhance");
    // The value is a list position, not a species id: slot 3 of page 1 is position 2. Had the
    // later tap on slot 1 replaced the pending pick, this would be 0.
    EXPECT_EQ(home().selectIdOffer1, 2);
    EXPECT_TRUE(picked(3));
    EXPECT_FALSE(picked(1));
}

TEST_F(HomeEnhance, AnEmptySlotIsNoOffer) {
    own({guardian(42, true), guardian(12), guardian(0)});
    openEnhance();
    pick(2);
    // Three guardians fill positions 0 to 2, and slot 5 is position 4, past the end of the list.
    tapShown(d, "EnhanceSlot5");
    EXPECT_FALSE(d.shown("boxPopupSelectEnhance"));
    EXPECT_FALSE(d.shown("boxPopupRestrictEquip"));
    EXPECT_EQ(home().totalSelectEnhance, 1);
    // -1 stands for no pick. 0 can't, because it is the position of the first guardian.
    EXPECT_EQ(home().selectIdOffer1, -1);
}

TEST_F(HomeEnhance, TwoGuardiansCannotMakeAThirdPick) {
    own({guardian(42, true), guardian(12)});
    openEnhance();
    pick(1);
    pick(2);
    tapShown(d, "EnhanceSlot3");
    EXPECT_FALSE(d.shown("boxPopupSelectEnhance"));
    const auto before = Files::read(SaveSystem::kGuardianFile);
    tapShown(d, "ShowEnhanceButton");
    // The start button stays disabled until the third pick, so the tap doesn't register and
    // nothing is charged or saved.
    EXPECT_FALSE(d.flag("ShowEnhanceButton", "isClicked"));
    EXPECT_FALSE(d.shown("PopupSuccess"));
    EXPECT_EQ(Files::read(SaveSystem::kGuardianFile), before);
    EXPECT_EQ(gold(), 10000);
}

TEST_F(HomeEnhance, TheBaseMovesUpWhenOffersBeforeItGo) {
    // Five of species 12 ("S") after the starter, by exp: positions 1 to 5.
    own({guardian(42, true), guardian(12, false, 50), guardian(12, false, 40), guardian(12, false, 30),
         guardian(12, false, 20), guardian(12, false, 10), guardian(0)});
    // Two "S" offers at 100000 each, so the gold just covers the cost.
    setGold(200000);
    openEnhance();
    const std::vector<GuardianOwn> before = saved();
    ASSERT_EQ(before[5].curExp, 10);
    // The base is taken from behind both offers, so its position must be corrected before the exp
    // is written: 5 becomes 3. The old position 5 would lie past the end of the five guardians
    // that are left.
    pick(6);  // base: position 5
    pick(2);  // offer 1: position 1
    pick(4);  // offer 2: position 3
    EXPECT_EQ(d.text("textEnhanceStatus"), "Category: Perfect!");
    d.test().random().push(1);  // "S"
    d.test().random().push(0);
    tapShown(d, "ShowEnhanceButton");

    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3].uniqueId, 3);
    // Its own 10 exp is kept and two "S" offers add 25000 each, which gives 50010.
    EXPECT_EQ(list[3].curExp, 10 + 50000);
    EXPECT_EQ(list[3].abilityId1, 71);
    EXPECT_EQ(list[3].plusStat, 1);
    // Everyone else is as before.
    EXPECT_EQ(list[0], (GuardianOwn{0, 42, true, 0, 0, 0, 0, 0, 0}));
    // The first field is the uniqueId, renumbered to the new position. The guardian with 40 exp
    // moves from 2 to 1 and the one with 20 exp from 4 to 2, with all else unchanged.
    EXPECT_EQ(list[1], (GuardianOwn{1, 12, false, 40, 0, 0, 0, 0, 0}));
    EXPECT_EQ(list[2], (GuardianOwn{2, 12, false, 20, 0, 0, 0, 0, 0}));
    EXPECT_EQ(list[4], (GuardianOwn{4, 0, false, 0, 0, 0, 0, 0, 0}));
}

TEST_F(HomeEnhance, APerfectBaseWithoutAFreeSlotLearnsNothing) {
    // Grade "D" bases never have a usable slot.
    own({guardian(42, true), guardian(0), guardian(0), guardian(0)});
    // No gold is set, since two "D" offers cost 10000, which is just what the save holds when a
    // test leaves it alone.
    openEnhance();
    pick(2);
    pick(3);
    pick(4);
    EXPECT_EQ(d.text("textEnhanceStatusDesc"),
              "Your Guardian will receive 1000 EXP. Your guardian already have max ability slot.");
    // These rolls are on hand so that an empty result comes from the missing slot and not from a
    // lack of draws.
    d.test().random().push(50);
    d.test().random().push(0);
    tapShown(d, "ShowEnhanceButton");
    EXPECT_EQ(d.text("enhanceNewAbility"), "- No Ability learned.");
    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 2u);
    // The enhancement point comes with a learned ability, not with the "Perfect" category itself.
    EXPECT_EQ(list[1].plusStat, 0);
    EXPECT_EQ(list[1].abilityId1, 0);
}

// An ability file without any "S" row: a "Perfect" enhancement whose roll lands on "S"
// teaches nothing and gives no enhancement point, but the exp and the charge stand.
TEST_F(HomeEnhance, APerfectRollThatFindsNothingTeachesNothing) {
    storeAbilitiesWithoutGrade("S");
    own({guardian(42, true), guardian(4, false, 0, {23}), guardian(4), guardian(4)});
    setGold(50000);
    openEnhance();
    pick(2);
    pick(3);
    pick(4);
    // One value is enough: with no row of grade "S" there is nothing for a second draw to choose
    // from.
    d.test().random().push(1);  // "S"
    tapShown(d, "ShowEnhanceButton");
    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].curExp, 100000);
    EXPECT_EQ(list[1].abilityId1, 23);
    EXPECT_EQ(list[1].abilityId2, 0);
    EXPECT_EQ(list[1].plusStat, 0);
    // The two offers cost 25000 each and are paid in full, even though no ability came of them.
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(d.text("enhanceNewAbility"), "- No Ability learned.");
    EXPECT_TRUE(d.logged("GUARDIAN: no ability of grade S is left to roll"));
}

TEST_F(HomeEnhance, PicksSurviveAPageTurnAndTheLastPageGoes) {
    // Twelve guardians fill page 1 and one stands alone on page 2. Removing two leaves 11, which
    // fit on one page, so page 2 ceases to exist while it is on show.
    own(collection(13));
    setGold(1000000);
    openEnhance();
    pick(2);
    pick(3);
    pick(4);
    tapShown(d, "ArrowEnhanceRight");
    EXPECT_EQ(home().page, 2);
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(picked(slot)) << slot;
    // rfind from position 0 is a "starts with" check. The category still stands although none of
    // the three picks is on the page shown.
    EXPECT_EQ(d.text("textEnhanceStatus").rfind("Category: ", 0), 0u);
    tapShown(d, "ShowEnhanceButton");
    EXPECT_EQ(saved().size(), 11u);
    EXPECT_EQ(home().page, 1);
    EXPECT_EQ(home().pageMax, 1);
    EXPECT_EQ(d.text("textEnhancePage"), "Page 1 of 1");
    EXPECT_EQ(d.sprite("ArrowEnhanceRight"), sprite::kSlotNavigationDisabled);
    expectGridsShowSavedPage(1);
}

TEST_F(HomeEnhance, FromPageOneOfThreeThePageStays) {
    // 25 guardians make three pages of 12, 12 and 1. After the enhancement 23 are left and make
    // two, and page 1 is still there to stay on.
    own(collection(25));
    setGold(1000000);
    openEnhance();
    pick(2);
    pick(3);
    pick(4);
    tapShown(d, "ShowEnhanceButton");
    EXPECT_EQ(saved().size(), 23u);
    EXPECT_EQ(home().page, 1);
    EXPECT_EQ(home().pageMax, 2);
    EXPECT_EQ(d.text("textEnhancePage"), "Page 1 of 2");
}

TEST_F(HomeEnhance, MarkersFollowThePicksAcrossPages) {
    own(collection(20));
    openEnhance();
    pick(3);
    EXPECT_TRUE(picked(3));
    tapShown(d, "ArrowEnhanceRight");
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(picked(slot)) << slot;
    // Slot 2 of page 2 is position 12 + 2 - 1 = 13. Markers go by position, so slot 2 of page 1,
    // position 1, must stay unmarked after the turn back.
    pick(2);  // offer 1 on page 2
    EXPECT_TRUE(picked(2));
    tapShown(d, "ArrowEnhanceLeft");
    EXPECT_TRUE(picked(3));
    EXPECT_FALSE(picked(2));
}

TEST_F(HomeEnhance, DroppingUndoesTheLatestPick) {
    own({guardian(42, true), guardian(12), guardian(0), guardian(1), guardian(2)});
    openEnhance();
    pick(2);
    pick(3);
    pick(4);
    tapShown(d, "dropGuardianOffer2");
    expectRestTexts();
    EXPECT_EQ(d.sprite("ShowEnhanceButton"), sprite::kEquipDisabled);
    EXPECT_EQ(d.sprite("ShowEnhanceOffer2"), sprite::kBlankGuardian);
    EXPECT_FALSE(d.shown("dropGuardianOffer2"));
    EXPECT_TRUE(d.shown("dropGuardianOffer1"));
    EXPECT_FALSE(d.shown("dropGuardianBase"));
    EXPECT_FALSE(picked(4));
    // Two picks are left, so the button is disabled again and this tap must not start anything
    // with the offer just dropped.
    tapShown(d, "ShowEnhanceButton");
    EXPECT_FALSE(d.flag("ShowEnhanceButton", "isClicked"));

    // The freed place is offer 2, so one tap completes the set again, and cost and category are
    // worked out anew: 5000 + 5000.
    pick(5);  // two "D" offers now
    EXPECT_EQ(d.text("textEnhanceStatus"), "Category: Normal!");
    EXPECT_EQ(d.text("textEnhanceCost"), "Enhancement Cost: 10000 gold");

    // Dropped newest first, because each drop brings up the button of the pick before it.
    tapShown(d, "dropGuardianOffer2");
    tapShown(d, "dropGuardianOffer1");
    tapShown(d, "dropGuardianBase");
    EXPECT_EQ(home().totalSelectEnhance, 0);
    EXPECT_EQ(d.sprite("ShowEnhancePreviewBase"), sprite::kBlankGuardian);
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(picked(slot)) << slot;
}

TEST_F(HomeEnhance, LeavingTheTabForgetsThePicks) {
    own({guardian(42, true), guardian(12), guardian(0)});
    openEnhance();
    pick(2);
    // Unlike a page turn, a change of tab clears the picks, so coming back starts again with the
    // choice of a base.
    openTab("Equip");
    openTab("Enhance");
    EXPECT_EQ(home().totalSelectEnhance, 0);
    EXPECT_FALSE(picked(2));
    expectRestTexts();
}

}  // namespace
}  // namespace numeria
