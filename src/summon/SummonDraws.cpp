// The summoning circle's draw rules (see SummonDraws.h).
#include "summon/SummonDraws.h"

#include "summon/FreeDrawRule.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "common/GuardianMasterData.h"
#include "common/AddNewGuardian.h"
#include "summon/FreeDrawRule.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// [SECTION] Tables

// The grade roll: the first row whose `upTo` reaches the roll gives the letter.
struct RollRow {
    // Inclusive upper bound. The rows run in rising order, so a row starts one above the bound
    // before it: the row with 40 covers 12 to 40.
    int upTo;
    Grade rare;
    Grade normal;
};
using enum Grade;
//                                    upTo  rare  normal
constexpr std::array<RollRow, 8> kRollTable = {{
    {  5,   S,    A},
    { 10,   A,    A},
    { 11,   A,    D},
    { 40,   A,    B},
    { 41,   C,    D},
    { 81,   B,    C},
    { 90,   B,    D},
    {100,   C,    D},
}};

//                                            grade circle          spread          gradeImage  background   resultSound
constexpr std::array<SummonGradeArt, 5> kGradeArt = {{
    {D,   "circleGreen",  "spreadGreen",  "gradeD", "bgSummonD", "drawSummonResultD"},
    {C,   "circleBlue",   "spreadBlue",   "gradeC", "bgSummonC", "drawSummonResultC"},
    {B,   "circleRed",    "spreadRed",    "gradeB", "bgSummonB", "drawSummonResultB"},
    {A,   "circleYellow", "spreadYellow", "gradeA", "bgSummonA", "drawSummonResultA"},
    {S,   "circlePurple", "spreadPurple", "gradeS", "bgSummonS", "drawSummonResultS"},
}};

// Changing this list changes the pool sizes, and with them which species a given random number
// picks.
constexpr std::array<int, 7> kLegendary = {12, 13, 14, 15, 16, 161, 162};


// Sets the reason and logs it; the other fields keep their defaults. The gold, gem and
// countRareDraw of a refusal are therefore 0 and not the player's figures, so test `drawn` before
// copying them.
SummonDraw refuse(std::string why, const std::string& line) {
    Log::line("SUMMON: " + line);
    SummonDraw refused;
    refused.refusal = std::move(why);
    return refused;
}

}  // namespace

// [SECTION] Pure rules

std::optional<Grade> gradeOfRoll(std::string_view gachaType, int roll) {
    const bool rare = gachaType == "rare";
    if ((!rare && gachaType != "normal") || roll < 1 || roll > 100) return std::nullopt;
    // The first bound that reaches the roll wins, so the rows must stay sorted. Roll 41 passes 5,
    // 10, 11 and 40 and stops at 41: C for rare, D for normal.
    for (const RollRow& row : kRollTable)
        if (roll <= row.upTo) return rare ? row.rare : row.normal;
    // Not reached while the last row ends at 100, since higher rolls were turned away above.
    return std::nullopt;
}

bool isLegendaryGuardian(int speciesId) {
    for (const int id : kLegendary)
        if (id == speciesId) return true;
    return false;
}

// Keeps catalogue order, because pickSpeciesOfGrade uses a random number as an index into this
// list.
std::vector<int> summonPool(Grade grade) {
    std::vector<int> pool;
    for (const Guardian& row : guardianCatalogue())
        if (gradeOf(row.grade) == grade && !isLegendaryGuardian(row.id)) pool.push_back(row.id);
    return pool;
}

// Has no floor of its own: a count of 3 gives 185 and 5 gives 175, but 6 would give 170. The
// lowest price holds because countAfterRareDraw stops the count at 5.
int rareDrawPrice(int countRareDraw) { return kCostGemRare - kRareDiscountStep * countRareDraw; }

// A count of 4 becomes 5, and 5 stays 5.
int countAfterRareDraw(int countRareDraw) {
    return countRareDraw <= kRareDiscountDraws - 1 ? countRareDraw + 1 : countRareDraw;
}

std::string summonTimeText(float seconds) {
    std::array<char, 32> buffer{};
    // to_chars without a format gives the shortest text that reads back as the same float, so 90.0
    // prints as "90". It writes no terminator, which is why the string is built from the two
    // pointers.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds);
    if (error != std::errc{}) return std::to_string(std::lround(seconds));
    return std::string(buffer.data(), end);
}

SummonResultTexts summonResultTexts(const Guardian& species, Grade grade) {
    SummonResultTexts texts;
    texts.drawGuardianGrade = "You Draw Grade " + std::string(gradeLetter(grade)) + "!";
    texts.drawGuardianName = species.name;
    // The line breaks match the fixed captions of labelBaseStat in the scene builder, which put
    // each value beside its name. Change both together.
    texts.drawBaseStat = "\n\n: " + std::to_string(species.hp) + "\n: " + std::to_string(species.sp) + "\n: " +
                         summonTimeText(species.time) + "\n\n: " + std::to_string(species.atk) + "\n: " +
                         std::to_string(species.strong) + "\n: " + std::to_string(species.weak);
    texts.drawSkillTitle = "Skill: " + species.skill;
    texts.drawSkillDescription = species.skillDesc;
    return texts;
}

const SummonGradeArt* summonGradeArt(Grade grade) {
    for (const SummonGradeArt& art : kGradeArt)
        if (art.grade == grade) return &art;
    return nullptr;
}

// [SECTION] Draws

std::optional<Grade> getRandomGrade(std::string_view gachaType) {
    // Tested before the roll, so an unknown type uses up no random number.
    if (gachaType != "normal" && gachaType != "rare") return std::nullopt;
    // The upper bound of Random::range is exclusive: 101 lets 100 come up.
    return gradeOfRoll(gachaType, Random::range(1, 101));
}

int pickSpeciesOfGrade(std::optional<Grade> grade) {
    // A missing grade becomes an empty pool, so both cases share the -1 exit and take no random
    // number.
    const std::vector<int> pool = grade ? summonPool(*grade) : std::vector<int>{};
    if (pool.empty()) {
        Log::line("SUMMON: no species of grade \"" + std::string(gradeLetter(grade)) + "\" to draw");
        return -1;
    }
    return pool[static_cast<std::size_t>(Random::range(0, static_cast<int>(pool.size())))];
}

SummonDraw performSummonDraw(GuardianMasterData& species, std::string_view gachaType, bool isFree,
                             int countRareDraw) {
    const bool rare = gachaType == "rare";
    if (!rare && gachaType != "normal") return refuse("type", "no draw of type \"" + std::string(gachaType) + "\"");

    const PlayerData player = SaveSystem::LoadPlayer();
    const int price = isFree ? 0 : (rare ? rareDrawPrice(countRareDraw) : kCostGoldNormal);
    // Strictly less: exactly 10000 gold pays for a normal draw and leaves 0.
    if (!isFree && !rare && player.gold < price)
        return refuse("gold", "a normal draw for " + std::to_string(price) + " gold with " +
                                  std::to_string(player.gold) + "; nothing drawn");
    if (!isFree && rare && player.gem < price)
        return refuse("gems", "a rare draw for " + std::to_string(price) + " gems with " +
                                  std::to_string(player.gem) + "; nothing drawn");
    // Applies to free draws too, and comes before the next free time is written, so a full roster
    // does not use up the free draw.
    if (!hasFreeGuardianSlot()) return refuse("slots", "every guardian slot is taken; nothing drawn");

    SummonDraw draw;
    draw.gold = player.gold;
    draw.gem = player.gem;
    draw.countRareDraw = countRareDraw;
    if (isFree) {
        const FreeDrawKind kind = rare ? FreeDrawKind::Rare : FreeDrawKind::Normal;
        freeDrawKey(kind).set(Clock::toText(nextFreeDrawAfter(kind, Clock::now())));
    }

    // Grade first, then species, then the stored guardian's own rolls; swapping them would give
    // other results from the same random stream.
    draw.grade = getRandomGrade(gachaType);
    draw.species = pickSpeciesOfGrade(draw.grade);
    // If nothing comes back, `drawn` stays false with an empty refusal, which tells this case from
    // the refusals above.
    if (const std::optional<GuardianOwn> stored = addNewGuardian(species, draw.species, gradeLetter(draw.grade))) {
        draw.stored = *stored;
        draw.drawn = true;
    }
    // The price is taken after the guardian is stored, never before: the two go to
    // different files, and a crash between them must not leave the player charged for
    // nothing. Nothing stored, nothing charged.
    if (!isFree && draw.drawn) {
        // With a count of 2 and 500 gems, a paid rare draw costs 190 and the result reports 310.
        draw.price = price;
        draw.currency = rare ? "Gem" : "Gold";
        (rare ? draw.gem : draw.gold) -= price;
        // Takes changes, not new totals, so the price goes in negative and the other currency as
        // 0.
        SaveSystem::PlayerStatusChanges({.gold = rare ? 0 : -price, .gems = rare ? -price : 0});
    }
    // Outside the charge branch, so a free rare draw also lowers the next price: the count goes
    // from 0 to 1 and the next paid one costs 195.
    if (rare) draw.countRareDraw = countAfterRareDraw(countRareDraw);
    return draw;
}

}  // namespace numeria
