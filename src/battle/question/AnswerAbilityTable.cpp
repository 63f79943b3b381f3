// The abilities that act on a right answer, in the order they act: one family a row,
// its tiers Small, Medium, Large, XL side by side (0: the family has no such tier).
#include "battle/question/AnswerAbilities.h"

#include "battle/question/Question.h"

namespace numeria {
namespace {

using C = AbilityCondition;
using E = AbilityEffect;

// Shared by the parity, operator and single-digit rows, sixteen in all, so a change here moves
// every one of them. The position is the tier: an XL ability on a base of 20 adds 10.
constexpr std::array<float, 4> kTenToFifty{0.1f, 0.2f, 0.3f, 0.5f};

// Ids and amounts are matched by position, so both must stay in tier order; an amount beside an id
// of 0 is not read. Truth Chain's amounts are all 0 because its bonus comes from the answer's
// trueChain. Several rows can act on one answer: "22" with ids 71, 83 and 91 on a base of 10 adds
// 5, 5 and 10, for a total of 30. Moving a row changes the order of the badges but not the total,
// as each share is taken of the base.
constexpr AnswerAbilityFamily kFamilies[] = {
    // words                condition         value      ids Small..XL      effect            amounts Small..XL          tiered
    {"Even Damage",         C::EvenValue,     0,         { 1, 23, 47, 71},  E::DamageShare,   kTenToFifty,               true},
    {"Odd Damage",          C::OddValue,      0,         { 2, 24, 48, 72},  E::DamageShare,   kTenToFifty,               true},
    {"Plus Truth",          C::Operator,      kOpPlus,   { 3, 25, 49, 73},  E::DamageShare,   kTenToFifty,               true},
    {"Minus Truth",         C::Operator,      kOpMinus,  { 4, 26, 50, 74},  E::DamageShare,   kTenToFifty,               true},
    {"Multiply Truth",      C::Operator,      kOpMulti,  { 5, 27, 51, 75},  E::DamageShare,   kTenToFifty,               true},
    {"Divide Truth",        C::Operator,      kOpDivide, { 6, 28, 52, 76},  E::DamageShare,   kTenToFifty,               true},
    {"Zero Answer",         C::HasDigit,      0,         {11, 33, 57, 81},  E::DamageShare,   kTenToFifty,               true},
    {"One Answer",          C::HasDigit,      1,         {12, 34, 58, 82},  E::DamageShare,   kTenToFifty,               true},
    {"Two Answer",          C::HasDigit,      2,         {13, 35, 59, 83},  E::DamageShare,   kTenToFifty,               true},
    {"Three Answer",        C::HasDigit,      3,         {14, 36, 60, 84},  E::DamageShare,   kTenToFifty,               true},
    {"Four Answer",         C::HasDigit,      4,         {15, 37, 61, 85},  E::DamageShare,   kTenToFifty,               true},
    {"Five Answer",         C::HasDigit,      5,         {16, 38, 62, 86},  E::DamageShare,   kTenToFifty,               true},
    {"Six Answer",          C::HasDigit,      6,         {17, 39, 63, 87},  E::DamageShare,   kTenToFifty,               true},
    {"Seven Answer",        C::HasDigit,      7,         {18, 40, 64, 88},  E::DamageShare,   kTenToFifty,               true},
    {"Eight Answer",        C::HasDigit,      8,         {19, 41, 65, 89},  E::DamageShare,   kTenToFifty,               true},
    {"Nine Answer",         C::HasDigit,      9,         {20, 42, 66, 90},  E::DamageShare,   kTenToFifty,               true},
    {"Lucky Same Number",   C::RepeatedDigit, 0,         {21, 43, 67, 91},  E::DamageShare,   {0.2f, 0.4f, 0.6f, 1.0f},  true},
    {"Extra Time",          C::Always,        0,         { 0, 45, 69, 93},  E::ExtraSeconds,  {0.0f, 1.0f, 2.0f, 3.0f},  true},
    {"Truth Heal",          C::Always,        0,         { 0, 46, 70, 94},  E::HealShare,     {0.0f, 0.01f, 0.02f, 0.03f}, true},
    {"Rush Victory",        C::Always,        0,         {95,  0,  0,  0},  E::DamageShare,   {1.0f, 0.0f, 0.0f, 0.0f},  false},
    {"Truth Chain",         C::Always,        0,         {96,  0,  0,  0},  E::Chain,         {0.0f, 0.0f, 0.0f, 0.0f},  false},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it. Its length comes from the array, so a new row is walked without a count to update.
std::span<const AnswerAbilityFamily> answerAbilityFamilies() { return kFamilies; }

}  // namespace numeria
