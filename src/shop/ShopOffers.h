// ShopOffers: what the card store sells, by the player's grade.
//
// The stock is one fixed table of 35 offers (ShopOfferTable.cpp). Each row names the
// lowest player grade that sees it; a player sees every row offered at or below their
// own grade, in table order, the grades ranking "E" < "D" < "C" < "B" < "A" < "S". Each
// grade step adds exactly five rows (10 offers at "E" up to 35 at "S"), so every list
// fills whole pages of five.
//
// An offer is a species record (Guardian) filled with the store's own values: the
// species id, name and grade, the skill name and text, the price and its currency
// ("Gold" or "Gem"). Those are what the store shows and charges, never the catalogue's
// row of the same species: many skills, prices and currencies differ on purpose (the
// store sells species 159 for 600000 gold, the catalogue prices it at 2500 gems), and
// the texts keep their spellings. `habitat` and `desc` stay empty.
//
// One exception: in the grade "E" list Plus Snake (species 101) costs 700 gems, not 600.
#pragma once

#include <string_view>
#include <vector>

#include "data/Guardian.h"

namespace numeria {

inline constexpr int kShopOfferCount = 35;

// The rank of a player grade, "E" 0 to "S" 5, compared exactly (no case folding, no
// trimming); -1 for any other text.
int shopGradeRank(std::string_view grade);

// The offers for a player grade, in table order, as new records that belong to the
// caller; empty for a text that is none of the six grades. Reads no saved state.
std::vector<Guardian> getListGuardianStoreCard(std::string_view grade);

}  // namespace numeria
