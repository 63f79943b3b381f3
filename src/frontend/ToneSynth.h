// ToneSynth: the generated sounds that stand in for the game's clips.
//
// Every clip name maps to its own tone, the same on every run: a one-shot clip (a
// button, a hit) is a short blip on a pentatonic pitch with a little glide; a looping
// clip (music) is a soft chord pad that swells slowly and plays until it is stopped.
// A voice is one playing tone; it runs on the audio thread, so it never allocates.
#pragma once

#include <array>
#include <string_view>

namespace numeria {

struct ToneRecipe {
    bool pad = false;               // loops until released
    std::array<float, 3> hz{};      // a blip uses the first; a pad sounds all three
    float length = 0.15f;           // seconds, a blip's whole length
    float glide = 1.0f;             // a blip's pitch at its end, as a factor of its start
    float attack = 0.005f;          // seconds
    float release = 0.05f;          // seconds of fade once released
    float gain = 0.25f;
    bool triangle = false;          // the blip's wave: sine or triangle
};

ToneRecipe toneFor(std::string_view clip, bool loop);

class ToneVoice {
public:
    void start(int id, const ToneRecipe& recipe, float sampleRate);
    void release();                 // fades out, then ends
    void silence() { active_ = false; }
    bool active() const { return active_; }
    int id() const { return id_; }
    float next();                   // the next sample, -1..1

private:
    ToneRecipe recipe_;
    int id_ = 0;
    bool active_ = false;
    bool releasing_ = false;
    float rate_ = 48000;
    float t_ = 0;                   // seconds since start
    float releaseLevel_ = 1;        // the envelope when release began
    float releaseT_ = 0;            // seconds since release
    std::array<float, 3> phase_{};
};

}  // namespace numeria
