// The owned-guardian, fragment and encyclopedia list rules.
//
// Each operation loads its whole list, changes it and rewrites the file, also when
// nothing matched. Only the two default sorts re-order a list; they renumber uniqueId
// to the new positions 0..n-1 before saving. The others find entries by uniqueId (owned
// guardians) or species id (encyclopedia) and change every entry that matches.
//
// Exp and enhancement points have no game limit; a sum past the range of a 32-bit int
// stays at its end rather than wrapping around.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "data/GuardianCatalogue.h"
#include "engine/Files.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

void add(int& total, int delta) {
    if (__builtin_add_overflow(total, delta, &total)) total = delta > 0 ? INT_MAX : INT_MIN;
}

// [SECTION] Working records of the re-orderings (never saved)

// An owned guardian joined with its species row.
struct GuardianSort {
    int uniqueId, id;
    bool isEquip;
    int curExp, abilityId1, abilityId2, abilityId3, abilityId4, plusStat;
    std::string name, grade, typeIcon;
    int hp, sp, atk;
    float time;
    int strong, weak;

    GuardianSort(int uniqueId_, int id_, bool isEquip_, int curExp_, int abilityId1_, int abilityId2_, int abilityId3_,
                 int abilityId4_, int plusStat_, std::string name_, std::string grade_, std::string typeIcon_, int hp_,
                 int sp_, int atk_, float time_, int strong_, int weak_)
        : uniqueId(uniqueId_), id(id_), isEquip(isEquip_), curExp(curExp_), abilityId1(abilityId1_),
          abilityId2(abilityId2_), abilityId3(abilityId3_), abilityId4(abilityId4_), plusStat(plusStat_),
          name(std::move(name_)), grade(std::move(grade_)), typeIcon(std::move(typeIcon_)), hp(hp_), sp(sp_), atk(atk_),
          time(time_), strong(strong_), weak(weak_) {}

    static GuardianSort of(const GuardianOwn& g) {
        const Guardian& s = guardianSpecies(g.id);
        return GuardianSort(g.uniqueId, g.id, g.isEquip, g.curExp, g.abilityId1, g.abilityId2, g.abilityId3,
                            g.abilityId4, g.plusStat, s.name, s.grade, s.typeIcon, s.hp, s.sp, s.atk, s.time, s.strong,
                            s.weak);
    }
};

// A fragment entry joined with its species row.
struct FragmentSort {
    int uniqueId, id, count, summoned;
    std::string name, grade, typeIcon;
    int hp, sp, atk;
    float time;
    int strong, weak;

    FragmentSort(int uniqueId_, int id_, int count_, int summoned_, std::string name_, std::string grade_,
                 std::string typeIcon_, int hp_, int sp_, int atk_, float time_, int strong_, int weak_)
        : uniqueId(uniqueId_), id(id_), count(count_), summoned(summoned_), name(std::move(name_)),
          grade(std::move(grade_)), typeIcon(std::move(typeIcon_)), hp(hp_), sp(sp_), atk(atk_), time(time_),
          strong(strong_), weak(weak_) {}

    static FragmentSort of(const FragmentOwn& f) {
        const Guardian& s = guardianSpecies(f.id);
        return FragmentSort(f.uniqueId, f.id, f.count, f.summoned, s.name, s.grade, s.typeIcon, s.hp, s.sp, s.atk,
                            s.time, s.strong, s.weak);
    }
};

}  // namespace

// [SECTION] Default orders

std::uint64_t SaveSystem::GuardianFileStamp() { return Files::stampOf(kGuardianFile); }

GuardianData SaveSystem::SortGuardianDefault() {
    const GuardianData owned = LoadGuardianPlayer();
    std::vector<GuardianSort> result, s, r;
    for (const GuardianOwn& g : owned.guardiansOwn) {
        GuardianSort e = GuardianSort::of(g);
        if (e.isEquip) result.push_back(std::move(e));
        else if (e.grade == "S") s.push_back(std::move(e));
        else r.push_back(std::move(e));
    }
    std::stable_sort(s.begin(), s.end(), [](const GuardianSort& a, const GuardianSort& b) {
        if (a.id != b.id) return a.id < b.id;
        return a.curExp > b.curExp;
    });
    std::stable_sort(r.begin(), r.end(), [](const GuardianSort& a, const GuardianSort& b) {
        if (a.grade != b.grade) return a.grade < b.grade;
        if (a.id != b.id) return a.id < b.id;
        return a.curExp > b.curExp;
    });
    result.insert(result.end(), s.begin(), s.end());
    result.insert(result.end(), r.begin(), r.end());

    std::vector<GuardianOwn> list;
    list.reserve(result.size());
    for (const GuardianSort& e : result)
        list.emplace_back(static_cast<int>(list.size()), e.id, e.isEquip, e.curExp, e.abilityId1, e.abilityId2,
                          e.abilityId3, e.abilityId4, e.plusStat);
    const int count = static_cast<int>(list.size());
    if (list == owned.guardiansOwn && owned.totalGuardian == count) return owned;  // already in order
    SaveGuardian(count, list);
    return GuardianData(count, std::move(list));
}

void SaveSystem::SortFragmentDefault() {
    const FragmentData fragments = LoadFragment();
    std::vector<FragmentSort> s, r;
    for (const FragmentOwn& f : fragments.fragmentOwn) {
        FragmentSort e = FragmentSort::of(f);
        (e.grade == "S" ? s : r).push_back(std::move(e));
    }
    std::stable_sort(s.begin(), s.end(), [](const FragmentSort& a, const FragmentSort& b) { return a.id < b.id; });
    std::stable_sort(r.begin(), r.end(), [](const FragmentSort& a, const FragmentSort& b) {
        if (a.grade != b.grade) return a.grade < b.grade;
        return a.id < b.id;
    });
    s.insert(s.end(), r.begin(), r.end());

    std::vector<FragmentOwn> list;
    list.reserve(s.size());
    for (const FragmentSort& e : s) list.emplace_back(static_cast<int>(list.size()), e.id, e.count, e.summoned);
    SaveFragment(list);
}

// [SECTION] Exp, enhancement points, abilities

void SaveSystem::getExpEquipedGuardian(int getExp) {
    GuardianData g = LoadGuardianPlayer();
    for (GuardianOwn& e : g.guardiansOwn)
        if (e.isEquip) add(e.curExp, getExp);
    SaveGuardian(static_cast<int>(g.guardiansOwn.size()), g.guardiansOwn);
}

void SaveSystem::getExpSelectedGuardian(int getExp, int guardianID) {
    GuardianData g = LoadGuardianPlayer();
    for (GuardianOwn& e : g.guardiansOwn)
        if (e.uniqueId == guardianID) add(e.curExp, getExp);
    SaveGuardian(static_cast<int>(g.guardiansOwn.size()), g.guardiansOwn);
}

void SaveSystem::addGuardianStatPlusBonus(int guardianID) {
    GuardianData g = LoadGuardianPlayer();
    for (GuardianOwn& e : g.guardiansOwn)
        if (e.uniqueId == guardianID) add(e.plusStat, 1);
    SaveGuardian(static_cast<int>(g.guardiansOwn.size()), g.guardiansOwn);
}

bool SaveSystem::getAbilitySelectedGuardian(int abilityID, int guardianID, const std::string& guardianGrade) {
    // Slots a grade may use, in slot order; "D" and any other text: none.
    const int usable = guardianGrade == "C" ? 1 : guardianGrade == "B" ? 2 : guardianGrade == "A" ? 3
                     : guardianGrade == "S" ? 4 : 0;
    GuardianData g = LoadGuardianPlayer();
    bool filled = false;
    for (GuardianOwn& e : g.guardiansOwn) {
        if (e.uniqueId != guardianID) continue;
        int* slots[] = {&e.abilityId1, &e.abilityId2, &e.abilityId3, &e.abilityId4};
        for (int k = 0; k < usable; ++k) {
            if (*slots[k] != 0) continue;
            *slots[k] = abilityID;  // the same ability twice is not refused
            filled = true;
            break;
        }
    }
    SaveGuardian(static_cast<int>(g.guardiansOwn.size()), g.guardiansOwn);
    return filled;
}

// [SECTION] Encyclopedia

void SaveSystem::addGuardianRecordWithCheck(int guardianID) {
    GuardianRecordData r = LoadGuardianRecord();
    bool found = false;
    for (GuardianRecord& e : r.guardianRecord) {
        if (e.id != guardianID) continue;
        add(e.total, 1);
        found = true;
    }
    if (!found) r.guardianRecord.emplace_back(guardianID, 1, false);
    SaveGuardianRecord(r.guardianRecord);
}

void SaveSystem::getBonusGemEncyclopedia(int guardianID) {
    GuardianRecordData r = LoadGuardianRecord();
    for (GuardianRecord& e : r.guardianRecord)
        if (e.id == guardianID) e.isReceived = true;
    SaveGuardianRecord(r.guardianRecord);
}

}  // namespace numeria
