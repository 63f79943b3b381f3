/*
 * Turns ids, grade letters and codes into names, texts and sprite names, rolls random abilities
 * and prepares the equipped guardian's stats. The ability getters share one row lookup, which
 * answers a bad id with null, and they turn that null into an empty text. The roll goes from a
 * number to a grade letter, then to the matching catalogue rows, and draws one of them. Most
 * answers depend on the saved files alone, but a sprite request can also answer with the picture
 * left in tmpGuardian by the request before it.
 */
#include "common/GuardianMasterData.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// The row of an ability id in the catalogue as stored, or null with a log line.
const Ability* abilityRow(const AbilityData& data, int abilityID) {
    // An id is the row's position, so with 105 rows 104 is found and 105 is not. The pointer leads
    // into the caller's catalogue and must not outlive it.
    if (abilityID >= 0 && static_cast<std::size_t>(abilityID) < data.ability.size())
        return &data.ability[static_cast<std::size_t>(abilityID)];
    Log::line("GUARDIAN: ability id " + std::to_string(abilityID) + " is not in the catalogue of " +
              std::to_string(data.ability.size()) + " rows; shown as no ability");
    return nullptr;
}

}  // namespace

// The bounds are tested upwards, so 31 has to be caught before the test for 60 or it would come
// out as "B". That leaves "B" 29 values (32 to 60) and "C" 41 (31 and 61 to 100).
std::string abilityGradeOfRoll(int r) {
    if (r <= 10) return "S";
    if (r <= 30) return "A";
    if (r == 31) return "C";
    if (r <= 60) return "B";
    return "C";
}

void GuardianMasterData::Start() {
    // Asking for one name makes sure the ability file exists: the load writes the
    // catalogue when the file is missing.
    (void)getAbilityName(11);
}

// [SECTION] Picture service

std::string GuardianMasterData::getGuardianSprite(int index, std::string_view category) {
    // The blank is stored as well as returned, so a following request with an unknown category
    // answers the blank, not an older picture.
    if (index < 0 || index >= kPictureSpeciesCount) {
        tmpGuardian = iconBlankGuardian;
        return tmpGuardian;
    }
    // Without a name for the category the member keeps its value: after the icon of species 5, an
    // unknown category answers that icon again.
    if (auto name = guardianPictureName(index, category)) tmpGuardian = std::move(*name);
    return tmpGuardian;
}

// [SECTION] Lookups

int GuardianMasterData::getRandomGuardianAbility(bool isNew, int guardianId) {
    // The upper bound is exclusive, so the roll is 1 to 100. The grade is settled before held
    // abilities are left out, so what a guardian holds does not shift the odds between grades.
    const std::string grade = abilityGradeOfRoll(Random::range(1, 101));

    const AbilityData catalogue = SaveSystem::LoadAbilityGuardian();
    const GuardianData owned = SaveSystem::LoadGuardianPlayer();
    // Points into `owned`, which therefore has to stay alive until the candidates are collected.
    // Null means that nothing is left out.
    const GuardianOwn* holder = nullptr;
    if (!isNew) {
        if (guardianId >= 0 && static_cast<std::size_t>(guardianId) < owned.guardiansOwn.size()) {
            holder = &owned.guardiansOwn[static_cast<std::size_t>(guardianId)];
        } else {
            Log::line("GUARDIAN: ability roll for guardian " + std::to_string(guardianId) + " of " +
                      std::to_string(owned.guardiansOwn.size()) + " owned; rolled as for a new guardian");
        }
    }

    std::vector<int> candidates;
    // The position in the catalogue becomes the ability id, so the order of the stored rows must
    // not change.
    for (std::size_t i = 0; i < catalogue.ability.size(); ++i) {
        const int id = static_cast<int>(i);
        if (catalogue.ability[i].grade != grade) continue;
        if (holder && holdsAbility(*holder, id)) continue;
        candidates.push_back(id);
    }
    // An empty list must return here, as there would be no position to draw. The grade is not
    // rolled again; the caller gets 0, the empty ability.
    if (candidates.empty()) {
        Log::line("GUARDIAN: no ability of grade " + grade + " is left to roll; none given");
        return 0;
    }
    const int k = Random::range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(k)];
}

// The row points into the local catalogue, so the text is copied into the result before the
// catalogue goes away. The grade and description getters work the same way.
std::string GuardianMasterData::getAbilityName(int abilityID) {
    const AbilityData catalogue = SaveSystem::LoadAbilityGuardian();
    const Ability* row = abilityRow(catalogue, abilityID);
    return row ? row->name : std::string();
}

std::string GuardianMasterData::getAbilityGrade(int abilityID) {
    const AbilityData catalogue = SaveSystem::LoadAbilityGuardian();
    const Ability* row = abilityRow(catalogue, abilityID);
    return row ? row->grade : std::string();
}

std::string GuardianMasterData::getAbilityDesc(int abilityID) {
    const AbilityData catalogue = SaveSystem::LoadAbilityGuardian();
    const Ability* row = abilityRow(catalogue, abilityID);
    return row ? row->desc : std::string();
}

std::string GuardianMasterData::getOperatorSymbol(int value) {
    switch (value) {
        case 1: return "+";
        case 2: return "-";
        case 3: return "\u00D7";
        case 4: return "\u00F7";
        default: return "=";
    }
}

std::string GuardianMasterData::getGuardianCardTemplate(std::string_view grade) const {
    if (grade == "C") return cardTemplateC;
    if (grade == "B") return cardTemplateB;
    if (grade == "A") return cardTemplateA;
    if (grade == "S") return cardTemplateS;
    return cardTemplateD;  // only ever asked with a grade letter; "D" and anything else
}

std::string GuardianMasterData::getGuardianCardGrade(std::string_view grade) const {
    if (grade == "C") return cardGradeC;
    if (grade == "B") return cardGradeB;
    if (grade == "A") return cardGradeA;
    if (grade == "S") return cardGradeS;
    return cardGradeD;
}

// "D" is tested by name here, unlike in getGuardianCardGrade, because the fallback is the blank
// picture and not the "D" badge.
std::string GuardianMasterData::getGuardianGrade(std::string_view inputGrade) const {
    if (inputGrade == "D") return cardGradeD;
    if (inputGrade == "C") return cardGradeC;
    if (inputGrade == "B") return cardGradeB;
    if (inputGrade == "A") return cardGradeA;
    if (inputGrade == "S") return cardGradeS;
    return iconBlankGuardian;  // the card shop blanks an empty offer with "X"
}

// [SECTION] Equipped guardian's battle stats

std::string GuardianMasterData::setCalculateBaseStat() {
    // The list is read at each call, so a newly saved choice of equipped guardian counts. The
    // component passes itself as the target, since it inherits the eq fields.
    const GuardianData owned = SaveSystem::LoadGuardianPlayer();
    return fillEquippedStats(status, owned.guardiansOwn, *this);
}

void GuardianMasterData::saveGuardianPlayer() {
    // One of each grade and operator, a few with abilities and points, for trying out
    // the home screen by hand.
    std::vector<GuardianOwn> list{
        {0, 42, true, 0, 31, 0, 0, 0, 0},       {1, 12, false, 500, 95, 9, 0, 0, 0},
        {2, 8, false, 120, 7, 29, 0, 0, 1},     {3, 4, false, 40, 8, 0, 0, 0, 0},
        {4, 5, false, 0, 0, 0, 0, 0, 0},        {5, 0, false, 10, 0, 0, 0, 0, 0},
        {6, 17, false, 0, 0, 0, 0, 0, 0},       {7, 63, false, 300, 10, 0, 0, 0, 0},
        {8, 99, false, 2000, 53, 0, 0, 0, 2},   {9, 141, false, 5000, 77, 80, 0, 0, 0},
        {10, 161, false, 0, 96, 0, 0, 0, 0},    {11, 41, false, 5, 0, 0, 0, 0, 0},
    };
    // The count comes from the list, so adding a row needs no second edit; the first value of each
    // row follows its position, 0 to 11.
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
}

}  // namespace numeria
