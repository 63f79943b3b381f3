/*
 * Scales each frame by a gain carried between calls, so blocks of one stream must arrive in order.
 */
#include "frontend/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace numeria {

// With n = rate x release frames, each frame closes 1 - e^(-1/n) of the gap: about 63% is regained
// after 0.25 s.
PeakLimiter::PeakLimiter(float sampleRate)
    : recovery_(1.0f - std::exp(-1.0f / (std::max(sampleRate, 1.0f) * kReleaseSeconds))) {}

void PeakLimiter::process(float* samples, std::size_t frames, int channels) {
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * width;
        float peak = 0;
        for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::abs(frame[c]));
        // Climbs before the test, so the raised gain is the one checked: a peak of 1.96 then
        // brings it to 0.5.
        gain_ += (1.0f - gain_) * recovery_;
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        // The clamp only catches the rounding of ceiling / peak x peak.
        for (std::size_t c = 0; c < width; ++c) frame[c] = std::clamp(frame[c] * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace numeria
