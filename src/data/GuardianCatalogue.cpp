/*
 * Serves the species table as copies in two orders and as single rows by id. The list functions
 * copy every row, while `guardianSpecies` returns a reference into the table itself.
 */
#include "data/GuardianCatalogue.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace numeria {

std::vector<Guardian> getListGuardianData() { return guardianCatalogue(); }

// S rows are set apart before sorting because the grades are compared as text: "S" is greater than
// "D", so one descending sort would put S first instead of last.
std::vector<Guardian> getListGuardianDataSorted() {
    const std::vector<Guardian>& rows = guardianCatalogue();
    std::vector<Guardian> others;
    std::vector<Guardian> legends;
    for (const Guardian& row : rows) {
        (row.grade == "S" ? legends : others).push_back(row);
    }
    // Grade compared as text, descending: "D" > "C" > "B" > "A". Ties by id ascending.
    std::stable_sort(others.begin(), others.end(), [](const Guardian& a, const Guardian& b) {
        if (a.grade != b.grade) return a.grade > b.grade;
        return a.id < b.id;
    });
    std::stable_sort(legends.begin(), legends.end(),
                     [](const Guardian& a, const Guardian& b) { return a.id < b.id; });

    std::vector<Guardian> result;
    result.reserve(rows.size());
    result.insert(result.end(), others.begin(), others.end());
    result.insert(result.end(), legends.begin(), legends.end());
    return result;
}

bool isGuardianSpeciesId(int id) { return id >= 0 && id < kGuardianSpeciesCount; }

const Guardian& guardianSpecies(int id) {
    const std::vector<Guardian>& rows = guardianCatalogue();
    // The check must come before the cast: an id of -1 would turn into a huge unsigned index. The
    // fallback below relies on the table having at least one row.
    if (isGuardianSpeciesId(id)) return rows[static_cast<std::size_t>(id)];
    Log::line("GUARDIAN: species id " + std::to_string(id) + " is outside 0.." +
              std::to_string(kGuardianSpeciesCount - 1) + "; using species 0 \"" + rows[0].name + "\"");
    return rows[0];
}

}  // namespace numeria
