// The damage rules on values: every expected number below is worked out by hand from the
// rules (single-precision ceilings included), one table per rule. Where a double or an
// exact product would round differently, the row says so, as those rows are the ones an
// innocent "simplification" of the arithmetic would break.
#include <gtest/gtest.h>

#include <string>

#include "battle/hits/DamageRules.h"
#include "battle/question/Question.h"

namespace numeria {
namespace {

constexpr int kEvery = 5;    // the strong and weak code of the "=" species
constexpr int kNoStrong = 9; // an enemy without a strong operator

// A right answer from the question's operator to the enemy HP the hit picture carries.
// The ability bonus is a flat amount added to B here (the bonus rules take it from B and
// are tested with the abilities).
struct AnswerCase {
    const char* what;
    int op, strong, weak, atk;
    bool binaryTerritory;
    int bonus;
    float damageReduce;
    bool enemyImmune;
    int enemyHp;
    // expected
    const char* category;
    int hitClassBase, base, finalDamage, carriedHp;
};

const AnswerCase kAnswers[] = {
    // what                                  op         str       weak      atk BT    bonus reduce imm    hp    category       class B   final carried
    {"plain hit",                            kOpPlus,   kOpMulti, kOpDivide, 10, false, 0,  1.0f,  false, 100, "HIT!",        10,   10, 10,   90},
    {"critical on the strong operator",      kOpMulti,  kOpMulti, kOpDivide, 10, false, 0,  1.0f,  false, 100, "CRITICAL!!!", 20,   20, 20,   80},
    {"barely on the weak, rounded up",       kOpDivide, kOpMulti, kOpDivide,  7, false, 0,  1.0f,  false, 100, "BARELY HIT",   4,    4,  4,   96},
    {"attack 1 on the weak: ceiling of 0.5", kOpDivide, kOpMulti, kOpDivide,  1, false, 0,  1.0f,  false, 100, "BARELY HIT",   1,    1,  1,   99},
    {"attack 0: the base 0 becomes 1",       kOpPlus,   kOpMulti, kOpDivide,  0, false, 0,  1.0f,  false, 100, "HIT!",         0,    1,  1,   99},
    {"attack 0 critical: still 1",           kOpMulti,  kOpMulti, kOpDivide,  0, false, 0,  1.0f,  false, 100, "CRITICAL!!!",  0,    1,  1,   99},
    {"strong is tested before weak",         kOpPlus,   kOpPlus,  kOpPlus,   10, false, 0,  1.0f,  false, 100, "CRITICAL!!!", 20,   20, 20,   80},
    {"\"=\" guardian on +",                  kOpPlus,   kEvery,   kEvery,     9, false, 0,  1.0f,  false, 100, "HIT!",         9,    9,  9,   91},
    {"\"=\" guardian on ÷",                  kOpDivide, kEvery,   kEvery,     9, false, 0,  1.0f,  false, 100, "HIT!",         9,    9,  9,   91},
    {"Binary Territory doubles B",           kOpPlus,   kOpMulti, kOpDivide, 10, true,  0,  1.0f,  false, 100, "HIT!",        10,   20, 20,   80},
    {"Binary Territory on a critical",       kOpMulti,  kOpMulti, kOpDivide, 10, true,  0,  1.0f,  false, 100, "CRITICAL!!!", 20,   40, 40,   60},
    {"Binary Territory after the raise to 1",kOpPlus,   kOpMulti, kOpDivide,  0, true,  0,  1.0f,  false, 100, "HIT!",         0,    2,  2,   98},
    {"bonus added to B",                     kOpPlus,   kOpMulti, kOpDivide, 10, false, 20, 1.0f,  false, 100, "HIT!",        10,   10, 30,   70},
    {"factor 0.5 on a total of 7",           kOpPlus,   kOpMulti, kOpDivide,  7, false, 0,  0.5f,  false, 100, "HIT!",         7,    7,  4,   96},
    {"factor 0.5 on a hit of 9",             kOpPlus,   kOpMulti, kOpDivide,  9, false, 0,  0.5f,  false, 100, "HIT!",         9,    9,  5,   95},
    {"factor 0.3 on 10",                     kOpPlus,   kOpMulti, kOpDivide, 10, false, 0,  0.3f,  false, 100, "HIT!",        10,   10,  3,   97},
    {"factor 0.3 on 50: 16 (exactly 15)",    kOpPlus,   kOpMulti, kOpDivide, 50, false, 0,  0.3f,  false, 100, "HIT!",        50,   50, 16,   84},
    {"factor after the bonus: 10+40 at 0.3", kOpPlus,   kOpMulti, kOpDivide, 10, false, 40, 0.3f,  false, 100, "HIT!",        10,   10, 16,   84},
    {"immune enemy takes 0",                 kOpMulti,  kOpMulti, kOpDivide, 10, false, 20, 1.0f,  true,  100, "CRITICAL!!!", 20,   20,  0,  100},
    {"immune under a factor: still 0",       kOpPlus,   kOpMulti, kOpDivide, 50, false, 0,  0.3f,  true,   40, "HIT!",        50,   50,  0,   40},
    {"exactly lethal",                       kOpPlus,   kOpMulti, kOpDivide, 20, false, 0,  1.0f,  false,  20, "HIT!",        20,   20, 20,    0},
    {"overshoot is carried below 0",         kOpMulti,  kOpMulti, kOpDivide, 10, false, 0,  1.0f,  false,   5, "CRITICAL!!!", 20,   20, 20,  -15},
};

TEST(BattleDamageRules, RightAnswerFromHitClassToCarriedHp) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.what);
        const HitClass hit = hitClassFor(c.op, c.strong, c.weak, c.atk);
        EXPECT_EQ(hit.category, c.category);
        EXPECT_EQ(hit.critical, std::string(c.category) == "CRITICAL!!!");
        EXPECT_EQ(hit.baseDamage, c.hitClassBase);
        const int base = answerBase(hit.baseDamage, c.binaryTerritory);
        EXPECT_EQ(base, c.base);
        const int finalDamage = answerFinalDamage(base + c.bonus, c.damageReduce, c.enemyImmune);
        EXPECT_EQ(finalDamage, c.finalDamage);
        EXPECT_EQ(carriedHpAfter(c.enemyHp, finalDamage), c.carriedHp);
        EXPECT_EQ(fallsAt(carriedHpAfter(c.enemyHp, finalDamage)), c.carriedHp <= 0);
    }
}

// An enemy hit on the guardian: the defence factor, the operator affinities, the block
// and the return share.
struct ReceivedCase {
    const char* what;
    int enemyDamage, enemyStrong;
    GuardianDefence guardian;
    ReceivedHit expected;
};

// The guardians of the table: a "+" guardian (strong "+", weak "-"), an "=" one.
constexpr GuardianDefence plainG(double def = 1.0, bool imune = false, double ret = 0.0) {
    return {kOpPlus, kOpMinus, def, imune, ret};
}
constexpr GuardianDefence everyG{kEvery, kEvery, 1.0, false, 0.0};

const ReceivedCase kReceived[] = {
    // what                                         raw  enemy strong  guardian                  shown taken blocked returns returned
    {"no affinity",                                  10, kNoStrong,    plainG(),                 {10,  10,   false,  false,  0}},
    {"enemy of another operator",                    10, kOpMulti,     plainG(),                 {10,  10,   false,  false,  0}},
    {"enemy strong on the guardian's weak: double",   7, kOpMinus,     plainG(),                 {14,  14,   false,  false,  0}},
    {"double of 0 is 0",                              0, kOpMinus,     plainG(),                 {0,   0,    false,  false,  0}},
    {"enemy strong in the guardian's strong: half",   5, kOpPlus,      plainG(),                 {2,   2,    false,  false,  0}},
    {"half of 1 is 1",                                1, kOpPlus,      plainG(),                 {1,   1,    false,  false,  0}},
    {"half of 0 is 1",                                0, kOpPlus,      plainG(),                 {1,   1,    false,  false,  0}},
    {"half of 2 is 1",                                2, kOpPlus,      plainG(),                 {1,   1,    false,  false,  0}},
    {"\"=\" guardian meets no affinity",             10, kOpPlus,      everyG,                   {10,  10,   false,  false,  0}},
    {"defence 0.5 on 7",                              7, kNoStrong,    plainG(0.5),              {4,   4,    false,  false,  0}},
    {"defence before the double",                     7, kOpMinus,     plainG(0.5),              {8,   8,    false,  false,  0}},
    {"defence before the half",                       7, kOpPlus,      plainG(0.5),              {2,   2,    false,  false,  0}},
    {"defence 0.8 on 10: 8 (9 in doubles of 0.8f)",  10, kNoStrong,    plainG(0.8),              {8,   8,    false,  false,  0}},
    {"defence 0.6 on 25: 16 (exactly 15)",           25, kNoStrong,    plainG(0.6),              {16,  16,   false,  false,  0}},
    {"defence 0.3 on 50: 16 (exactly 15)",           50, kNoStrong,    plainG(0.3),              {16,  16,   false,  false,  0}},
    {"defence 1 - 0.7 narrowed like 0.3",            50, kNoStrong,    plainG(1.0 - 0.7),        {16,  16,   false,  false,  0}},
    {"blocked: the number shows, nothing taken",      7, kOpMinus,     plainG(1.0, true),        {14,  0,    true,   false,  0}},
    {"blocked with return active returns 0",          7, kNoStrong,    plainG(1.0, true, 1.0),   {7,   0,    true,   true,   0}},
    {"return share 1 sends the whole hit back",       7, kOpMinus,     plainG(1.0, false, 1.0),  {14,  14,   false,  true,   14}},
    {"return of the halved hit",                      5, kOpPlus,      plainG(1.0, false, 1.0),  {2,   2,    false,  true,   2}},
    {"return share 0.3 on 50: 16",                   50, kNoStrong,    plainG(1.0, false, 0.3),  {50,  50,   false,  true,   16}},
    {"return after defence",                         10, kNoStrong,    plainG(0.8, false, 1.0),  {8,   8,    false,  true,   8}},
};

TEST(BattleDamageRules, EnemyHitThroughDefenceAffinitiesBlockAndReturn) {
    for (const ReceivedCase& c : kReceived) {
        SCOPED_TRACE(c.what);
        const ReceivedHit hit = receivedHit(c.enemyDamage, c.enemyStrong, c.guardian);
        EXPECT_EQ(hit.shown, c.expected.shown);
        EXPECT_EQ(hit.taken, c.expected.taken);
        EXPECT_EQ(hit.blocked, c.expected.blocked);
        EXPECT_EQ(hit.returns, c.expected.returns);
        EXPECT_EQ(hit.returned, c.expected.returned);
    }
}

TEST(BattleDamageRules, WeakIsTestedBeforeStrongOnReceivedHits) {
    // No species has one operator as both, but the order is the rule's.
    EXPECT_EQ(receivedDamage(7, 1.0, kOpPlus, kOpPlus, kOpPlus), 14);
}

TEST(BattleDamageRules, GuardianHpStopsAtZeroAndFalls) {
    struct Case {
        int hp, taken;
        GuardianHp expected;
    };
    const Case cases[] = {
        {100, 30, {70, false}},
        {30,  30, {0,  true}},   // exactly 0 is a fall
        {10,  14, {0,  true}},   // never below 0
        {10,  0,  {10, false}},  // a hit of 0 changes nothing
        {1,   1,  {0,  true}},
    };
    for (const Case& c : cases) EXPECT_EQ(guardianHpAfter(c.hp, c.taken), c.expected) << c.hp << " - " << c.taken;
}

TEST(BattleDamageRules, DamageOverTimeTick) {
    struct Case {
        int atk;
        float multiplier;
        bool immune;
        int expected;
    };
    const Case cases[] = {
        {50, 0.2f, false, 10},
        {5,  0.2f, false, 1},   // 2 if the float factor were multiplied in double
        {25, 0.2f, false, 5},
        {7,  0.2f, false, 2},   // 1.4 up
        {1,  0.2f, false, 1},
        {0,  0.2f, false, 0},
        {50, 0.2f, true,  0},   // an immune enemy takes no tick
    };
    for (const Case& c : cases)
        EXPECT_EQ(continuousDamage(c.atk, c.multiplier, c.immune), c.expected) << "atk " << c.atk << " immune " << c.immune;
}

}  // namespace
}  // namespace numeria
