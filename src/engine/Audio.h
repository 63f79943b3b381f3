// Audio: where sound sources send their sound.
//
// A sound source (an element's part) keeps its own playing state in game time, so
// isPlaying() reads the same headless and with real sound. The backend only hears
// "start this clip" and "stop it": the SDL front-end plays a generated tone, headless
// runs record what played so tests can read it back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numeria {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `voice` identifies the sound source, so a stop ends that source's sound only.
    virtual void play(int voice, std::string_view clip, bool loop) = 0;
    virtual void stop(int voice) = 0;
};

class SilentAudio final : public AudioBackend {
public:
    void play(int, std::string_view clip, bool) override { played_.emplace_back(clip); }
    void stop(int) override {}
    const std::vector<std::string>& played() const { return played_; }

private:
    std::vector<std::string> played_;
};

}  // namespace numeria
