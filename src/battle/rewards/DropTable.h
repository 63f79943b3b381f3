// DropTable: which card a fallen enemy leaves, by the enemy key of its slot.
//
// One fixed table from enemy key to (species id, grade letter), the same for the three
// enemy slots. The species is the card (or the fragment) the drop becomes; the grade
// letter decides whether a stored card rolls a first ability ("D" rolls none) and what
// a card sold for want of a free slot brings in (dropSalePrice).
//
// The rows come from 38 family words, each giving four keys plusW, minusW, multiW and
// divideW with the family's first species id + 0..3, and ten single keys. Together they
// name species 0 to 161 once each; species 162 has no row. For every key the monster
// catalogue knows (but "endless", "blank" and the three tutorial keys) the row gives the
// species whose picture that catalogue shows and that monster's grade.
//
// Keys are compared exactly (case-sensitive). A key with no row ("random", "endless",
// "blank", the tutorial keys, "") finds nothing: the battle then counts the drop as
// species 0 of grade "D" without a picture (see DropCardGuardian.h).
#pragma once

#include <span>
#include <string_view>

namespace numeria {

struct DropRow {
    std::string_view key;    // enemy key, e.g. "plusSlime"
    int speciesId;           // the card's species, 0..161
    std::string_view grade;  // "D", "C", "B", "A" or "S"
};

// Every row, in the table's order (162 rows).
std::span<const DropRow> dropTable();

// The row of this key, or null.
const DropRow* findDrop(std::string_view key);

// Gold for a card sold because no guardian slot is free: "D" 500, "C" 1000, "B" 2000,
// "A" 5000, "S" 10000; 0 for any other text.
int dropSalePrice(std::string_view grade);

}  // namespace numeria
