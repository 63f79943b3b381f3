// The SDL sound backend: silent with one log line when there is no device, and real
// samples through a device when there is one (SDL's "disk" driver writes them to a file).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "frontend/SdlAudio.h"
#include "support/ScopedEnv.h"

namespace numeria {
namespace {

TEST(FrontendAudio, TheDummyDriverMeansSoundOffWithOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    HeadlessPlatform platform;
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.start());
        audio.play(1, "buttonClick", false);
        audio.stop(1);
        EXPECT_EQ(audio.activeVoices(), 0);
    }
    int lines = 0;
    for (const std::string& line : platform.logLines()) lines += line.find("AUDIO:") == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(platform.logged("sound is off"));
}

TEST(FrontendAudio, ADeviceHearsTheClipsTonesAndAStopFadesThem) {
    HeadlessPlatform platform;
    const std::filesystem::path file = platform.folder() / "sound.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    ScopedEnv pace("SDL_DISKAUDIODELAY", "1");  // a millisecond a buffer: faster than real time
    SdlAudio audio;
    ASSERT_TRUE(audio.start()) << (platform.logLines().empty() ? "" : platform.logLines().back());
    audio.play(7, "bgmCity", true);
    audio.play(8, "buttonClick", false);
    EXPECT_EQ(audio.activeVoices(), 2);
    // The blip ends by itself; the music plays until stopped, then fades out. The audio
    // thread needs a fraction of a second for each; a loaded machine gets ten.
    auto waitFor = [&](int voices) {
        const Uint64 until = SDL_GetTicks64() + 10000;
        while (audio.activeVoices() != voices && SDL_GetTicks64() < until) SDL_Delay(5);
        return audio.activeVoices();
    };
    EXPECT_EQ(waitFor(1), 1);
    audio.stop(7);
    EXPECT_EQ(waitFor(0), 0);

    // The device goes on writing silence for as long as it is open, so read only what
    // stands in the file now (reading to its end can chase the writer for ever).
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(file));
    std::vector<char> bytes(size);
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::size_t loud = 0;
    for (std::size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, bytes.data() + i, sizeof(float));
        loud += std::abs(sample) > 0.01f;
    }
    EXPECT_GT(loud, 1000u) << bytes.size() << " bytes written";
}

}  // namespace
}  // namespace numeria
