// The paging rules shared by the paged grids (see Paging.h).
#include "common/Paging.h"

namespace numeria {

std::string pageText(int page, int pageMax) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pageMax);
}

ArrowLook arrowLook(int page, int pageMax) {
    if (pageMax <= 1) return {true, false, false};
    if (page == pageMax) return {true, true, false};
    if (page <= 1) return {true, false, true};
    if (page < pageMax) return {true, true, true};
    return {false, false, false};
}

}  // namespace numeria
