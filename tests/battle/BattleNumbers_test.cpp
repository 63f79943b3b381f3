// The battle's roundings and its two small tables: the grade colours of the summoning
// and the third enemy's special attack by enemy key.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/hits/BattleNumbers.h"
#include "battle/enemies/EnemySpecialAttacks.h"
#include "battle/guardian/SummonColours.h"
#include "data/MonsterCatalogue.h"

namespace numeria {
namespace {

// The float nearest to 0.3 lies slightly above it, so 50 x 0.3f lands just over 15 and its ceiling
// is 16. Factors a float holds exactly bring no such surplus: 4 x 0.5 stays 2 and 7 x 2 stays 14,
// while 3 x 0.5 is 1.5 and goes up to 2.
TEST(BattleNumbers, FactorsAreCeilingsOfSinglePrecisionProducts) {
    struct Case {
        int n;
        float f;
        int expected;
    };
    // Double arithmetic would give 15, 60 and 15 for the first three.
    const Case cases[] = {{50, 0.3f, 16}, {50, 1.2f, 61}, {25, 0.6f, 16}, {3, 0.5f, 2}, {4, 0.5f, 2},
                          {0, 1.5f, 0},   {100, 1.0f, 100}, {7, 2.0f, 14}};
    for (const Case& c : cases) EXPECT_EQ(ceilProduct(c.n, c.f), c.expected) << c.n << " x " << c.f;
}

// The second argument, 50, is the equipped attack. The first row passes a raised attack of 61, so
// a factor of 1 has to return the equipped value and not the current one. The last row adds only
// the whole part of its bonus: 50 + 10 = 60 for 10.5.
TEST(BattleNumbers, AttackSkillsRestoreMultiplyOrAddAFlatBonus) {
    struct Case {
        int atk;
        double m;
        int expected;
    };
    const Case cases[] = {
        {61, 1.0, 50},   // 1 gives the equipped attack back
        {50, 1.2, 61},   // the single-precision ceiling
        {50, 0.3, 16},
        {50, 2.0, 100},
        {50, 10.0, 500},  // 10 is still a factor
        {50, 15.0, 65},   // above 10 a flat bonus
        {50, 10.5, 60},   // cut to a whole number
    };
    for (const Case& c : cases) EXPECT_EQ(skillAttack(c.atk, 50, c.m), c.expected) << c.m;
}

// An exact half goes to the even neighbour: 1.5 and 2.5 both give 2, and 24.5 falls to 24 where
// rounding halves up would give 25. The values just beside a half must still go to the nearer
// number.
TEST(BattleNumbers, GaugeAndCountdownRoundHalvesToEven) {
    struct Case {
        float seconds;
        int rounded;
    };
    const Case cases[] = {{0.49f, 0}, {0.5f, 0}, {0.51f, 1}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {24.5f, 24}, {24.51f, 25}};
    for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.seconds), c.rounded) << c.seconds;

    EXPECT_EQ(countdownText(4.98f), "5");
    EXPECT_EQ(countdownText(2.5f), "2");
    EXPECT_EQ(countdownText(0.5f), "0");
    EXPECT_EQ(countdownText(0.0f), "0");
    EXPECT_EQ(countdownText(-0.6f), "0") << "below 0 the countdown reads 0, not -1";
}

// The time is rounded to the nearest second, held at 0 from below, and padded to two digits
// without cutting a third: 7.4 gives 07, 120 stays 120. The two halves in the list, 7.5 and 29.5,
// both have an even number above them, so they go up.
TEST(BattleNumbers, TheClockShowsTwoDigitsAtLeast) {
    struct Case {
        float timeLeft;
        const char* text;
    };
    const Case cases[] = {{95.0f, "95"}, {7.0f, "07"}, {120.0f, "120"}, {7.4f, "07"}, {7.5f, "08"},
                          {29.5f, "30"}, {0.3f, "00"}, {0.0f, "00"}, {-0.01f, "00"}, {999.0f, "999"}};
    for (const Case& c : cases) EXPECT_EQ(clockText(c.timeLeft), c.text) << c.timeLeft;
}

TEST(SummonColours, EveryGradeHasItsColourAndFivePictures) {
    const std::pair<const char*, const char*> grades[] = {
        {"D", "Green"}, {"C", "Blue"}, {"B", "Red"}, {"A", "Yellow"}, {"S", "Purple"}};
    ASSERT_EQ(summonColourTable().size(), 5u);
    for (const auto& [grade, colour] : grades) {
        SCOPED_TRACE(grade);
        const SummonColour* row = summonColourFor(gradeOf(grade));
        // This has to be an ASSERT, because the lines below read through the pointer.
        ASSERT_NE(row, nullptr);
        const std::string c = colour;
        EXPECT_EQ(row->aura, "aura" + c);
        EXPECT_EQ(row->circle, "circle" + c);
        EXPECT_EQ(row->operators, "operators" + c);
        EXPECT_EQ(row->particles, "particle" + c);
        EXPECT_EQ(row->colourPicture, "color" + c);
    }
    // The lookup takes exact grades only, so a lower-case letter or a doubled one finds no row.
    for (const char* other : {"", "E", "d", "SS"}) EXPECT_EQ(summonColourFor(gradeOf(other)), nullptr) << other;
}

TEST(EnemySpecialAttacks, EveryKeyIsAThirdSlotEnemyAndAppearsOnce) {
    // The set holds views into the table's own keys, so the table must outlive it.
    std::set<std::string_view> keys;
    for (const EnemySpecialAttack& row : enemySpecialAttackTable()) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(keys.insert(row.key).second) << "listed twice";
        EXPECT_NE(findMonster(3, row.key), nullptr) << "the third slot's roster does not know it";
        EXPECT_TRUE(row.attack.starts_with("enemySp"));
    }
    // The set counts distinct keys. Adding or removing a row in the table means changing this
    // number too.
    EXPECT_EQ(keys.size(), 53u);
}

// The match is on the whole key, case included, not on the family part of it: plusCat and minusCat
// share an attack while multiCat has none. A key without a row gives an empty string.
TEST(EnemySpecialAttacks, FamiliesShareTheirAttackAndOtherKeysHaveNone) {
    struct Case {
        const char* key;
        const char* attack;
    };
    const Case cases[] = {
        {"plusRhino", "enemySpRapidRhino"},        {"divideRhino", "enemySpRapidRhino"},
        {"multiTree", "enemySpHealL"},             {"minusCrab", "enemySpClawCrab"},
        {"plusBigRock", "enemySpAuraStone"},       {"divideScorpion", "enemySpAuraEnemyPoison"},
        {"multiBigRobot", "enemySpAuraBigRobot"},  {"legendBun", "enemySpAuraBun"},
        {"legendMultiDragon", "enemySpAuraBlazon"}, {"plusCat", "enemySpPaw"},
        {"minusCat", "enemySpPaw"},                {"multiSnake", "enemySpBiteSnake"},
        {"plusTurtle", "enemySpAuraShell"},        {"minusTricera", "enemySpRapidTricera"},
        {"divideSalamander", "enemySpClawSlamander"}, {"plusTyrano", "enemySpBiteTyrano"},
        {"multiCalcu", "enemySpImuneDefence"},     {"supremeCalcu", "enemySpImuneSupremeDefence"},
        {"multiCat", ""}, {"random", ""}, {"blank", ""}, {"plusSlime", ""}, {"PlusRhino", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(specialAttackFor(c.key), c.attack) << c.key;
}

}  // namespace
}  // namespace numeria
