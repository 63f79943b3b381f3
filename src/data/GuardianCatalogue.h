// GuardianCatalogue: the fixed table of the 163 guardian species and its two views.
//
// The table is written in code (GuardianTable.cpp) and never stored in a save file.
// It is built once, on first use, and never changes while the game runs. Readers:
// the owned-guardian and fragment sorts, the stat engine, the home grid, detail panel
// and enhancement, the summon screen and the city's encyclopedia.
//
//   guardianCatalogue()          the table itself, read-only, row n = species id n
//   getListGuardianData()        a new list of copies in species-id order; the caller
//                                owns it and may change it without touching the table
//   getListGuardianDataSorted()  a new list of copies in the encyclopedia order:
//                                D, C, B, A (each by ascending id), then S by id
//   guardianSpecies(id)          one row by species id; an id outside 0..162 is bad
//                                data: it is logged and answered with species 0
//
// Every species id held elsewhere (owned guardians, fragments, encyclopedia records,
// picture indexes) is a position in the id-order list. A position in the sorted list is
// not a species id: read the record's `id`.
#pragma once

#include <vector>

#include "data/Guardian.h"

namespace numeria {

inline constexpr int kGuardianSpeciesCount = 163;  // ids 0 to 162

// The table in species-id order (defined in GuardianTable.cpp).
const std::vector<Guardian>& guardianCatalogue();

// Copies of all rows, species id n at position n.
std::vector<Guardian> getListGuardianData();

// Copies of all rows in the encyclopedia order: the rows below "S" by grade text
// descending (so "D", "C", "B", "A"), equal grades by ascending id; then the "S" rows by
// ascending id. Positions 0-23 D, 24-55 C, 56-97 B, 98-143 A, 144-162 S.
std::vector<Guardian> getListGuardianDataSorted();

// True for a species id of the table, 0 to 162.
bool isGuardianSpeciesId(int id);

// The row of a species id. An id outside 0..162 logs one line ("GUARDIAN: ...") and
// answers row 0 ("Plus Slime"), whose every field lies in the table's ranges.
const Guardian& guardianSpecies(int id);

}  // namespace numeria
