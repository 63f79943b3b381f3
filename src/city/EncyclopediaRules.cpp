/*
 * Stateless arithmetic on page numbers and records; the mark gathered from the records is what
 * picks the badge text.
 */
#include "city/EncyclopediaRules.h"

namespace numeria {

int encyclopediaPageMax(int count) {
    if (count <= 0) return 0;
    return (count + kEncyclopediaPageSize - 1) / kEncyclopediaPageSize;
}

// Page 33, slot 3 gives 32 * 5 + 3 = 163, one past the end of a 163-species list, so callers must
// check the result.
int encyclopediaPosition(int page, int slot) { return (page - 1) * kEncyclopediaPageSize + slot; }

EncyclopediaMark encyclopediaMark(const std::vector<GuardianRecord>& records, int speciesId) {
    EncyclopediaMark mark;
    for (const GuardianRecord& record : records) {
        if (record.id != speciesId || record.total <= 0) continue;
        mark.obtained = true;
        ++mark.records;
        if (!record.isReceived) mark.open = true;
    }
    return mark;
}

std::string_view encyclopediaBadgeText(const EncyclopediaMark& mark) {
    if (!mark.obtained) return "Not yet";
    return mark.open ? "Get 20" : "Received";
}

EncyclopediaArrows encyclopediaArrows(int page, int pageMax) {
    return {pageMax > 1 && page > 1, pageMax > 1 && page < pageMax};
}

}  // namespace numeria
