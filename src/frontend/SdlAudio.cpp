/*
 * Plays sources either as one MIDI song or as effects on mixer channels. Nothing sounds until
 * start() has opened the device, because play, stop and the queries test open_ first. A clip that
 * names a song goes through musicFor, any other through chunkFor, and both build their data on
 * first use and keep it until the destructor. musicVoice_ and channelVoice_ remember which source
 * started what, so a stop reaches only that source's sound.
 */
#include "frontend/SdlAudio.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "frontend/MidiWriter.h"
#include "frontend/MusicTable.h"
#include "frontend/SoundEffects.h"

namespace numeria {
namespace {

// Debian's General MIDI soundfonts, the small one first.
constexpr std::array<const char*, 4> kSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

// The first file that exists wins, in table order. The error_code overload makes a path that
// cannot be examined count as absent instead of throwing.
std::string findSoundFont() {
    for (const char* file : kSoundFonts) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) return file;
    }
    return {};
}

}  // namespace

// Order matters: the hook goes first so the audio thread no longer reaches limiter_, then playback
// halts, and chunks and music are freed while the mixer is still open.
SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        clips_.clear();
        songs_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::start() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("AUDIO: no sound device (SDL: ") + SDL_GetError() + "); sound is off");
        return false;
    }
    // Set before the later failure exits, so the destructor gives the subsystem back even when
    // start() returned false.
    ownsSubsystem_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == "dummy") {
        Log::line(std::string("AUDIO: SDL's audio driver is \"") + driver + "\"; sound is off");
        return false;
    }
    soundFont_ = findSoundFont();
    if (!soundFont_.empty()) Mix_SetSoundFonts(soundFont_.c_str());
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudioDevice(48000, AUDIO_F32SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::line(std::string("AUDIO: no sound device (SDL_mixer: ") + Mix_GetError() + "); sound is off");
        Mix_Quit();
        return false;
    }
    open_ = true;
    int channels = 2;
    // The device may have changed the rate or channel count asked for, so the real values are read
    // back; clips are rendered and laid out by them.
    Mix_QuerySpec(&rate_, &format_, &channels);
    outChannels_ = std::max(channels, 1);
    Mix_AllocateChannels(kChannels);
    // The device is opened for floats and SDL converts for the hardware, so the mix is
    // floats whatever the hardware takes.
    if (SDL_AUDIO_ISFLOAT(format_) && SDL_AUDIO_BITSIZE(format_) == 32) {
        // The limiter must exist before the hook is set, since limitMix dereferences it on the
        // audio thread.
        limiter_.emplace(static_cast<float>(rate_));
        Mix_SetPostMix(&SdlAudio::limitMix, this);
    }
    // The soundfont's full band peaks above the float device's range; half leaves the
    // effects room on top of it.
    Mix_VolumeMusic(MIX_MAX_VOLUME / 2);
    if (soundFont_.empty())
        Log::player("AUDIO: no General MIDI soundfont (install timgm6mb-soundfont); the music is off, the effects play");
    else
        Log::line("AUDIO: music through " + soundFont_);
    return true;
}

void SdlAudio::limitMix(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    // A frame is one sample for each channel: in stereo 8 bytes, so 8192 bytes are 1024 frames.
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(audio.outChannels_);
    audio.limiter_->process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / frameBytes,
                            audio.outChannels_);
}

Mix_Chunk* SdlAudio::chunkFor(std::string_view clip) {
    auto it = clips_.find(clip);
    if (it != clips_.end()) return it->second.chunk.get();
    Clip made;
    const std::vector<float> mono = renderClip(clip, static_cast<float>(rate_));
    // Into the device's own format (float or 16-bit), one copy a channel, so SDL_mixer
    // plays the buffer as it is.
    const bool floats = SDL_AUDIO_ISFLOAT(format_);
    const std::size_t width = floats ? sizeof(float) : sizeof(std::int16_t);
    made.bytes.resize(mono.size() * static_cast<std::size_t>(outChannels_) * width);
    std::size_t at = 0;
    for (const float s : mono) {
        for (int c = 0; c < outChannels_; ++c, at += width) {
            if (floats) {
                std::memcpy(made.bytes.data() + at, &s, sizeof(float));
            } else {
                // Full scale 1.0 becomes 32000, a little under the 16-bit limit of 32767.
                const auto v = static_cast<std::int16_t>(s * 32000.0f);
                std::memcpy(made.bytes.data() + at, &v, sizeof(v));
            }
        }
    }
    if (!made.bytes.empty())
        made.chunk.reset(Mix_QuickLoad_RAW(made.bytes.data(), static_cast<Uint32>(made.bytes.size())));
    // The chunk points into the bytes without copying them; moving the vector keeps its heap
    // buffer, so the pointer stays valid in the map. An empty clip is stored too, with a null
    // chunk, and is not rendered again.
    return clips_.emplace(std::string(clip), std::move(made)).first->second.chunk.get();
}

Mix_Music* SdlAudio::musicFor(std::string_view song) {
    auto it = songs_.find(song);
    if (it != songs_.end()) return it->second.music.get();
    Song made;
    if (const numeria::Song* written = songNamed(song)) {
        made.midi = midiFile(*written);
        // The music reads from made.midi while it plays, so the two are kept together in one Song.
        // The final 1 hands the SDL_RWops to SDL_mixer to close.
        made.music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(made.midi.data(), static_cast<int>(made.midi.size())), 1));
        if (!made.music) Log::line("AUDIO: cannot play the song " + std::string(song) + " (" + Mix_GetError() + ")");
    }
    // A song that is unknown or failed to load is kept as null, so its log line appears once.
    return songs_.emplace(std::string(song), std::move(made)).first->second.music.get();
}

void SdlAudio::play(int voice, std::string_view clip, bool loop) {
    if (!open_ || clip.empty()) return;
    if (const numeria::Song* song = songForClip(clip)) {
        if (soundFont_.empty()) return;
        Mix_Music* music = musicFor(song->name);
        if (!music) return;
        // Only one song at a time; the newest wins at once.
        Mix_HaltMusic();
        // The counts differ between the calls: for music 1 plays once, for a channel below 0 does;
        // -1 repeats forever in both.
        if (Mix_PlayMusic(music, loop && song->loops ? -1 : 1) == 0) {
            musicVoice_ = voice;
            musicSong_ = song->name;
        }
        return;
    }
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    // The same source restarts its own sound.
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice && Mix_Playing(ch)) Mix_HaltChannel(ch);
    // Takes any free channel; with all 16 busy it returns -1 and the effect is dropped.
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch >= 0 && ch < kChannels) channelVoice_[ch] = voice;
}

void SdlAudio::stop(int voice) {
    if (!open_) return;
    // After another source's song took over, musicVoice_ holds the newer source, so a late stop
    // from the old one leaves the music alone.
    if (voice == musicVoice_ && musicVoice_ != 0) {
        Mix_FadeOutMusic(kMusicFadeMs);
        musicVoice_ = 0;
        musicSong_.clear();
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        if (channelVoice_[ch] != voice) continue;
        if (Mix_Playing(ch)) Mix_HaltChannel(ch);
        channelVoice_[ch] = 0;
    }
}

// A song still counts during its 400 ms fade, though playingSong() is already empty because stop()
// cleared the name.
int SdlAudio::activeVoices() {
    if (!open_) return 0;
    int n = Mix_PlayingMusic() ? 1 : 0;
    for (int ch = 0; ch < kChannels; ++ch) n += Mix_Playing(ch) ? 1 : 0;
    return n;
}

std::string SdlAudio::playingSong() { return open_ && Mix_PlayingMusic() ? musicSong_ : std::string(); }

}  // namespace numeria
