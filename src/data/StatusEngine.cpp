/*
 * Turns a guardian's exp into a level by adding up per-level steps, then derives stats from that
 * level and bonuses from the guardian's abilities and plusStat. getLevel leaves its result in the
 * object's selected fields, and the stat methods read those instead of their exp and grade
 * arguments, so it has to run first for each guardian. The bonus methods sum a table of ability
 * amounts and add the enhancement points in 64 bits; of these, only the time bonus depends on the
 * level. The text methods format what the bonus methods return.
 */
#include "data/StatusEngine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "data/PlusStat.h"

namespace numeria {
namespace {

// Ability ids that change a stat (the ability catalogue's rows).
constexpr int kAtkUpSmall = 7, kAtkUpMedium = 29, kAtkUpLarge = 53, kAtkUpXL = 77;
constexpr int kHpUpSmall = 8, kHpUpMedium = 30, kHpUpLarge = 54, kHpUpXL = 78;
constexpr int kTimeUpSmall = 9, kTimeUpMedium = 31, kTimeUpLarge = 55, kTimeUpXL = 79;
constexpr int kSpCutSmall = 10, kSpCutMedium = 32, kSpCutLarge = 56, kSpCutXL = 80;
constexpr int kRushVictory = 95;

struct AbilityAmount {
    int abilityId;
    int amount;
};

constexpr AbilityAmount kHpBonus[] = {{kHpUpSmall, 10}, {kHpUpMedium, 30}, {kHpUpLarge, 60}, {kHpUpXL, 100}};
constexpr AbilityAmount kAtkBonus[] = {{kAtkUpSmall, 5}, {kAtkUpMedium, 15}, {kAtkUpLarge, 35}, {kAtkUpXL, 75}};
constexpr AbilityAmount kTimeBonus[] = {
    {kTimeUpSmall, 10}, {kTimeUpMedium, 30}, {kTimeUpLarge, 60}, {kTimeUpXL, 100}};
constexpr AbilityAmount kSpCut[] = {{kSpCutSmall, 1}, {kSpCutMedium, 2}, {kSpCutLarge, 3}, {kSpCutXL, 5}};

// Walks the table rows, not the guardian's slots, which is why a repeated ability adds its amount
// once: slots 8, 8, 30 and 7 against kHpBonus give 10 + 30 = 40. N is deduced from the array, so a
// new row needs no count.
template <std::size_t N>
int abilityBonus(const GuardianOwn& guardian, const AbilityAmount (&rows)[N]) {
    int sum = 0;
    for (const AbilityAmount& row : rows) {
        if (holdsAbility(guardian, row.abilityId)) sum += row.amount;
    }
    return sum;
}

// base x (level - 1) as a single-precision float: the growth that the stats scale.
float growth(int base, int level) { return static_cast<float>(static_cast<long long>(base) * (level - 1)); }

int ceilToInt(float value) { return static_cast<int>(std::ceil(value)); }

// value div 2, rounded down.
int floorHalf(int value) { return static_cast<int>(std::floor(static_cast<double>(value) / 2.0)); }

// A bonus sum in 64 bits, held at the int range's ends rather than wrapping (as the
// save service's sums are): a stored plusStat near the int limits reads as the limit.
int saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}
// The cast widens points before the multiplication; the product of two ints always fits in 64
// bits, and only the final sum is clamped.
int withPoints(long long bonus, int points, int perPoint) {
    return saturated(bonus + static_cast<long long>(points) * perPoint);
}

std::string plusText(int n) { return n > 0 ? " + (" + std::to_string(n) + ")" : std::string(); }

}  // namespace

bool holdsAbility(const GuardianOwn& guardian, int abilityId) {
    return guardian.abilityId1 == abilityId || guardian.abilityId2 == abilityId ||
           guardian.abilityId3 == abilityId || guardian.abilityId4 == abilityId;
}

// [SECTION] Level

int StatusEngine::levelStep(int level, const std::string& grade) {
    // The cast on the first factor makes the whole cube a 64-bit product. Grade S at level 1: 4 /
    // 2.5 = 1.6, rounded up to 2, plus 1 gives a step of 3.
    const float scaledCube = static_cast<float>(static_cast<long long>(level) * level * level) * 4.0f;
    float quotient;
    if (grade == "S") {
        quotient = scaledCube / 2.5f;
    } else if (grade == "A") {
        quotient = scaledCube / 3.5f;
    } else if (grade == "B") {
        quotient = scaledCube * 0.25f;
    } else if (grade == "C") {
        quotient = scaledCube / 4.5f;
    } else if (grade == "D") {
        quotient = scaledCube / 5.0f;
    } else {
        return 0;
    }
    return static_cast<int>(std::nearbyint(std::ceil(quotient) + 1.0f));
}

// Worked example, grade B with exp 5: the first step is 2, and 5 is not below it, so the level
// becomes 2 and selectedRemainingExp 2. The second step is 9, the sum 11, and 5 < 11 ends the loop
// with selectedTotalNextExp 11 and selectedNextExp 9.
int StatusEngine::getLevel(int currentExp, const std::string& grade) {
    generatedLevel = 1;
    selectedLevel = 1;
    selectedTotalNextExp = 1;
    selectedNextExp = 1;
    selectedRemainingExp = 0;
    int sum = 0;
    // The last pass, i = 99, can raise the level to 100. If no pass breaks, the two next-exp
    // fields keep the 1 set above.
    for (int i = 1; i < kMaxLevel; ++i) {
        const int step = levelStep(i, grade);
        sum += step;
        // Strictly less: exp equal to the sum has already reached the next level.
        if (currentExp < sum) {
            selectedTotalNextExp = sum;
            selectedNextExp = step;
            break;
        }
        generatedLevel = i + 1;
        selectedLevel = i + 1;
        selectedRemainingExp = sum;
    }
    return generatedLevel;
}

// [SECTION] Stats at the level

int StatusEngine::getHP(int /*currentExp*/, int baseHP, const std::string& /*grade*/) {
    // Rounds the growth up, not the total: base 25 at level 2 gives 2.5, so 3, and 28 HP. At level
    // 1 the growth is 0.
    generatedHP = baseHP + ceilToInt(growth(baseHP, selectedLevel) / 10.0f);
    return generatedHP;
}

int StatusEngine::getSP(int /*currentExp*/, int baseSP, const std::string& /*grade*/) {
    generatedSP = baseSP;
    return generatedSP;
}

int StatusEngine::getTime(int /*currentExp*/, int baseTime, const std::string& /*grade*/) {
    generatedTime = baseTime + ceilToInt(growth(baseTime, selectedLevel) / 20.0f);
    return generatedTime;
}

int StatusEngine::getATK(int /*currentExp*/, int baseAtk, const std::string& /*grade*/) {
    generatedATK = baseAtk + ceilToInt(growth(baseAtk, selectedLevel) * 0.5f);
    return generatedATK;
}

int StatusEngine::getNextExp(int /*currentExp*/, const std::string& /*grade*/) {
    generatedNextExp = selectedNextExp;
    return generatedNextExp;
}

int StatusEngine::getRemainingExp(int currentExp, const std::string& /*grade*/) {
    // Reads the field as the exp at which the level began and overwrites it with the difference.
    // With exp 5 and a start of 2 the first call gives 3, a second would give 5 - 3 = 2.
    selectedRemainingExp = currentExp - selectedRemainingExp;
    return selectedRemainingExp;
}

// [SECTION] Bonuses

int StatusEngine::getHPAdditional(int /*currentExp*/, int /*baseHP*/, const std::string& /*grade*/,
                                  const GuardianOwn& guardian) const {
    return withPoints(abilityBonus(guardian, kHpBonus), guardian.plusStat, PlusStat::getPlusStatHP(guardian.id));
}

int StatusEngine::getATKAdditional(int /*currentExp*/, int /*baseAtk*/, const std::string& /*grade*/,
                                   const GuardianOwn& guardian) const {
    return withPoints(abilityBonus(guardian, kAtkBonus), guardian.plusStat, PlusStat::getPlusStatATK(guardian.id));
}

int StatusEngine::getTimeAdditional(int currentExp, int baseTime, const std::string& grade,
                                    const GuardianOwn& guardian) {
    int bonus = 0;
    if (holdsAbility(guardian, kRushVictory)) {
        // getTime also stores generatedTime, so this method cannot be const. A time of 33 gives
        // -16; Time Up Small then brings the bonus to -6.
        bonus = -floorHalf(getTime(currentExp, baseTime, grade));
    }
    bonus += abilityBonus(guardian, kTimeBonus);
    return withPoints(bonus, guardian.plusStat, PlusStat::getPlusStatTime(guardian.id));
}

int StatusEngine::getSPAdditional(int /*currentExp*/, int /*baseSP*/, const std::string& /*grade*/,
                                  const GuardianOwn& guardian) const {
    // The cut is returned as a positive amount; getSPAdditionalText writes the minus sign.
    return withPoints(abilityBonus(guardian, kSpCut), guardian.plusStat, PlusStat::getPlusStatSP(guardian.id));
}

// [SECTION] Bonus texts

std::string StatusEngine::getHPAdditionalText(int currentExp, int baseHP, const std::string& grade,
                                              const GuardianOwn& guardian) const {
    return plusText(getHPAdditional(currentExp, baseHP, grade, guardian));
}

std::string StatusEngine::getATKAdditionalText(int currentExp, int baseAtk, const std::string& grade,
                                               const GuardianOwn& guardian) const {
    return plusText(getATKAdditional(currentExp, baseAtk, grade, guardian));
}

std::string StatusEngine::getTimeAdditionalText(int currentExp, int baseTime, const std::string& grade,
                                                const GuardianOwn& guardian) {
    const int n = getTimeAdditional(currentExp, baseTime, grade, guardian);
    if (n > 0) return " + (" + std::to_string(n) + ")";
    // Widened before negating, because the lowest int, which saturated can return, has no positive
    // counterpart in int.
    if (n < 0) return " - (" + std::to_string(-static_cast<long long>(n)) + ")";
    return {};
}

std::string StatusEngine::getSPAdditionalText(int currentExp, int baseSP, const std::string& grade,
                                              const GuardianOwn& guardian) const {
    const int n = getSPAdditional(currentExp, baseSP, grade, guardian);
    return n > 0 ? " - (" + std::to_string(n) + ")" : std::string();
}

}  // namespace numeria
