// SummonDraws: the rules of the summoning circle's draws, without the screen.
//
// A normal draw costs 10000 gold, a rare draw costs gems: 200 for the first rare draw
// of a visit to the summon screen, 5 less for each rare draw made before it in the same
// visit (free ones included), never below 175. One normal draw a day and one rare draw
// a week are free; a free draw charges nothing and writes the next due time instead.
//
// A draw, in this order (the order of the random numbers is part of the rules):
//   1. charge the price, or, for a free draw, store the next due time;
//   2. roll the grade: one number 1 to 100, read through the type's table below;
//   3. pick the species: one number 0 to pool size - 1, where the pool is every species
//      of that grade in catalogue order without the seven legendary guardians
//      (12, 13, 14, 15, 16, 161, 162), which never come from a draw;
//   4. store the guardian at once (addNewGuardian, which rolls two more numbers for the
//      first ability unless the grade is "D").
// The guardian is saved before any reveal plays, so leaving the screen keeps it.
//
//   roll      rare  normal        rare:   S 5%, A 35%, B 49%, C 11%, never D
//   1-5       S     A             normal: A 10%, B 29%, C 40%, D 21%, never S
//   6-10      A     A
//   11        A     D             (the single rolls 11 and 41 are the table's own:
//   12-40     A     B              normal 11 and 41 give "D", rare 41 gives "C")
//   41        C     D
//   42-81     B     C
//   82-90     B     D
//   91-100    C     D
//
// The summon screen calls performSummonDraw() after its own tests (price and free slot,
// with its popups); the rewarded-video reward calls it for a watched free draw. The
// screen then shows the result with summonResultTexts() and summonGradeArt().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Grade.h"
#include "data/Guardian.h"
#include "data/Records.h"

namespace numeria {

class GuardianMasterData;

inline constexpr int kCostGoldNormal = 10000;  // gold, every paid normal draw
inline constexpr int kCostGemRare = 200;       // gems, the first paid rare draw of a visit
inline constexpr int kRareDiscountStep = 5;    // gems off per earlier rare draw of the visit
inline constexpr int kRareDiscountDraws = 5;   // countRareDraw stops here: 175 from the sixth on

// [SECTION] Pure rules

// The grade of roll r (1 to 100) for "normal" or "rare"; none for any other type or a
// roll outside 1..100.
std::optional<Grade> gradeOfRoll(std::string_view gachaType, int roll);

// The species a draw of `grade` can give, in catalogue order; empty for a letter that
// no species has (E). Sizes: D 24, C 32, B 42, A 46, S 12.
std::vector<int> summonPool(Grade grade);
bool isLegendaryGuardian(int speciesId);  // 12 to 16, 161, 162

// The rare price after `countRareDraw` rare draws in this visit: 200, 195, ... 175.
int rareDrawPrice(int countRareDraw);
// countRareDraw after one more rare draw: + 1 up to kRareDiscountDraws.
int countAfterRareDraw(int countRareDraw);

// What the result panel says about the drawn species.
struct SummonResultTexts {
    std::string drawGuardianGrade;     // "You Draw Grade B!"
    std::string drawGuardianName;      // the species' name
    std::string drawBaseStat;          // "\n\n: hp\n: sp\n: time\n\n: atk\n: strong\n: weak"
    std::string drawSkillTitle;        // "Skill: " + skill
    std::string drawSkillDescription;  // the skill text
};
SummonResultTexts summonResultTexts(const Guardian& species, Grade grade);

// The pictures and the sound of a grade on the draw stage and result panel.
struct SummonGradeArt {
    Grade grade;
    std::string_view circle;       // ShowDrawSummonCircle
    std::string_view spread;       // the three ShowDrawSummonSpread holders
    std::string_view gradeImage;   // ShowSummonedGrade
    std::string_view background;   // ShowSummonedBackground
    std::string_view resultSound;  // played when the result panel shows
};
// The art of D to S; null for E, the grade before anything is drawn.
const SummonGradeArt* summonGradeArt(Grade grade);

// A species' time as the result panel prints it: a whole number without decimals
// ("90"), any other value in its shortest form ("90.5").
std::string summonTimeText(float seconds);

// [SECTION] Rules that read the random stream or the save files

// Rolls the grade for "normal" or "rare" (one number); none for any other type, without
// drawing.
std::optional<Grade> getRandomGrade(std::string_view gachaType);

// Picks a species of `grade` with equal chance (one number). -1, logged, when the pool
// is empty (E, or no grade), without drawing.
int pickSpeciesOfGrade(std::optional<Grade> grade);

// One whole draw: charge or free-time, grade, species, stored guardian.
struct SummonDraw {
    bool drawn = false;
    std::string refusal;       // when not drawn: "type", "gold", "gems" or "slots"
    std::optional<Grade> grade;  // the rolled grade
    int species = -1;          // the drawn species id
    GuardianOwn stored;        // the new guardian as saved
    std::string currency;      // "Gold" or "Gem" when charged; "" for a free draw
    int price = 0;             // what was charged
    int gold = 0;              // the player's gold and gems after the charge
    int gem = 0;
    int countRareDraw = 0;     // the visit's count after this draw (rare draws raise it)
};

// Draws once for "normal" or "rare". `isFree` takes the due free draw of that type;
// `countRareDraw` is the visit's count of rare draws so far (sets the rare price).
// `species` is the scene's species service (the ability roll).
//
// The screen tests the price and the free slot before it calls (and shows its popups);
// this rule refuses too, before anything is written or drawn, so that a paid draw can
// never leave a negative balance and no draw goes past the slot limit: a paid draw the
// player cannot pay ("gold", "gems"), then no free slot ("slots"), each with one
// "SUMMON: ..." log line. An unknown type is refused as "type".
SummonDraw performSummonDraw(GuardianMasterData& species, std::string_view gachaType, bool isFree,
                             int countRareDraw);

}  // namespace numeria
