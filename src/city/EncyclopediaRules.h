// EncyclopediaRules: the pure rules of the city's encyclopedia, apart from its screen.
//
// The encyclopedia lists every species in encyclopedia order, five to a page, and pays
// a one-time gem bonus for each species the player has obtained. What a species shows
// follows from its records in "/encyclopedia.ksv" (those with its id and a total above
// 0):
//   none               never obtained   badge "Not yet",  claim off
//   any bonus not yet  obtained, open   badge "Get 20",   ready marker, claim on
//   all bonus taken    taken            badge "Received", claim off
// The game writes at most one record per species. A file holding several (edited or
// damaged) is read so that badge, marker and claim agree: the species stays claimable
// while any of its records is open, and one claim marks all of them and pays once.
#pragma once

#include <string_view>
#include <vector>

#include "data/Records.h"

namespace numeria {

inline constexpr int kEncyclopediaPageSize = 5;
inline constexpr int kEncyclopediaBonusGems = 20;

// Pages for `count` species: count / 5 rounded up (33 for 163); 0 for none.
int encyclopediaPageMax(int count);

// List position shown in slot `slot` (0 to 4) of page `page` (from 1).
int encyclopediaPosition(int page, int slot);

// What the records say of one species.
struct EncyclopediaMark {
    bool obtained = false;  // some record has a total above 0
    bool open = false;      // obtained and a bonus still to take: the claim is on
    int records = 0;        // records that counted; more than one is a damaged file
};
EncyclopediaMark encyclopediaMark(const std::vector<GuardianRecord>& records, int speciesId);

// The gem badge's text for a mark: "Not yet", "Get 20" or "Received".
std::string_view encyclopediaBadgeText(const EncyclopediaMark& mark);

// Which page arrows can turn a page: left from page 2 on, right before the last page,
// neither when there is only one page.
struct EncyclopediaArrows {
    bool left = false;
    bool right = false;
};
EncyclopediaArrows encyclopediaArrows(int page, int pageMax);

}  // namespace numeria
