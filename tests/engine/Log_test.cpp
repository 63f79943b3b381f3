// What of the log reaches the terminal: the played game shows the player's lines only
// (errors, the data folder), the log file and the kept lines hold everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace numeria {
namespace {

// Sends the same two messages through a StandardLog at each echo level and compares three outputs:
// captured stderr, the lines kept in memory and the log file. Only stderr varies with the level;
// the other two hold both messages in every case. Each pass binds its own platform, so the static
// Log calls reach the log under test.
TEST(Log, TheTerminalShowsWhatItsEchoAsksAndTheFileKeepsEverything) {
    struct Case {
        LogEcho echo;
        const char* terminal;
    };
    const Case cases[] = {
        {LogEcho::None,       ""},
        {LogEcho::PlayerOnly, "SAVE: [player.ksv] damaged\n"},
        {LogEcho::All,        "SCENE: CityScene loaded\nSAVE: [player.ksv] damaged\n"},
    };
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("numeria-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        // The echo value in the name gives each case its own file, so the exact comparison below
        // sees no other case's lines.
        const std::filesystem::path file = folder / ("log" + std::to_string(static_cast<int>(c.echo)));
        auto log = std::make_unique<StandardLog>(c.echo);
        log->setFile(file.string());
        // Taken before the move: the pointer changes owner, but the log object stays where it is.
        StandardLog& kept = *log;
        Platform::Parts parts;
        parts.log = std::move(log);
        Platform platform(std::move(parts));
        Platform::Binding bound(platform);
        ::testing::internal::CaptureStderr();
        Log::line("SCENE: CityScene loaded");
        Log::player("SAVE: [player.ksv] damaged");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.terminal);
        EXPECT_EQ(kept.lines().size(), 2u);
        std::ifstream in(file);
        const std::string written((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(written, "SCENE: CityScene loaded\nSAVE: [player.ksv] damaged\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace numeria
