// Paging: the rules of a grid of slots that shows a list one page at a time.
//
// The home screen's grids (twelve a page), the card shop (five) and the like share them:
// slot N (1-based) of page p shows list position (p - 1) x slots + N - 1, pages count
// from 1, the page text reads "Page p of n", and the page arrows are usable only where a
// page lies that way (paging never wraps).
#pragma once

#include <string>

namespace numeria {

// A grid of `slots` slots a page over a list.
struct PagedSlotGrid {
    int slots = 12;

    int pageMax(int count) const { return count <= 0 ? 0 : (count + slots - 1) / slots; }
    int firstPosition(int page) const { return (page - 1) * slots; }
    // The list position that slot `slot` (1-based) of `page` shows.
    int position(int page, int slot) const { return firstPosition(page) + slot - 1; }
};

std::string pageText(int page, int pageMax);  // "Page 2 of 3"

// How the page arrows look on a page: left and right usable, or no change at all (a page
// past the last, which no rule produces).
struct ArrowLook {
    bool change = true;
    bool left = false;
    bool right = false;
};
ArrowLook arrowLook(int page, int pageMax);

}  // namespace numeria
