// The data folder and the settings store facing names that are not plain files (a
// folder, a pipe, a link to nothing, a file the game may not read) and settings beyond
// what an int holds: each is set aside or refused with one log line, nothing hangs, and
// nothing that could not be read is overwritten.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/HeadlessPlatform.h"

namespace numeria {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process; false when it has not finished within two seconds
// (it is then killed), so a read that would block fails the test instead of hanging it.
bool finishesPromptly(const std::function<void()>& body) {
    // The body runs in a copy of the process, so a read that blocks holds up the child alone. What
    // comes back is the exit status; values the body computes stay in the child.
    const pid_t child = fork();
    if (child == 0) {
        body();
        // Leaves without running exit handlers or flushing the buffers copied from the parent, so
        // the child does not go on as a second test run.
        _exit(0);
    }
    // 200 rounds of 10 ms make up the two seconds.
    for (int waited = 0; waited < 200; ++waited) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child still runs. A child that ended by a
        // signal or with another status counts as a failure too.
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    // Collects the killed child so that no zombie process is left.
    waitpid(child, nullptr, 0);
    return false;
}

enum class Odd { Folder, Pipe, DanglingLink };

// Nothing may stand at the path yet. The function returns void because ASSERT_EQ needs to return
// from it.
void makeOdd(const fs::path& at, Odd kind) {
    if (kind == Odd::Folder) {
        fs::create_directory(at);
    } else if (kind == Odd::Pipe) {
        ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
    } else {
        // The target is a sibling name that is never created, so the link itself exists but leads
        // nowhere.
        fs::create_symlink(at.parent_path() / "nowhere", at);
    }
}

struct OddCase {
    Odd kind;
    const char* why;
};
// The texts are the exact reasons that read() reports, and the settings log line quotes them as
// well.
const OddCase kOddCases[] = {
    {Odd::Folder, "a folder, not a file"},
    {Odd::Pipe, "a pipe, not a file"},
    {Odd::DanglingLink, "a link to nothing"},
};

TEST(DataFolderOddNames, ExistButReadAsUnreadableWithoutBlocking) {
    const fs::path folder = makeTemporaryFolder("numeria-odd");
    for (const OddCase& c : kOddCases) {
        SCOPED_TRACE(c.why);
        const fs::path at = folder / "player.ksv";
        makeOdd(at, c.kind);
        // Opening a pipe to read waits for a writer, and none comes here. The child tries it
        // first, and the assert keeps the parent from reading if the child got stuck.
        ASSERT_TRUE(finishesPromptly([&folder] { DataFolder(folder).read("player.ksv"); }));
        DataFolder files(folder);
        // The name counts as taken even when a link's target is missing.
        EXPECT_TRUE(files.exists("player.ksv"));
        std::string why;
        EXPECT_FALSE(files.read("player.ksv", &why).has_value());
        EXPECT_EQ(why, c.why);
        // Clears the name for the next kind; a link is removed itself, not followed.
        fs::remove_all(at);
    }
    fs::remove_all(folder);
}

TEST(DataFolderOddNames, AWriteOutsideAFrameIsOnDiskWhenItReturnsAndARenameFollowsIt) {
    const fs::path folder = makeTemporaryFolder("numeria-sync");
    {
        DataFolder files(folder);
        ASSERT_TRUE(files.write("game.ksv", std::string_view("one")));
        ASSERT_TRUE(files.write("game.ksv", std::string_view("two")));
        // One folder sync for each of the two writes, and the rename below brings the third.
        EXPECT_EQ(files.folderSyncs(), 2);
        ASSERT_TRUE(files.rename("game.ksv", "game.ksv.damaged-x"));
        EXPECT_EQ(files.folderSyncs(), 3);
        EXPECT_FALSE(fs::exists(folder / "game.ksv"));
        std::ifstream aside(folder / "game.ksv.damaged-x");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "two");
    }
    fs::remove_all(folder);
}

TEST(SettingsOddFile, AFolderPipeOrDanglingLinkIsSetAsideWithOneLine) {
    for (const OddCase& c : kOddCases) {
        SCOPED_TRACE(c.why);
        const fs::path folder = makeTemporaryFolder("numeria-settings-odd");
        makeOdd(folder / "settings.json", c.kind);
        HeadlessPlatform::Options options;
        options.folder = folder;
        ASSERT_TRUE(finishesPromptly([&folder] { DataFolder(folder).read("settings.json"); }));
        {
            // The inner scope ends this platform before a second one opens the same folder.
            HeadlessPlatform platform(options);
            // The suffix is the time on the headless platform's clock, which is the same in each
            // run, so the name can be spelled out.
            const std::string aside = "settings.damaged-2026-12-26T10:00:00";
            int lines = 0;
            // rfind with position 0 tests for a prefix, and each match adds 1.
            for (const std::string& line : platform.logLines()) lines += line.rfind("SETTINGS:", 0) == 0;
            EXPECT_EQ(lines, 1);
            EXPECT_TRUE(platform.logged("SETTINGS: [settings.json] cannot be read (" + std::string(c.why) +
                                        "); set aside as " + aside + ", starting empty"));
            // symlink_status looks at the entry itself. A plain exists() would follow the dangling
            // link and report nothing there.
            EXPECT_TRUE(fs::exists(fs::symlink_status(folder / aside))) << "what stood there is kept";
            Settings::setInt("energy", 4);
            platform.platform().settings().flush();
        }
        // The flush must have put a real file at the freed name, not written through the odd one.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "settings.json")));
        // A fresh platform on the same folder shows that the 4 came from disk and not from memory.
        HeadlessPlatform later(options);
        EXPECT_EQ(Settings::getInt("energy"), 4);
        fs::remove_all(folder);
    }
}

TEST(SettingsOddFile, AFileThatCannotBeReadIsSetAsideNotOverwritten) {
    // Permission bits do not stop root, so the file would be readable and the case would not
    // arise.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const fs::path folder = makeTemporaryFolder("numeria-settings-locked");
    const std::string stored = R"({"nextN": "2026-12-27T09:00:00"})";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the platform opens it.
    std::ofstream(folder / "settings.json") << stored;
    // The file's own bits block reading but not renaming, which needs write access to the folder;
    // that is why it can still be set aside.
    fs::permissions(folder / "settings.json", fs::perms::none);
    HeadlessPlatform::Options options;
    options.folder = folder;
    {
        HeadlessPlatform platform(options);
        EXPECT_TRUE(platform.logged("SETTINGS: [settings.json] cannot be read (Permission denied); set aside as"));
        Settings::setInt("energy", 4);
        platform.platform().settings().flush();
    }
    const fs::path aside = folder / "settings.damaged-2026-12-26T10:00:00";
    // The renamed file kept its empty permissions, so the test must grant itself read access
    // before comparing the text.
    fs::permissions(aside, fs::perms::owner_read);
    std::ifstream in(aside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored) << "the free-draw times are kept";
    fs::remove_all(folder);
}

TEST(SettingsRange, AStoredIntBeyondTheIntRangeIsClampedWithALine) {
    const fs::path folder = makeTemporaryFolder("numeria-settings-range");
    std::ofstream(folder / "settings.json")
        << R"({"big": 99999999999, "low": -99999999999, "huge": 18446744073709551615, "fine": -7})";
    HeadlessPlatform::Options options;
    options.folder = folder;
    HeadlessPlatform platform(options);
    EXPECT_EQ(Settings::getInt("big"), 2147483647);
    EXPECT_EQ(Settings::getInt("low"), -2147483648);
    // This is the largest unsigned 64-bit number. Squeezed into a signed type it would turn into
    // -1, so the clamp has to see it as large and positive.
    EXPECT_EQ(Settings::getInt("huge"), 2147483647);
    EXPECT_EQ(Settings::getInt("fine"), -7);
    EXPECT_TRUE(platform.logged("SETTINGS: key \"big\" holds 99999999999, beyond the int range; read as 2147483647"));
    EXPECT_TRUE(platform.logged("SETTINGS: key \"low\" holds -99999999999, beyond the int range; read as -2147483648"));
    EXPECT_TRUE(platform.logged("SETTINGS: key \"huge\" holds 18446744073709551615"));
    // A value within range is read without a log line.
    EXPECT_FALSE(platform.logged("\"fine\""));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace numeria
