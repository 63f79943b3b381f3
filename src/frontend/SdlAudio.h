// SdlAudio: the sound sources' voices through an SDL audio device.
//
// The engine tells the backend when a source starts (play: its clip, looping or not)
// and when it stops; each voice plays the clip's generated tone (ToneSynth) and a stop
// fades it out. Voices are mixed on SDL's audio thread under the device lock; the game
// thread only starts and releases them.
//
// No device (or SDL's dummy driver) means no sound: one log line says so and play and
// stop do nothing else. Sixteen voices sound at once; a seventeenth takes the oldest.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "engine/Audio.h"
#include "frontend/ToneSynth.h"

namespace numeria {

class SdlAudio final : public AudioBackend {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device. Call with the platform bound, so its log line lands in
    // the game's log. False (sound off) when there is none.
    bool start();
    bool running() const { return device_ != 0; }

    void play(int voice, std::string_view clip, bool loop) override;
    void stop(int voice) override;

    // How many voices sound now (for tests).
    int activeVoices();

private:
    static void callback(void* self, Uint8* stream, int bytes);
    void mix(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    bool ownsSubsystem_ = false;
    float sampleRate_ = 48000;
    int channels_ = 1;
    static constexpr std::size_t kVoices = 16;
    std::array<ToneVoice, kVoices> voices_;
    std::array<std::uint64_t, kVoices> startedAt_{};  // to find the oldest
    std::uint64_t starts_ = 0;
};

}  // namespace numeria
