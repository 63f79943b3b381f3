#include "frontend/SdlAudio.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace numeria {

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::start() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("AUDIO: no sound device (SDL: ") + SDL_GetError() + "); sound is off");
        return false;
    }
    ownsSubsystem_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == "dummy") {
        Log::line(std::string("AUDIO: SDL's audio driver is \"") + driver + "\"; sound is off");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::line(std::string("AUDIO: no sound device (SDL: ") + SDL_GetError() + "); sound is off");
        return false;
    }
    sampleRate_ = static_cast<float>(have.freq);
    channels_ = std::max<int>(have.channels, 1);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::play(int voice, std::string_view clip, bool loop) {
    if (!device_ || clip.empty()) return;
    const ToneRecipe recipe = toneFor(clip, loop);
    SDL_LockAudioDevice(device_);
    // The same source restarts its own voice; otherwise a free one, else the oldest.
    std::size_t slot = kVoices;
    for (std::size_t i = 0; i < kVoices; ++i)
        if (voices_[i].active() && voices_[i].id() == voice) slot = i;
    if (slot == kVoices) {
        for (std::size_t i = 0; i < kVoices; ++i)
            if (!voices_[i].active()) {
                slot = i;
                break;
            }
    }
    if (slot == kVoices) slot = static_cast<std::size_t>(std::min_element(startedAt_.begin(), startedAt_.end()) - startedAt_.begin());
    voices_[slot].start(voice, recipe, sampleRate_);
    startedAt_[slot] = ++starts_;
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::stop(int voice) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    for (ToneVoice& v : voices_)
        if (v.active() && v.id() == voice) v.release();
    SDL_UnlockAudioDevice(device_);
}

int SdlAudio::activeVoices() {
    if (!device_) return 0;
    SDL_LockAudioDevice(device_);
    const auto n = std::count_if(voices_.begin(), voices_.end(), [](const ToneVoice& v) { return v.active(); });
    SDL_UnlockAudioDevice(device_);
    return static_cast<int>(n);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / audio->channels_;
    audio->mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudio::mix(float* out, int frames) {
    for (int f = 0; f < frames; ++f) {
        float sum = 0;
        for (ToneVoice& v : voices_)
            if (v.active()) sum += v.next();
        sum = std::clamp(sum, -1.0f, 1.0f);
        for (int c = 0; c < channels_; ++c) out[f * channels_ + c] = sum;
    }
}

}  // namespace numeria
