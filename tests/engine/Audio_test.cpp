// Sound sources tell the audio backend when their sound starts and ends, so the real
// sound follows the game-time playing state: started, stopped, run out, or gone with
// the scene that held it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace numeria {
namespace {

// Turns each backend call into one line of text, so a test can compare the whole sequence of
// calls, their order and their number at once.
class RecordingAudio final : public AudioBackend {
public:
    explicit RecordingAudio(std::vector<std::string>& heard) : heard_(heard) {}
    void play(int voice, std::string_view clip, bool loop) override {
        heard_.push_back("play " + std::to_string(voice) + " " + std::string(clip) + (loop ? " loop" : ""));
    }
    void stop(int voice) override { heard_.push_back("stop " + std::to_string(voice)); }

private:
    // Held by reference because the platform takes ownership of this object, while the test still
    // has to read the lines.
    std::vector<std::string>& heard_;
};

// Member order matters. The list comes first because the platform's initializer hands it to the
// backend, and it is destroyed last, after the engine and platform that may still report a stop.
// The engine goes before the binding and the platform it uses.
struct SoundSourceAudio : ::testing::Test {
    std::vector<std::string> heard;
    std::unique_ptr<Platform> platform = [this] {
        Platform::Parts parts;
        parts.log = std::make_unique<StandardLog>(false);
        parts.files = std::make_unique<DataFolder>(std::filesystem::path{});  // memory only
        parts.audio = std::make_unique<RecordingAudio>(heard);
        return std::make_unique<Platform>(std::move(parts));
    }();
    Platform::Binding bound{*platform};
    Engine engine{*platform};

    // Builds the expected line, so its format must stay the same as the one RecordingAudio writes,
    // the loop suffix included.
    std::string play(int voice, const std::string& clip, bool loop = false) {
        return "play " + std::to_string(voice) + " " + clip + (loop ? " loop" : "");
    }
    std::string stop(int voice) { return "stop " + std::to_string(voice); }
};

TEST_F(SoundSourceAudio, PlayAndStopReachTheBackendOncePerEdge) {
    engine.registerScene("A", [](Scene& s) {
        SoundSource& music = s.root().addChild("music").snd();
        music.clip = "bgmCity";
        music.loop = true;
        s.root().addChild("click").snd().clip = "buttonClick";
    });
    engine.loadScene("A");
    // The load takes effect in a step, so the sources can be looked up after it and not before.
    engine.step(Engine::kFixedStep);
    SoundSource& music = *engine.scene()->find("music")->sound;
    SoundSource& click = *engine.scene()->find("click")->sound;

    music.play();
    click.play();
    music.stop();
    music.stop();  // already silent: nothing more to tell
    EXPECT_EQ(heard, (std::vector<std::string>{play(music.voice(), "bgmCity", true), play(click.voice(), "buttonClick"),
                                               stop(music.voice())}));
    // Stopping one source leaves the other alone: the click was never stopped and its game time
    // has not moved on.
    EXPECT_TRUE(click.isPlaying());
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SoundSourceAudio, AOneShotThatRunsOutInGameTimeStopsItsVoice) {
    engine.registerScene("A", [](Scene& s) {
        SoundSource& click = s.root().addChild("click").snd();
        click.clip = "buttonClick";
        click.length = 0.2f;
    });
    engine.loadScene("A");
    engine.step(Engine::kFixedStep);
    SoundSource& click = *engine.scene()->find("click")->sound;
    click.play();
    // At 0.1 s of a 0.2 s clip the play line is still the only one. Another 0.15 s brings it to
    // 0.25 s, past the end, and the stop arrives without a call to stop().
    engine.runFor(0.1);
    EXPECT_EQ(heard.size(), 1u);
    engine.runFor(0.15);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{play(click.voice(), "buttonClick"), stop(click.voice())}));
}

TEST_F(SoundSourceAudio, MusicStillPlayingWhenItsSceneEndsIsStopped) {
    int musicVoice = 0;
    engine.registerScene("A", [&](Scene& s) {
        SoundSource& music = s.root().addChild("music").snd();
        music.clip = "bgmBattle";
        music.loop = true;
        // The voice is copied out here because the source is gone with its scene by the time the
        // lines are compared.
        musicVoice = music.voice();
        music.play();
        // A source that never played must not send a stop when the scene ends, which the exact
        // comparison below would show.
        s.root().addChild("quiet").snd().clip = "neverPlayed";
    });
    engine.registerScene("B", [](Scene&) {});
    engine.loadScene("A");
    engine.step(Engine::kFixedStep);
    // A second of looping adds no further play line; the backend hears of the loop once, at the
    // start.
    engine.runFor(1.0);
    engine.loadScene("B");
    engine.step(Engine::kFixedStep);
    EXPECT_EQ(heard, (std::vector<std::string>{play(musicVoice, "bgmBattle", true), stop(musicVoice)}));
}

TEST(SoundSourceAlone, KeepsItsStateWithNoPlatformBound) {
    // Guards the premise: a binding left over from another test would make this one prove nothing.
    ASSERT_FALSE(Platform::hasCurrent());
    SoundSource click;
    click.length = 0.5f;
    click.play();
    EXPECT_TRUE(click.isPlaying());
    // Advancing by exactly the length, 0.5 of 0.5, already ends the sound.
    click.advance(0.5f);
    EXPECT_FALSE(click.isPlaying());
}

}  // namespace
}  // namespace numeria
