// PeakLimiter: keeps the mixed sound within full scale.
//
// The battle music and the effects are mixed by adding them: a skill's effect over the
// music can reach well past full scale, which a device clips into a crackle. The
// limiter runs on the finished mix, a block at a time: a frame that would pass the
// ceiling lowers the gain at once, just enough (so no sample ever passes it), and the
// gain climbs back to 1 over its release time, so the music dips under the effect and
// comes back smoothly instead of being cut. Quiet mixes pass untouched. It runs on the
// audio thread and never allocates.
#pragma once

#include <cstddef>

namespace numeria {

class PeakLimiter {
public:
    static constexpr float kCeiling = 0.98f;       // a little under full scale
    static constexpr float kReleaseSeconds = 0.25f;

    explicit PeakLimiter(float sampleRate);

    // Limits `frames` interleaved frames of `channels` samples each, in place; all the
    // channels of a frame share one gain, so the stereo picture stays.
    void process(float* samples, std::size_t frames, int channels);
    float gain() const { return gain_; }

private:
    float gain_ = 1.0f;
    float recovery_;  // the share of the way back to 1 the gain climbs each frame
};

}  // namespace numeria
