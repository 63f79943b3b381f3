/*
 * Turns a clip name into a fixed recipe and plays recipes one sample at a time. toneFor() takes
 * pitch, length, glide and wave from different parts of the name's hash, so equal names sound
 * equal. A ToneVoice copies the recipe in start(), and next() then advances its time and phases by
 * one sample per call. release() only notes the level to fade from; next() performs the fade and
 * ends the voice.
 */
#include "frontend/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/SpriteArt.h"

namespace numeria {
namespace {

constexpr std::array<int, 10> kPentatonic = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};  // semitones

// Twelve steps double the frequency: 440 Hz becomes 880 Hz.
float semitones(float base, int steps) { return base * std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

}  // namespace

ToneRecipe toneFor(std::string_view clip, bool loop) {
    const std::uint32_t h = stableHash(clip);
    ToneRecipe r;
    if (loop) {
        // A triad on a low root, major or minor by the name.
        r.pad = true;
        // The table spans 0 to 21 semitones, so roots run from 110 Hz to about 370 Hz.
        const float root = semitones(110.0f, kPentatonic[h % kPentatonic.size()]);
        const bool minor = (h >> 4) & 1;
        r.hz = {root, semitones(root, minor ? 3 : 4), semitones(root, 7)};
        r.attack = 0.6f;
        r.release = 0.4f;
        r.gain = 0.12f;
        r.length = 0;  // until stopped
        return r;
    }
    r.hz = {semitones(440.0f, kPentatonic[h % kPentatonic.size()]), 0, 0};
    r.length = 0.08f + static_cast<float>((h >> 8) % 15) / 100.0f;  // 0.08 .. 0.22 s
    const int glideSteps = static_cast<int>((h >> 12) % 9) - 4;       // -4 .. +4 semitones
    // Four semitones up give a factor of about 1.26, four down about 0.79.
    r.glide = std::pow(2.0f, static_cast<float>(glideSteps) / 12.0f);
    r.triangle = (h >> 16) & 1;
    r.gain = 0.25f;
    return r;
}

void ToneVoice::start(int id, const ToneRecipe& recipe, float sampleRate) {
    recipe_ = recipe;
    id_ = id;
    active_ = true;
    releasing_ = false;
    // next() divides by the rate, so a rate of zero or less falls back to 48000.
    rate_ = sampleRate > 0 ? sampleRate : 48000;
    t_ = 0;
    releaseT_ = 0;
    releaseLevel_ = 1;
    phase_ = {};
}

void ToneVoice::release() {
    if (!active_ || releasing_) return;
    releasing_ = true;
    releaseT_ = 0;
    // A tone released during its attack fades from the level reached so far: a pad let go at 0.3 s
    // of its 0.6 s attack starts at 0.5.
    releaseLevel_ = std::min(1.0f, recipe_.attack > 0 ? t_ / recipe_.attack : 1.0f);
    if (!recipe_.pad) {
        // A blip fades from wherever its own decay has got to.
        releaseLevel_ *= std::max(0.0f, 1.0f - t_ / recipe_.length);
    }
}

float ToneVoice::next() {
    if (!active_) return 0;
    const float dt = 1.0f / rate_;
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    float envelope = recipe_.attack > 0 ? std::min(1.0f, t_ / recipe_.attack) : 1.0f;
    float sample = 0;
    if (recipe_.pad) {
        // A slow swell keeps a held chord alive.
        envelope *= 0.8f + 0.2f * std::sin(kTau * 0.2f * t_);
        for (std::size_t i = 0; i < 3; ++i) {
            // The phase is accumulated, not computed from t_, so a gliding pitch bends without
            // jumps, and wrapping it at 1 keeps precision in a long pad.
            phase_[i] = std::fmod(phase_[i] + recipe_.hz[i] * dt, 1.0f);
            sample += std::sin(kTau * phase_[i]) + 0.25f * std::sin(2 * kTau * phase_[i]);
        }
        // Each of the three notes peaks at no more than 1 + 0.25, so dividing by 3.75 keeps the
        // sum within -1 to 1.
        sample /= 3.75f;
    } else {
        if (t_ >= recipe_.length) {
            active_ = false;
            return 0;
        }
        const float progress = t_ / recipe_.length;
        envelope *= (1 - progress) * (1 - progress);
        // The pitch moves in a straight line from hz[0] to hz[0] times glide over the blip's
        // length.
        const float hz = recipe_.hz[0] * (1 + (recipe_.glide - 1) * progress);
        phase_[0] = std::fmod(phase_[0] + hz * dt, 1.0f);
        // The triangle runs from 1 at phase 0 through -1 at 0.5 and back to 1.
        sample = recipe_.triangle ? 4 * std::abs(phase_[0] - 0.5f) - 1 : std::sin(kTau * phase_[0]);
    }
    if (releasing_) {
        const float fade = recipe_.release > 0 ? 1 - releaseT_ / recipe_.release : 0;
        if (fade <= 0) {
            active_ = false;
            return 0;
        }
        // The release level replaces the envelope worked out above; it is not multiplied into it.
        envelope = releaseLevel_ * fade;
        releaseT_ += dt;
    }
    t_ += dt;
    return sample * envelope * recipe_.gain;
}

}  // namespace numeria
