// SdlAudio: the sound sources' sound through SDL_mixer.
//
// The engine tells the backend when a source starts (play: its clip, looping or not)
// and when it stops. A clip that is music (MusicTable: "musicCity", "musicBattleNormal")
// plays its song as MIDI through a General MIDI soundfont (Debian's timgm6mb-soundfont);
// one song sounds at a time, a new one takes over, and a stop of the source that started
// it fades it out. Since every source stops when its scene goes, music never outlives
// its scene. Any other clip is a sound effect (SoundEffects), rendered once and played
// on a free mixer channel; a stop of its source cuts it.
//
// Music and effects are added together by the mixer; a limiter on the finished mix
// (PeakLimiter) keeps the sum within full scale, so a skill's effect over the battle
// music dips the music for a moment instead of clipping.
//
// No device (or SDL's dummy driver) means no sound: one log line says so and play and
// stop do nothing else. Without a soundfont the effects still play, and one log line
// says the music is off.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "frontend/PeakLimiter.h"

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
    bool running() const { return open_; }
    bool hasMusic() const { return !soundFont_.empty(); }

    void play(int voice, std::string_view clip, bool loop) override;
    void stop(int voice) override;

    // How many sources sound now: playing effect channels, and the music (for tests).
    int activeVoices();
    // The song playing now, or "" (for tests).
    std::string playingSong();

    static constexpr int kChannels = 16;
    static constexpr int kMusicFadeMs = 400;

private:
    struct Clip {
        std::vector<Uint8> bytes;  // the samples in the device's format; the chunk points here
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
    };
    struct Song {
        std::vector<std::uint8_t> midi;
        std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    };
    Mix_Chunk* chunkFor(std::string_view clip);
    static void limitMix(void* self, Uint8* stream, int bytes);  // SDL_mixer's post-mix hook
    Mix_Music* musicFor(std::string_view song);

    bool open_ = false;
    bool ownsSubsystem_ = false;
    int rate_ = 48000;
    int outChannels_ = 2;
    Uint16 format_ = AUDIO_F32SYS;
    std::string soundFont_;
    std::optional<PeakLimiter> limiter_;  // on the audio thread once the hook is set
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, Song, std::less<>> songs_;
    int channelVoice_[kChannels] = {};  // the source each mixer channel plays for
    int musicVoice_ = 0;                // the source the music plays for; 0: none
    std::string musicSong_;
};

}  // namespace numeria
