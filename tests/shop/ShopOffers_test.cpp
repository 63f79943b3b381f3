// The card store's stock by player grade, and the pure rules of its page of five.
#include "shop/ShopOffers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shop/ShopCard.h"
#include "data/GuardianCatalogue.h"

namespace numeria {
namespace {

// Calls the shop's free functions directly, without a scene or a save file. A grade text gives an
// ordered list of offers, and the page functions turn a page and a slot into one entry of such a
// list. The order is therefore part of the contract: many checks below use fixed positions, and a
// row added in the middle shifts those behind it. Names and grades must match the guardian
// catalogue, while prices and skill texts are the store's own.
std::vector<int> idsOf(const std::vector<Guardian>& offers) {
    std::vector<int> ids;
    for (const Guardian& g : offers) ids.push_back(g.id);
    return ids;
}

struct GradeList {
    const char* grade;
    // In display order, left to right through the pages; a list with the same ids in another order
    // fails.
    std::vector<int> ids;
};

TEST(ShopOffers, EachGradeSeesItsRowsInTableOrder) {
    // Each grade adds five rows to the one before, from 10 for E to 35 for S. New rows go between
    // the old ones and not at the end: D puts 80 and 67 between 76 and 43.
    const GradeList lists[] = {
        {"E", {161, 150, 8, 19, 11, 101, 10, 76, 43, 3}},
        {"D", {161, 150, 8, 19, 11, 101, 10, 76, 80, 67, 43, 51, 38, 24, 3}},
        {"C", {161, 150, 8, 19, 11, 119, 101, 10, 76, 86, 80, 55, 61, 67, 43, 51, 30, 38, 24, 3}},
        {"B", {161, 150, 8, 19, 11, 124, 119, 101, 10, 83, 89, 76, 86, 80, 69, 55, 61, 67, 43, 51, 34, 30, 38, 24, 3}},
        {"A", {161, 150, 8,  19, 125, 11, 124, 110, 119, 107, 101, 10, 83, 89, 76,
               86,  80,  69, 55, 59,  61, 67,  43,  51,  28,  34,  30, 38, 24, 3}},
        {"S", {161, 153, 159, 150, 8,  142, 19, 125, 11, 124, 132, 110, 119, 107, 101, 10, 93, 83,
               89,  76,  86,  80,  69, 55,  59, 61,  67, 43,  51,  28,  34,  30,  38,  24, 3}},
    };
    for (const GradeList& list : lists) EXPECT_EQ(idsOf(getListGuardianStoreCard(list.grade)), list.ids) << list.grade;
}

TEST(ShopOffers, EveryListFillsWholePagesWithoutARepeatAndWithTheCataloguesNamesAndGrades) {
    for (const char* grade : {"E", "D", "C", "B", "A", "S"}) {
        const std::vector<Guardian> offers = getListGuardianStoreCard(grade);
        // Whole pages mean that no grade with a list shows a blank slot.
        EXPECT_EQ(offers.size() % 5, 0u) << grade;
        std::set<int> seen;
        for (const Guardian& offer : offers) {
            EXPECT_TRUE(seen.insert(offer.id).second) << grade << " repeats " << offer.id;
            // Fatal, so the catalogue is not asked below for a species it does not have.
            ASSERT_TRUE(isGuardianSpeciesId(offer.id));
            EXPECT_EQ(offer.name, guardianSpecies(offer.id).name) << offer.id;
            EXPECT_EQ(offer.grade, guardianSpecies(offer.id).grade) << offer.id;
            EXPECT_TRUE(offer.costType == "Gold" || offer.costType == "Gem") << offer.id;
            EXPECT_GT(offer.price, 0);
            // Offers leave these two texts empty.
            EXPECT_TRUE(offer.habitat.empty() && offer.desc.empty());
        }
    }
    EXPECT_EQ(getListGuardianStoreCard("S").size(), static_cast<std::size_t>(kShopOfferCount));
}

TEST(ShopOffers, TheStoresOwnValuesAndSpellingsAreShownNotTheCataloguesRow) {
    // Positions are those of the S list above: 0 is id 161, 23 is id 55 and 34 is id 3. Texts are
    // compared letter for letter, so a change to the store's wording has to be made here too.
    const std::vector<Guardian> s = getListGuardianStoreCard("S");
    EXPECT_EQ(s[0].skill, "Dark Bone");
    EXPECT_EQ(s[0].skillDesc, "Gives 50% Normal Attack every 2s,  give 300% Normal Damage after effect end.");
    EXPECT_EQ(s[0].price, 3000);
    EXPECT_EQ(s[0].costType, "Gem");
    EXPECT_EQ(s[1].name, "Plus Sea Dragon");
    EXPECT_EQ(s[2].price, 600000);
    EXPECT_EQ(s[2].costType, "Gold");
    EXPECT_EQ(s[4].skillDesc, "Imune Attack for 10s.");
    EXPECT_EQ(s[4].price, 250000);
    EXPECT_EQ(s[5].price, 1200);
    EXPECT_EQ(s[5].costType, "Gem");
    EXPECT_EQ(s[23].name, "Mutiply Fungi");
    EXPECT_EQ(s[23].price, 100);
    EXPECT_EQ(s[16].skillDesc, "Slow down enemy attack 2s during skill actived.");
    EXPECT_EQ(s[8].skillDesc, "Attack Up 70% during skill Actived.");
    EXPECT_EQ(s[34].skillDesc, "Heal 5 HP.");
}

TEST(ShopOffers, PlusSnakeCosts700GemsInTheGradeEListOnly) {
    const std::vector<Guardian> e = getListGuardianStoreCard("E");
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0].name, "Legend Bun");
    EXPECT_EQ(shopPriceText(e[0]), "3000 Gem");
    EXPECT_EQ(e[5].name, "Plus Snake");
    EXPECT_EQ(shopPriceText(e[5]), "700 Gem");
    EXPECT_EQ(e[9].name, "Divide Slime");
    EXPECT_EQ(shopPriceText(e[9]), "5000 Gold");
    for (const char* grade : {"D", "C", "B", "A", "S"}) {
        // Searches by id because the row moves: it is the sixth offer for D, the seventh for C and
        // the fifteenth for S.
        for (const Guardian& offer : getListGuardianStoreCard(grade))
            if (offer.id == 101) {
                EXPECT_EQ(offer.price, 600) << grade;
            }
    }
    const std::vector<Guardian> d = getListGuardianStoreCard("D");
    EXPECT_EQ(d[5].name, "Plus Snake");
    EXPECT_EQ(d[8].name, "Divide Toad");
    EXPECT_EQ(shopPriceText(d[8]), "200 Gem");
}

TEST(ShopOffers, AnythingButTheSixGradesOffersNothing) {
    // The grade must match exactly: lower case, spaces around it and longer texts are all refused.
    for (const char* grade : {"e", "", "X", " E", "E ", "SS"}) {
        EXPECT_TRUE(getListGuardianStoreCard(grade).empty()) << '"' << grade << '"';
        EXPECT_EQ(shopGradeRank(grade), -1);
    }
    EXPECT_EQ(shopGradeRank("E"), 0);
    EXPECT_EQ(shopGradeRank("S"), 5);
}

// [SECTION] The page of five

TEST(ShopPage, PagesAndSlotsOfFive) {
    EXPECT_EQ(shopPageMax(0), 0);
    EXPECT_EQ(shopPageMax(10), 2);
    EXPECT_EQ(shopPageMax(35), 7);
    // A started page counts as a whole one: 11 offers need 3 pages, the last with a single offer.
    EXPECT_EQ(shopPageMax(11), 3);
    const std::vector<Guardian> e = getListGuardianStoreCard("E");
    ASSERT_NE(shopOfferAt(e, 2, 1), nullptr);
    // Page 2, slot 1 is list position (2 - 1) x 5 + 1 - 1 = 5, the sixth offer.
    EXPECT_EQ(shopOfferAt(e, 2, 1)->id, 101);
    EXPECT_EQ(shopOfferAt(e, 1, 2)->id, 150);
    EXPECT_EQ(shopOfferAt(e, 2, 5)->id, 3);
    EXPECT_EQ(shopOfferAt(e, 3, 1), nullptr) << "past the list";
    // Pages and slots count from 1. Page 0, slot 5 works out to position -1.
    EXPECT_EQ(shopOfferAt(e, 0, 5), nullptr);
    EXPECT_EQ(shopOfferAt(e, 1, 0), nullptr);
    // Slot 6 of page 1 works out to position 5, which holds a real offer, so the slot needs its
    // own range check besides that of the list.
    EXPECT_EQ(shopOfferAt(e, 1, 6), nullptr);
    EXPECT_EQ(shopOfferAt({}, 1, 1), nullptr);
}

TEST(ShopPage, TheTextsOfAnOffer) {
    // Copied out of the list, so the offer stays valid after the list is gone.
    const Guardian mantis = getListGuardianStoreCard("E")[1];
    EXPECT_EQ(shopSkillText(mantis), "Skill: Rapid Slash\nDamage 150% Normal Attack.");
    EXPECT_EQ(shopConfirmationText(mantis), "Buy card\nMinus Mantis\n for 2100 Gem?");
    EXPECT_EQ(shopShortText("Gold"), "You doesn't have enough golds.");
    EXPECT_EQ(shopShortText("Gem"), "You doesn't have enough gems.");
}

}  // namespace
}  // namespace numeria
