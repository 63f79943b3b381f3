// A file the data folder has read once is answered from memory while the disk shows it
// unchanged: whatever happens to it on disk afterwards (rewritten in place with as many
// bytes, replaced, grown, removed, turned into a folder) the next read sees, also when
// the change comes within the clock tick of the read, when the file's times cannot
// show it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/HeadlessPlatform.h"
#include "engine/Files.h"

namespace numeria {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& at, const std::string& text) {
    std::ofstream out(at, std::ios::binary | std::ios::trunc);  // in place: the same inode
    out << text;
}

std::optional<std::string> readBack(const DataFolder& files, std::string* why = nullptr) {
    const auto bytes = files.read("game.ksv", why);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Until the coarse clock that file times come from has moved past the file's last
// change, so that a read from now on is one the folder may keep.
void letTheTickPass(const fs::path& at) {
    struct stat info {};
    ASSERT_EQ(::lstat(at.c_str(), &info), 0);
    timespec now{};
    do {
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    } while (now.tv_sec < info.st_ctim.tv_sec ||
             (now.tv_sec == info.st_ctim.tv_sec && now.tv_nsec <= info.st_ctim.tv_nsec));
}

struct Change {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::optional<std::string> seen;  // none: the read finds no file
};

TEST(DataFolderKnownFiles, AReadSeesEveryChangeMadeOnDiskAfterAnEarlierRead) {
    const Change changes[] = {
        {"rewritten in place, as long", [](const fs::path& at) { put(at, "BBBB"); }, "BBBB"},
        {"grown", [](const fs::path& at) { put(at, "AAAAA"); }, "AAAAA"},
        {"replaced by another file",
         [](const fs::path& at) {
             put(at.parent_path() / "other", "CCCC");
             fs::rename(at.parent_path() / "other", at);
         },
         "CCCC"},
        {"removed", [](const fs::path& at) { fs::remove(at); }, std::nullopt},
        {"turned into a folder",
         [](const fs::path& at) {
             fs::remove(at);
             fs::create_directory(at);
         },
         std::nullopt},
    };
    for (const bool sameTick : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.what) + (sameTick ? ", within the tick of the read" : ""));
            const fs::path folder = makeTemporaryFolder("numeria-known");
            const fs::path at = folder / "game.ksv";
            {
                DataFolder files(folder);
                put(at, "AAAA");
                if (!sameTick) letTheTickPass(at);
                ASSERT_EQ(readBack(files), "AAAA");
                ASSERT_EQ(readBack(files), "AAAA") << "a second read of an unchanged file";
                change.make(at);
                std::string why;
                EXPECT_EQ(readBack(files, &why), change.seen);
                if (!change.seen) {
                    EXPECT_FALSE(why.empty());
                }
            }
            fs::remove_all(folder);
        }
    }
}

TEST(DataFolderKnownFiles, AFileThisRunWroteAndReadIsSeenAsReplacedOnDisk) {
    const fs::path folder = makeTemporaryFolder("numeria-known-own");
    const fs::path at = folder / "game.ksv";
    {
        DataFolder files(folder);
        ASSERT_TRUE(files.write("game.ksv", std::string_view("mine")));
        letTheTickPass(at);
        ASSERT_EQ(readBack(files), "mine");
        put(at, "test");
        EXPECT_EQ(readBack(files), "test");
        ASSERT_TRUE(files.write("game.ksv", std::string_view("again")));
        EXPECT_EQ(readBack(files), "again");
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace numeria
