// SoundEffects: the game's sound effects, made by a small synthesiser of our own.
//
// Each effect is a handful of tones (a sine, square or triangle wave gliding from one
// pitch to another, or a burst of noise), each with its start, length and loudness,
// chosen by the words of the clip's name in the table of SoundEffects.cpp: "click" a
// short tick, "coin" two bright notes, "damageTRUE" a hit, "summon" a rising shimmer.
// A clip no word matches keeps its generated tone (ToneSynth). Rendered once a clip,
// as mono samples in -1..1.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace numeria {

enum class Wave { Sine, Square, Triangle, Noise };

struct EffectTone {
    float start = 0;      // seconds from the effect's start
    float length = 0;     // seconds; 0: an unused tone
    float fromHz = 440, toHz = 440;
    Wave wave = Wave::Sine;
    float gain = 0.3f;
};

struct SoundEffect {
    std::string_view word;  // the word of the clip's name that chooses it
    std::array<EffectTone, 4> tones{};
};

// The effect of a clip's words; null when no word matches.
const SoundEffect* effectForClip(std::string_view clip);
// The samples of a clip: its effect, or its generated tone.
std::vector<float> renderClip(std::string_view clip, float sampleRate);

}  // namespace numeria
