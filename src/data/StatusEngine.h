// StatusEngine: a guardian's level from its exp, its stats at that level, and the
// bonuses that its abilities and enhancement points add.
//
// Who owns what. A StatusEngine is a small object with ten working fields (below);
// each caller (the species service, a home-screen panel, a test) owns one. The
// operations keep the game's original calling protocol:
//
//   1. getLevel(exp, grade) for a guardian first. It sets generatedLevel, selectedLevel,
//      selectedTotalNextExp, selectedNextExp and selectedRemainingExp.
//   2. Then, for that same guardian, the level-dependent operations: getHP, getTime,
//      getATK (scale with selectedLevel), getNextExp (selectedNextExp), getRemainingExp
//      (exp - selectedRemainingExp, stored back: call it at most once per getLevel) and
//      getTimeAdditional with its text (it halves the time at selectedLevel).
//
// Their exp and grade arguments are not read: the level is whatever the most recent
// getLevel on this object left. getHP, getSP, getTime, getATK and getNextExp also store
// their result in the matching generated* field.
//
// Bonuses take the owned guardian itself (the entry at the guardian's position in the
// owned list). An ability counts once however many of the four slots hold it.
//
//   HP      8 HP Up Small +10, 30 Medium +30, 54 Large +60, 78 XL +100;  + plusStat x hp/2
//   attack  7 ATK Up Small +5, 29 Medium +15, 53 Large +35, 77 XL +75;    + plusStat x atk
//   time    95 Rush Victory starts the bonus at -(T div 2), T the time at the level;
//           9 Time Up Small +10, 31 Medium +30, 55 Large +60, 79 XL +100;
//           + plusStat x trunc(time x 0.5)
//   SP cut  10 SP Cut Small 1, 32 Medium 2, 56 Large 3, 80 XL 5;           + plusStat x 1
//
// The SP cut is subtracted from the species' SP cost without a floor: a cheap species
// with many cuts gets a cost of 0 or below (see EquippedStats.h).
//
// Arithmetic is single precision where the game's was: the level step is
// ceil(float(i^3) * 4 / d) + 1, the stats are base + ceil(float(base * (L - 1)) * factor).
// For every value the game can produce these equal the exact integer ceilings.
#pragma once

#include <string>

#include "data/Records.h"

namespace numeria {

class StatusEngine {
public:
    static constexpr int kMaxLevel = 100;

    // [SECTION] Working state, in the game's order. Public so that tests and tools can
    // read the whole state after each step.
    int generatedLevel = 1;        // result of the last getLevel
    int generatedHP = 1;           // result of the last getHP
    int generatedSP = 1;           // result of the last getSP
    int generatedTime = 1;         // result of the last getTime
    int generatedATK = 1;          // result of the last getATK
    int generatedNextExp = 1;      // result of the last getNextExp
    int selectedLevel = 1;         // level of the last getLevel; getHP/getTime/getATK scale with it
    int selectedTotalNextExp = 0;  // total exp at which the next level begins
    int selectedNextExp = 0;       // exp from the current level to the next (1 at level 100)
    int selectedRemainingExp = 0;  // exp at which the current level began; getRemainingExp overwrites it

    // [SECTION] Level and stats at the level
    // Level 1 to 100 from the exp and the grade letter ("S", "A", "B", "C", "D"); any
    // other grade gives level 100 for exp 0 or more. Exp 0 or less gives level 1.
    int getLevel(int currentExp, const std::string& grade);
    int getHP(int currentExp, int baseHP, const std::string& grade);      // baseHP + ceil(baseHP (L-1) / 10)
    int getSP(int currentExp, int baseSP, const std::string& grade);      // baseSP: no level scaling
    int getTime(int currentExp, int baseTime, const std::string& grade);  // baseTime + ceil(baseTime (L-1) / 20)
    int getATK(int currentExp, int baseAtk, const std::string& grade);    // baseAtk + ceil(baseAtk (L-1) x 0.5)
    int getNextExp(int currentExp, const std::string& grade);             // selectedNextExp
    int getRemainingExp(int currentExp, const std::string& grade);        // currentExp - selectedRemainingExp

    // [SECTION] Bonuses of an owned guardian
    int getHPAdditional(int currentExp, int baseHP, const std::string& grade, const GuardianOwn& guardian) const;
    int getATKAdditional(int currentExp, int baseAtk, const std::string& grade, const GuardianOwn& guardian) const;
    int getTimeAdditional(int currentExp, int baseTime, const std::string& grade, const GuardianOwn& guardian);
    int getSPAdditional(int currentExp, int baseSP, const std::string& grade, const GuardianOwn& guardian) const;

    // The bonuses as short texts: " + (n)" for a positive HP, attack or time bonus,
    // " - (n)" for a negative time bonus and for a positive SP cut, else "".
    std::string getHPAdditionalText(int currentExp, int baseHP, const std::string& grade,
                                    const GuardianOwn& guardian) const;
    std::string getATKAdditionalText(int currentExp, int baseAtk, const std::string& grade,
                                     const GuardianOwn& guardian) const;
    std::string getTimeAdditionalText(int currentExp, int baseTime, const std::string& grade,
                                      const GuardianOwn& guardian);
    std::string getSPAdditionalText(int currentExp, int baseSP, const std::string& grade,
                                    const GuardianOwn& guardian) const;

    // The exp that level `level` (1 to 99) adds before the next one, as getLevel counts
    // it: ceil(float(level^3) x 4 / d) + 1 with d 2.5 "S", 3.5 "A", 4 "B", 4.5 "C",
    // 5 "D"; 0 for any other grade.
    static int levelStep(int level, const std::string& grade);

    bool operator==(const StatusEngine&) const = default;
};

// True when one of the guardian's four slots holds the ability id.
bool holdsAbility(const GuardianOwn& guardian, int abilityId);

}  // namespace numeria
