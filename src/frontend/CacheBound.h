// CacheBound: which textures a cache lets go when it outgrows its bound.
//
// Caches of pictures and texts remember the frame each texture was last drawn in and
// its size in bytes. Once a cache holds more than its bound, the least recently drawn
// go until three quarters of the bound are left (so the sort runs seldom), never one
// the frame just drawn used: a screen that needs more than the bound keeps all it shows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace numeria {

struct CachedUse {
    std::int64_t lastUsed;
    std::size_t bytes;
};

// The last-used frame at or before which textures go (lowest int64: none), given every
// texture's use, the bytes held, the bound and the first frame that must be kept.
inline std::int64_t dropUpTo(std::vector<CachedUse> uses, std::size_t held, std::size_t bound, std::int64_t keepFrom) {
    std::sort(uses.begin(), uses.end(), [](const CachedUse& a, const CachedUse& b) { return a.lastUsed < b.lastUsed; });
    std::int64_t cut = std::numeric_limits<std::int64_t>::min();
    const std::size_t target = bound / 4 * 3;
    for (std::size_t i = 0; i < uses.size() && held > target && uses[i].lastUsed < keepFrom;) {
        // Textures last used in the same frame go together.
        const std::int64_t frame = uses[i].lastUsed;
        for (; i < uses.size() && uses[i].lastUsed == frame; ++i) held -= std::min(held, uses[i].bytes);
        cut = frame;
    }
    return cut;
}

}  // namespace numeria
