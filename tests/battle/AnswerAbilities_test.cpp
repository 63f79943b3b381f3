// The abilities that act on a right answer: the table against the catalogue, the
// bonuses against hand-worked numbers, and a running battle in which they add damage,
// seconds, heals and badges.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BattleFixture.h"
#include "battle/question/AnswerAbilities.h"
#include "battle/hits/HitBoxes.h"
#include "battle/question/Question.h"
#include "data/AbilityCatalogue.h"

namespace numeria {
namespace {

// [SECTION] The table

TEST(AnswerAbilityTable, EveryTierIsACatalogueAbilityOfItsKindUnderItsCatalogueName) {
    const auto& catalogue = abilityCatalogue();
    std::set<int> seen;
    for (const AnswerAbilityFamily& family : answerAbilityFamilies()) {
        for (int tier = 0; tier < 4; ++tier) {
            const int id = family.ids[static_cast<std::size_t>(tier)];
            // A 0 marks a tier the family lacks, so it is passed over before it could count as a
            // duplicate or be looked up in the catalogue.
            if (id == 0) continue;
            ASSERT_LT(id, kAbilityCount);
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " twice";
            EXPECT_EQ(abilityBadgeName(family, tier), catalogue[static_cast<std::size_t>(id)].name) << id;
            const std::string& kind = catalogue[static_cast<std::size_t>(id)].type;
            EXPECT_TRUE(kind == "damage" || kind == "heal") << id << " is " << kind;
            if (family.tiered) {
                // Tier and grade rise together, so the ids at indexes 0 to 3 must be graded C, B,
                // A and S; an id put in the wrong slot of its family fails here.
                static const char* kGrades[] = {"C", "B", "A", "S"};
                EXPECT_EQ(catalogue[static_cast<std::size_t>(id)].grade, kGrades[tier]) << id;
            }
        }
        if (!family.tiered) {
            EXPECT_NE(family.ids[0], 0);
            EXPECT_EQ(family.ids[1] + family.ids[2] + family.ids[3], 0);
        }
    }
    // Every id 1..104 is here, or a reward, status or Card Scope ability, which act elsewhere.
    const std::set<int> elsewhere = {22, 44, 68, 92, 97, 98, 99, 100, 101, 102, 103, 104, 7, 29, 53, 77,
                                     8,  30, 54, 78, 9,  31, 55, 79,  10,  32,  56,  80, 95};
    for (int id = 1; id < kAbilityCount; ++id)
        EXPECT_TRUE(seen.count(id) || elsewhere.count(id)) << "ability " << id << " acts nowhere";
    // Stricter than the loop before it: a damage or heal ability is not excused by the
    // hand-written set, it has to be in the table itself.
    for (int id = 1; id < kAbilityCount; ++id) {
        const std::string& kind = abilityCatalogue()[static_cast<std::size_t>(id)].type;
        if (kind == "damage" || kind == "heal") {
            EXPECT_TRUE(seen.count(id)) << "ability " << id << " missing";
        }
    }
}

// [SECTION] The bonuses

AnswerAbilityOutcome onAnswer(std::array<int, 4> carried, int base, const char* text, int op = kOpPlus,
                              int chain = kTruthChainStart, int maxHp = 100) {
    // Calls the rule directly, without a scene or save files; the defaults stand for a plus
    // question, a fresh chain and 100 max HP, so a test names only what it varies.
    return answerAbilities(carried, RightAnswer{base, text, op, chain, maxHp});
}

// One row of the bonus table: carried holds the four ability slots, 0 for an empty one, and total
// is the base with all bonuses added.
struct BonusCase {
    const char* what;
    std::array<int, 4> carried;
    int base;
    const char* text;
    int op;
    int total;
    std::vector<std::string> badges;
};

TEST(AnswerAbilities, BonusesAreSharesOfTheSameBaseAddedInTableOrder) {
    // Even Large fits a share of 0.3f rounded up: 10 * 0.3f is exactly 3 in 32-bit floats, but 50
    // * 0.3f lands just above 15, so the bonus is 16 and the total 66. The last row carries 81,
    // 11, 57, 33 and gets its badges from Small to XL, so the table decides their order, not the
    // slots.
    const BonusCase cases[] = {
        {"nothing carried",                   {0, 0, 0, 0},    10, "8",    kOpPlus,   10, {}},
        {"Even Large on 10",                  {47, 0, 0, 0},   10, "8",    kOpPlus,   13, {"Even Damage Large"}},
        {"Even Large on 50: 32-bit ceiling",  {47, 0, 0, 0},   50, "8",    kOpPlus,   66, {"Even Damage Large"}},
        {"Lucky Large on 25",                 {67, 0, 0, 0},   25, "11",   kOpPlus,   41, {"Lucky Same Number Large"}},
        {"Lucky XL adds B",                   {91, 0, 0, 0},   25, "11",   kOpPlus,   50, {"Lucky Same Number XL"}},
        {"the same id twice counts once",     {47, 47, 0, 0},  10, "8",    kOpPlus,   13, {"Even Damage Large"}},
        {"-7: neither even nor odd",          {1, 2, 18, 0},   10, "-7",   kOpMinus,  11, {"Seven Answer Small"}},
        {"-11: One and Lucky, no Odd",        {2, 12, 21, 0},  10, "-11",  kOpMinus,  13, {"One Answer Small", "Lucky Same Number Small"}},
        {"9: Nine but no Lucky",              {20, 21, 0, 0},  10, "9",    kOpPlus,   11, {"Nine Answer Small"}},
        {"99: Nine and Lucky",                {20, 21, 0, 0},  10, "99",   kOpPlus,   13, {"Nine Answer Small", "Lucky Same Number Small"}},
        {"0: Even and Zero, no Lucky",        {1, 11, 21, 0},  10, "0",    kOpPlus,   12, {"Even Damage Small", "Zero Answer Small"}},
        {"007: the digits of the text",       {11, 21, 18, 0}, 10, "007",  kOpPlus,   14, {"Zero Answer Small", "Seven Answer Small", "Lucky Same Number Small"}},
        {"shares never compound",             {71, 73, 95, 0}, 10, "12",   kOpPlus,   30, {"Even Damage XL", "Plus Truth XL", "Rush Victory"}},
        {"operator families",                 {3, 26, 51, 76}, 10, "6",    kOpMulti,  13, {"Multiply Truth Large"}},
        {"tiers in order Small to XL",        {81, 11, 57, 33},10, "10",   kOpDivide, 21, {"Zero Answer Small", "Zero Answer Medium", "Zero Answer Large", "Zero Answer XL"}},
    };
    for (const BonusCase& c : cases) {
        const AnswerAbilityOutcome out = onAnswer(c.carried, c.base, c.text, c.op);
        EXPECT_EQ(out.total, c.total) << c.what;
        EXPECT_EQ(out.badges, c.badges) << c.what;
    }
}

TEST(AnswerAbilities, ExtraTimeHealAndChain) {
    // The seconds of the three tiers add up; XL alone is worth 3, as the battle test below shows.
    // Neither time nor heals touch the damage, so total stays at the base of 10.
    const AnswerAbilityOutcome time = onAnswer({45, 69, 93, 0}, 10, "5");
    EXPECT_FLOAT_EQ(time.extraSeconds, 6.0f);
    EXPECT_EQ(time.total, 10);
    EXPECT_EQ(time.badges, (std::vector<std::string>{"Extra Time Medium", "Extra Time Large", "Extra Time XL"}));

    // 1 %, 2 %, 3 % of 350 rounded up: 4, 7, 11.
    const AnswerAbilityOutcome heal = onAnswer({46, 70, 94, 0}, 10, "5", kOpPlus, kTruthChainStart, 350);
    EXPECT_EQ(heal.heals, (std::vector<int>{4, 7, 11}));
    EXPECT_EQ(heal.total, 10);

    // The chain value is added as it stands, not as a share of the base: 10 + 60 = 70.
    const AnswerAbilityOutcome chain = onAnswer({96, 0, 0, 0}, 10, "5", kOpPlus, 60);
    EXPECT_EQ(chain.total, 70);
    EXPECT_TRUE(chain.chainActed);
    EXPECT_EQ(chain.badges, (std::vector<std::string>{"Truth Chain"}));
    EXPECT_FALSE(onAnswer({95, 0, 0, 0}, 10, "5").chainActed);
}

// [SECTION] In a running battle

class AbilitiesInBattle : public BattleFixture {
protected:
    // The equipped guardian (species 42, list position 1) with these slots.
    static void carry(int a1, int a2 = 0, int a3 = 0, int a4 = 0) {
        SaveSystem::SaveGuardian(2, {GuardianOwn(0, 7, false, 0, 0, 0, 0, 0, 0),
                                     GuardianOwn(1, 42, true, 0, a1, a2, a3, a4, 0)});
    }
    void fight() {
        handOver(100, 0, 0, 0, "Normal");
        fightFrom({1, 3, 4});
        // With the enemy's timer stopped and plus neither the guardian's strong nor weak operator,
        // a right 3 + 4 takes exactly 10 HP before bonuses, as the last test's fall from 1000 to
        // 990 shows. The 1000 HP outlast all the hits of a test.
        enemyTimer->startCounter = false;
        summon->strong = kOpMulti;
        summon->weak = kOpDivide;
        summon->atk = 10;
        enemy->currentHP = 1000;
        enemy->strong = 9;
    }
    // The right answer to 3 + 4; the next question is 3 + 4 again.
    void answerRight() {
        // Queued before the keys, since a right answer brings up the next question, which takes
        // its numbers from this queue.
        next({1, 3, 4});
        pad("7=");
        d.runFrames(kHitFrames);
    }
    std::string badge(int n) { return d.text("Ability" + std::to_string(n)); }
};

TEST_F(AbilitiesInBattle, TruthChainGrowsByTwentyAnAnswerAndWrongAnswersLeaveItAlone) {
    carry(96);
    fight();
    answerRight();
    // The chain adds first and grows afterwards: the hits are 10 + 20, then 10 + 40, then 10 + 60
    // after the wrong answer, and the 80 checked at the end is what a fourth would add.
    EXPECT_EQ(enemy->currentHP, 1000 - 30);
    answerRight();
    EXPECT_EQ(enemy->currentHP, 1000 - 30 - 50);
    next({1, 3, 4});
    pad("8=");  // wrong
    d.runFrames(30);
    answerRight();
    EXPECT_EQ(enemy->currentHP, 1000 - 30 - 50 - 70);
    EXPECT_EQ(calc->trueChain, 80);
}

TEST_F(AbilitiesInBattle, ExtraTimeHealAndBadgesOnARightAnswer) {
    carry(93, 94, 18);  // Extra Time XL, Truth Heal XL, Seven Answer Small
    fight();
    // One HP short of full, so a heal of more than 1 meets the cap, and the HP gained can be told
    // apart from the amount shown.
    summon->currentHp = summon->hp - 1;
    const float before = clock->timeLeft;
    // Three per cent, rounded up in whole numbers: 350 HP would give (1050 + 99) / 100 = 11.
    const int heal = (summon->hp * 3 + 99) / 100;
    next({1, 3, 4});
    pad("7=");
    EXPECT_NEAR(clock->timeLeft, before + 3.0f, 0.05f);
    EXPECT_EQ(summon->currentHp, summon->hp) << "the heal stops at full HP";
    // Ability 18 sits in the third slot but shows first, because badges follow the table's order.
    EXPECT_EQ(badge(1), "Seven Answer Small");
    EXPECT_EQ(badge(2), "Extra Time XL");
    EXPECT_EQ(badge(3), "Truth Heal XL");
    EXPECT_EQ(badge(4), "");
    EXPECT_EQ(calc->damageCounter, 11);
    // These 41 frames and the single step after them make 42, which is 0.7 s at 60 frames a
    // second, so the box is pinned to its exact frame.
    d.runFrames(41);
    EXPECT_FALSE(d.shown("HealBoxGuardian"));
    d.step();
    EXPECT_TRUE(d.shown("HealBoxGuardian")) << "0.7 s after the answer";
    EXPECT_EQ(d.text("HealBoxGuardianText"), std::to_string(heal)) << "the whole amount, though capped";
    // The hit box lights the three badges that hold a name.
    EXPECT_TRUE(d.flag("Ability1", "isActive"));
    EXPECT_TRUE(d.flag("Ability3", "isActive"));
    EXPECT_FALSE(d.flag("Ability4", "isActive"));
}

TEST_F(AbilitiesInBattle, AnOwnedListWithoutTheEquippedRowGivesNoBonusAndNoCrash) {
    carry(96);
    fight();
    // guardianID serves as a position in the owned list, which has two rows; 7 finds none, so the
    // chain's 20 is not added and the hit is the bare 10. The emptied list below must give the
    // same.
    summon->guardianID = 7;  // past the list's end
    answerRight();
    EXPECT_EQ(enemy->currentHP, 990);
    SaveSystem::SaveGuardian(0, {});
    answerRight();
    EXPECT_EQ(enemy->currentHP, 980);
    EXPECT_EQ(badge(1), "");
}

}  // namespace
}  // namespace numeria
