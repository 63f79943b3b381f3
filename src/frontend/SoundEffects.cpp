/*
 * Turns a clip's name into a buffer of mono samples. The name is matched against a fixed table of
 * words; the tones of the matching entry are mixed one by one into a shared buffer, each at its
 * own start. A name without a match is played through a ToneVoice instead, and both paths end in
 * the same clamp. Phase and noise state start afresh for each tone, so no table tone depends on
 * what was rendered before.
 */
#include "frontend/SoundEffects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ToneSynth.h"

namespace numeria {
namespace {

using W = Wave;

// Words of clip names, first match first (so "damageTRUE1" is found before "damage",
// "soundWindDie" before "die").
// Pitches: A4 = 440 Hz; E6 1319, C6 1047, G5 784, E5 659, C5 523, A3 220.
constexpr SoundEffect kEffects[] = {
    // word            start  length  from    to      wave         gain
    {"click",       {{{0.00f, 0.05f, 1400,  900,  W::Triangle, 0.30f}}}},
    {"typing",      {{{0.00f, 0.025f, 2200, 1800, W::Square,   0.08f}}}},
    {"coin",        {{{0.00f, 0.07f, 988,   988,  W::Square,   0.16f},
                      {0.07f, 0.22f, 1319,  1319, W::Square,   0.16f}}}},
    {"gem",         {{{0.00f, 0.08f, 1047,  1047, W::Sine,     0.28f},
                      {0.06f, 0.08f, 1319,  1319, W::Sine,     0.26f},
                      {0.12f, 0.08f, 1568,  1568, W::Sine,     0.24f},
                      {0.18f, 0.30f, 2093,  2093, W::Sine,     0.22f}}}},
    {"reward",      {{{0.00f, 0.10f, 523,   523,  W::Square,   0.14f},
                      {0.10f, 0.10f, 659,   659,  W::Square,   0.14f},
                      {0.20f, 0.10f, 784,   784,  W::Square,   0.14f},
                      {0.30f, 0.35f, 1047,  1047, W::Square,   0.14f}}}},
    {"getcard",     {{{0.00f, 0.12f, 784,   784,  W::Triangle, 0.28f},
                      {0.10f, 0.12f, 988,   988,  W::Triangle, 0.28f},
                      {0.20f, 0.40f, 1175,  1175, W::Triangle, 0.28f}}}},
    {"cardset",     {{{0.00f, 0.06f, 3000,  600,  W::Noise,    0.20f},
                      {0.02f, 0.10f, 330,   220,  W::Triangle, 0.25f}}}},
    {"circle",      {{{0.00f, 0.90f, 220,   880,  W::Sine,     0.20f},
                      {0.00f, 0.90f, 330,   1320, W::Triangle, 0.10f}}}},
    {"summonsound", {{{0.00f, 0.15f, 523,   523,  W::Triangle, 0.25f},
                      {0.12f, 0.15f, 784,   784,  W::Triangle, 0.25f},
                      {0.24f, 0.50f, 1047,  1047, W::Triangle, 0.25f},
                      {0.24f, 0.50f, 1319,  1319, W::Sine,     0.15f}}}},
    {"result",      {{{0.00f, 0.12f, 659,   659,  W::Square,   0.13f},
                      {0.12f, 0.12f, 784,   784,  W::Square,   0.13f},
                      {0.24f, 0.50f, 1047,  1047, W::Square,   0.13f}}}},
    {"true1",       {{{0.00f, 0.08f, 4000,  800,  W::Noise,    0.35f},
                      {0.00f, 0.18f, 880,   220,  W::Square,   0.18f},
                      {0.05f, 0.20f, 1760,  1320, W::Sine,     0.15f}}}},
    {"true2",       {{{0.00f, 0.07f, 3000,  700,  W::Noise,    0.30f},
                      {0.00f, 0.12f, 440,   180,  W::Square,   0.16f}}}},
    {"false",       {{{0.00f, 0.25f, 160,   120,  W::Square,   0.16f},
                      {0.00f, 0.25f, 170,   125,  W::Square,   0.12f}}}},
    {"blocked",     {{{0.00f, 0.25f, 1800,  1700, W::Triangle, 0.22f},
                      {0.00f, 0.25f, 2650,  2600, W::Sine,     0.14f},
                      {0.00f, 0.04f, 5000,  2000, W::Noise,    0.20f}}}},
    {"received",    {{{0.00f, 0.15f, 200,   70,   W::Sine,     0.45f},
                      {0.00f, 0.06f, 2000,  500,  W::Noise,    0.25f}}}},
    {"wind",        {{{0.00f, 0.90f, 600,   1400, W::Noise,    0.22f}}}},
    {"die",         {{{0.00f, 0.60f, 660,   110,  W::Square,   0.14f},
                      {0.00f, 0.30f, 2500,  300,  W::Noise,    0.18f}}}},
    {"explosion",   {{{0.00f, 0.70f, 1500,  100,  W::Noise,    0.45f},
                      {0.00f, 0.40f, 120,   40,   W::Sine,     0.40f}}}},
    {"laser",       {{{0.00f, 0.30f, 2400,  300,  W::Square,   0.14f},
                      {0.00f, 0.30f, 2420,  310,  W::Sine,     0.12f}}}},
    {"heal",        {{{0.00f, 0.40f, 523,   1047, W::Sine,     0.22f},
                      {0.10f, 0.40f, 659,   1319, W::Sine,     0.16f}}}},
    {"damage",      {{{0.00f, 0.07f, 3000,  700,  W::Noise,    0.30f},
                      {0.00f, 0.12f, 440,   180,  W::Square,   0.16f}}}},
};

std::string lowered(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A small, repeatable noise source: the same clip sounds the same every time.
float noise(std::uint32_t& state) {
    // A xorshift step: the state must not be zero, since zero would stay zero for good.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Scales the 32-bit range to -1..1; a state of 2147483648 gives 0.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// Adds one tone on top of what the buffer already holds, so overlapping tones sound together. Rate
// and both pitches must be above zero, as they are divided by or raised to a power.
void addTone(std::vector<float>& out, const EffectTone& t, float rate) {
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    const auto first = static_cast<std::size_t>(t.start * rate);
    const auto count = static_cast<std::size_t>(t.length * rate);
    // Grows only, never cuts: a short tone may end inside a longer one. New samples are silence,
    // which also fills gaps between tones.
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    float phase = 0, held = 0;
    std::uint32_t state = 0x9e3779b9u;
    // The fade-in takes 4 ms, or a fifth of the length for tones under 20 ms.
    const float attack = std::min(0.004f, t.length * 0.2f);
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / rate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // Pitch glides exponentially, so a glide of an octave sounds even.
        const float hz = t.fromHz * std::pow(t.toHz / t.fromHz, progress);
        // The phase is summed step by step because the pitch changes; computing it from time and
        // current pitch would make the wave jump. It counts cycles, wrapped to 0..1.
        phase = std::fmod(phase + hz / rate, 1.0f);
        float s = 0;
        switch (t.wave) {
            case Wave::Sine: s = std::sin(kTau * phase); break;
            case Wave::Square: s = phase < 0.5f ? 1.0f : -1.0f; break;
            // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            case Wave::Triangle: s = 4 * std::abs(phase - 0.5f) - 1; break;
            case Wave::Noise:
                // Sample-and-hold noise at the tone's pitch: high pitches hiss, low ones rumble.
                if (phase < hz / rate) held = noise(state);
                // The value changes only when the phase has just wrapped: a steady 3000 Hz at
                // 48000 samples a second holds each one for 16 samples.
                s = held;
                break;
        }
        // A linear rise times a squared fall: halfway through, the tone is at a quarter of its
        // gain. It starts at zero and ends close to it, which avoids clicks. The lower bound on
        // attack prevents a division by zero.
        const float envelope = std::min(1.0f, time / std::max(attack, 1e-4f)) * (1 - progress) * (1 - progress);
        out[first + i] += s * envelope * t.gain;
    }
}

}  // namespace

// Matches anywhere inside the name, whatever its case, so "soldier" would find "die". Put a new
// word before any shorter word it contains. The result points into the constant table and must not
// be freed.
const SoundEffect* effectForClip(std::string_view clip) {
    const std::string low = lowered(clip);
    for (const SoundEffect& e : kEffects)
        if (low.find(e.word) != std::string::npos) return &e;
    return nullptr;
}

std::vector<float> renderClip(std::string_view clip, float sampleRate) {
    std::vector<float> out;
    if (const SoundEffect* effect = effectForClip(clip)) {
        // Entries with fewer than four tones leave the rest at length 0, skipped here. Tone order
        // is free, as each carries its own start.
        for (const EffectTone& t : effect->tones)
            if (t.length > 0) addTone(out, t, sampleRate);
    } else {
        ToneVoice voice;
        // The voice decides the length: samples are taken until it reports itself inactive, so it
        // has to be a tone that ends.
        voice.start(0, toneFor(clip, false), sampleRate);
        while (voice.active()) out.push_back(voice.next());
    }
    // Mixed tones add up: the gains of "gem" total 1.00, so louder or additional overlapping tones
    // could leave the range and are cut off here.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace numeria
