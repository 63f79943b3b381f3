// Platform: every service the game reaches outside its own rules, behind one object.
//
// The program makes one Platform (real clock, data folder, SDL audio); tests make one
// with a temporary folder, a manual clock, a seeded or scripted random stream and a
// scripted ad network. Whoever makes it binds it for its lifetime (Platform::Binding),
// and game code reaches the services through the small static facades (Settings,
// Files, Clock, Random, Log, Input, Screen, Ads), shaped like the engine the game was
// designed for. Binding is strictly nested and single-threaded; using a facade with no
// platform bound is a programming error.
#pragma once

#include <memory>

#include "engine/Ads.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Settings.h"

namespace numeria {

class Platform {
public:
    struct Parts {
        std::unique_ptr<LogSink> log;
        std::unique_ptr<DataFolder> files;
        std::unique_ptr<WallClock> clock;
        std::unique_ptr<RandomSource> random;
        std::unique_ptr<AudioBackend> audio;
        std::unique_ptr<AdNetwork> ads;
    };
    // Settings are loaded from the data folder, so the log and folder come first; the
    // Platform must be bound before it is made (see Binding) for load errors to be logged.
    explicit Platform(Parts parts);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& current();
    static bool hasCurrent();

    // Binds a platform for the binding's lifetime and restores the previous one after.
    class Binding {
    public:
        explicit Binding(Platform& platform);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        Platform* previous_;
    };

    LogSink& log() { return *log_; }
    DataFolder& files() { return *files_; }
    SettingsStore& settings() { return *settings_; }
    WallClock& clock() { return *clock_; }
    RandomSource& random() { return *random_; }
    InputState& input() { return input_; }
    AudioBackend& audio() { return *audio_; }
    AdNetwork& ads() { return *ads_; }
    ScreenInfo& screen() { return screen_; }
    CameraState& camera() { return camera_; }

    // Swaps the random stream (tests script draws mid-run).
    void setRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }

private:
    std::unique_ptr<LogSink> log_;
    std::unique_ptr<DataFolder> files_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<SettingsStore> settings_;
    InputState input_;
    ScreenInfo screen_;
    CameraState camera_;
};

}  // namespace numeria
