/*
 * Draws integers from a seeded or a scripted stream.
 */
#include "engine/Random.h"

#include <algorithm>

#include "engine/Platform.h"

namespace numeria {

int SeededRandom::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1.
    std::uniform_int_distribution<long long> pick(min, static_cast<long long>(max) - 1);
    return static_cast<int>(pick(engine_));
}

int ScriptedRandom::range(int min, int max) {
    if (queue_.empty()) return fallback_.range(min, max);
    // The value is consumed even when the range is empty. A queued 9 asked for in [0, 5) gives 4.
    const int value = queue_.front();
    queue_.pop_front();
    if (max <= min) return min;
    return std::clamp(value, min, max - 1);
}

int Random::range(int min, int max) { return Platform::current().random().range(min, max); }

}  // namespace numeria
