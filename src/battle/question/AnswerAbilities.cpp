/*
 * Adds up what the guardian's carried abilities bring on one right answer. The typed text is read
 * as a number for the parity conditions and as digit counts for the digit conditions. Each family
 * in the table is tested against these, and its carried tiers add to one outcome. Nothing is
 * applied here: the total, seconds, heals and badges go back to the caller.
 */
#include "battle/question/AnswerAbilities.h"

#include <algorithm>
#include <charconv>

#include "battle/hits/BattleNumbers.h"

namespace numeria {
namespace {

constexpr std::string_view kTierWords[] = {"Small", "Medium", "Large", "XL"};

// The whole text must be a number that fits an int. Empty text or a lone "-" gives nothing, and
// then neither parity family acts.
std::optional<int> valueOf(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::array<int, 10> digitCounts(std::string_view text) {
    std::array<int, 10> counts{};
    for (const char c : text)
        if (c >= '0' && c <= '9') ++counts[static_cast<std::size_t>(c - '0')];
    return counts;
}

bool holds(const AnswerAbilityFamily& family, const RightAnswer& answer, const std::optional<int>& value,
           const std::array<int, 10>& digits) {
    switch (family.condition) {
        case AbilityCondition::EvenValue: return value && (*value & 1) == 0;
        case AbilityCondition::OddValue: return value && *value % 2 == 1;
        case AbilityCondition::Operator: return answer.op == family.conditionValue;
        case AbilityCondition::HasDigit: return digits[static_cast<std::size_t>(family.conditionValue)] > 0;
        case AbilityCondition::RepeatedDigit:
            return std::any_of(digits.begin(), digits.end(), [](int n) { return n >= 2; });
        case AbilityCondition::Always: return true;
    }
    return false;
}

}  // namespace

std::string abilityBadgeName(const AnswerAbilityFamily& family, int tier) {
    std::string name(family.words);
    if (family.tiered && tier >= 0 && tier < 4) {
        name += ' ';
        name += kTierWords[tier];
    }
    return name;
}

AnswerAbilityOutcome answerAbilities(const std::array<int, 4>& carried, const RightAnswer& answer) {
    AnswerAbilityOutcome out;
    out.total = answer.base;
    const std::optional<int> value = valueOf(answer.answerText);
    const std::array<int, 10> digits = digitCounts(answer.answerText);
    for (const AnswerAbilityFamily& family : answerAbilityFamilies()) {
        if (!holds(family, answer, value, digits)) continue;
        for (int tier = 0; tier < 4; ++tier) {
            const int id = family.ids[static_cast<std::size_t>(tier)];
            // Unused tiers and empty slots are both 0, so without the first test a missing tier
            // would match an empty slot and act.
            if (id == 0 || std::find(carried.begin(), carried.end(), id) == carried.end()) continue;
            const float amount = family.amounts[static_cast<std::size_t>(tier)];
            switch (family.effect) {
                // With base 50 and ids 47 and 71 carried, an even answer adds 16 and 25 for a
                // total of 91.
                case AbilityEffect::DamageShare: out.total += ceilProduct(answer.base, amount); break;
                case AbilityEffect::ExtraSeconds: out.extraSeconds += amount; break;
                case AbilityEffect::HealShare: out.heals.push_back(ceilProduct(answer.maxHp, amount)); break;
                case AbilityEffect::Chain:
                    // The bonus is added as it stands; chainActed tells the caller that it has to
                    // grow.
                    out.total += answer.trueChain;
                    out.chainActed = true;
                    break;
            }
            out.badges.push_back(abilityBadgeName(family, tier));
        }
    }
    return out;
}

}  // namespace numeria
