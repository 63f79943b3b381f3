// AnswerAbilities: what the equipped guardian's abilities do on a right answer.
//
// The "damage" and "heal" abilities act on every right answer, each when the guardian
// carries it (any of its four slots holds its id; an id in two slots counts once) and
// its family's condition holds on this answer. The families are walked in the table's
// order (AnswerAbilityTable.cpp), each through its tiers Small, Medium, Large, XL, and
// every tier that acts is named in a badge, in that order.
//
// Every share is taken of the same base B, never of the running total, so bonuses add
// up and never compound; a share is the ceiling of a single-precision product (30 % of
// 50 is 16). The digit families read the typed text ("007" holds a 0 and two 7s), the
// parity families its value (-7 is neither even nor odd here: its remainder is -1, and
// the even test looks at the lowest bit).
//
// The reward abilities act at the battle's end (BattleRewards.h), the status abilities
// and Rush Victory's cut of the time through the equipped guardian's stats, and Card
// Scope in the drop roll; none of them is in this table.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numeria {

enum class AbilityCondition {
    EvenValue,      // the answer's lowest bit is 0 (negative even values count)
    OddValue,       // the answer's remainder on division by 2 is +1
    Operator,       // the question's operator code is the row's
    HasDigit,       // the answer text holds the row's digit
    RepeatedDigit,  // some digit occurs twice or more in the answer text
    Always,
};

enum class AbilityEffect {
    DamageShare,   // total + ceil(B x amount)
    ExtraSeconds,  // the battle clock + amount seconds, no upper limit
    HealShare,     // heal ceil(max HP x amount)
    Chain,         // total + the chain bonus, then the chain grows by 20
};

// One family: its words, condition and, per tier Small, Medium, Large, XL, the id
// (0: no such tier) and the amount. A single ability ("Rush Victory") has one tier,
// the first, and no tier word.
struct AnswerAbilityFamily {
    std::string_view words;
    AbilityCondition condition;
    int conditionValue;  // the operator code or the digit; 0 where unused
    std::array<int, 4> ids;
    AbilityEffect effect;
    std::array<float, 4> amounts;
    bool tiered;
};

std::span<const AnswerAbilityFamily> answerAbilityFamilies();

// The name a tier shows in its badge: the family words and the tier word, or the words
// alone for a single ability.
std::string abilityBadgeName(const AnswerAbilityFamily& family, int tier);

inline constexpr int kTruthChainStart = 20;  // the chain bonus at the battle's start
inline constexpr int kTruthChainStep = 20;   // and its growth on each answer it acts on

// What one right answer brings.
struct RightAnswer {
    int base = 1;                 // B: at least 1, already doubled under Binary Territory
    std::string_view answerText;  // as typed: digits with an optional leading "-"
    int op = 0;                   // the question's operator code
    int trueChain = kTruthChainStart;
    int maxHp = 0;                // the guardian's full HP, the base of the heals
};

struct AnswerAbilityOutcome {
    int total = 0;                     // B with every damage bonus
    float extraSeconds = 0.0f;         // for the battle clock
    std::vector<int> heals;            // each heal's amount, in order
    bool chainActed = false;           // the chain bonus grows by 20
    std::vector<std::string> badges;   // the names of the abilities that acted, in order
};

// `carried`: the four ability slots (0 = empty).
AnswerAbilityOutcome answerAbilities(const std::array<int, 4>& carried, const RightAnswer& answer);

}  // namespace numeria
