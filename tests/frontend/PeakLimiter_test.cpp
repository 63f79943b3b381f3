// The mix stays within full scale: the limiter on its own (a quiet mix passes as it
// is, a loud one never passes the ceiling and comes back after its release), and the
// mix of a battle with a skill recorded through SDL's "disk" driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "frontend/PeakLimiter.h"
#include "frontend/SdlAudio.h"
#include "support/ScopedEnv.h"

namespace numeria {
namespace {

constexpr float kRate = 48000;

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Stereo frames of a sine of this amplitude, the right channel at half of the left.
std::vector<float> sine(float amplitude, float seconds) {
    std::vector<float> frames;
    const auto n = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        const float s = amplitude * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / kRate);
        frames.push_back(s);
        frames.push_back(s / 2);
    }
    return frames;
}

TEST(PeakLimiter, AQuietMixPassesAsItIsAndALoudOneNeverPassesTheCeiling) {
    struct Case {
        const char* what;
        float amplitude;
        bool untouched;
    } cases[] = {
        {"quiet music", 0.5f, true},
        {"up to the ceiling", PeakLimiter::kCeiling, true},
        {"a skill over the music", 1.43f, false},
        {"far past full scale", 6.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> before = sine(c.amplitude, 0.5f);
        std::vector<float> after = before;
        PeakLimiter limiter(kRate);
        // In blocks, as the device asks for them.
        for (std::size_t at = 0; at < after.size(); at += 2 * 1024)
            limiter.process(after.data() + at, std::min<std::size_t>(1024, (after.size() - at) / 2), 2);
        if (c.untouched) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_LE(peakOf(after), PeakLimiter::kCeiling);
            EXPECT_GT(peakOf(after), 0.9f * PeakLimiter::kCeiling) << "lowered just enough, not cut";
        }
        for (std::size_t i = 0; i + 1 < after.size(); i += 2)
            ASSERT_FLOAT_EQ(after[i + 1] * 2, after[i]) << "both channels share one gain, frame " << i / 2;
    }
}

TEST(PeakLimiter, TheGainComesBackOverItsReleaseOnceTheLoudPartEnds) {
    PeakLimiter limiter(kRate);
    std::vector<float> loud = sine(2.0f, 0.1f);
    limiter.process(loud.data(), loud.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.5f);
    std::vector<float> quiet = sine(0.3f, 4 * PeakLimiter::kReleaseSeconds);
    limiter.process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.97f) << "four release times later the music is back";
    EXPECT_LE(limiter.gain(), 1.0f);
}

// What the disk driver wrote so far: the device goes on writing silence for as long as
// it is open, so read only what stands in the file now.
std::vector<float> recorded(const std::filesystem::path& file) {
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(file));
    std::vector<char> bytes(size);
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    std::vector<float> samples(static_cast<std::size_t>(in.gcount()) / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// The battle's music with a skill and its hit on top: the laser skill, its explosion,
// the critical hit and the enemy's fall, all at one moment (the loudest a skill gets).
// Added together they pass full scale by half again (the effects alone pass it too, so
// the test holds without a soundfont for the music); the device gets them within it.
TEST(PeakLimiter, ABattleWithASkillRecordedThroughTheDeviceStaysWithinFullScale) {
    HeadlessPlatform platform;
    const std::filesystem::path file = platform.folder() / "battle.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    ScopedEnv pace("SDL_DISKAUDIODELAY", "1");  // a millisecond a buffer: faster than real time
    SdlAudio audio;
    ASSERT_TRUE(audio.start()) << (platform.logLines().empty() ? "" : platform.logLines().back());
    auto waitFor = [&](auto done) {
        const Uint64 until = SDL_GetTicks64() + 10000;  // a loaded machine gets ten seconds
        while (!done() && SDL_GetTicks64() < until) SDL_Delay(5);
        return done();
    };
    audio.play(1, "musicBattleNormal", true);
    EXPECT_TRUE(waitFor([&] { return std::filesystem::file_size(file) > 4 * 48000 * sizeof(float); }));
    int voice = 2;
    for (const char* clip : {"soundSpLaser", "laserExplosionEffect", "soundLaserMini", "damageTRUE2", "damageTRUE1",
                             "enemyDie", "smallExplosion"})
        audio.play(voice++, clip, false);
    EXPECT_TRUE(waitFor([&] { return audio.activeVoices() <= 1; })) << "the effects end by themselves";
    audio.stop(1);
    EXPECT_TRUE(waitFor([&] { return audio.activeVoices() == 0; }));

    const std::vector<float> samples = recorded(file);
    ASSERT_FALSE(samples.empty());
    const auto over = std::count_if(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 1.0f; });
    EXPECT_EQ(over, 0) << "samples past full scale, the loudest " << peakOf(samples);
    EXPECT_GT(peakOf(samples), 0.9f) << "the effects were heard, at the ceiling";
}

}  // namespace
}  // namespace numeria
