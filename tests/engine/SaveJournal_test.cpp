// The journal of a frame's saves and what a start does with what a crash left: a
// journal reads back only when it is whole and names files inside the folder; a start
// finishes a complete one, drops one cut short and removes temporary files, each with
// one log line; a folder that cannot be written plays on from a complete journal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "engine/Files.h"
#include "engine/SaveJournal.h"

namespace numeria {
namespace {

namespace fs = std::filesystem;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

const std::vector<FileChange> kUnit = {
    {"player.ksv", bytesOf("gold 500")},
    {"settings.json", bytesOf("{\"countReward\": 1}")},
    {"empty.ksv", {}},
    {"binary.ksv", {0x00, 0xFF, 0x0A, 0x0D, 0x00}},
};

TEST(SaveJournal, AWholeJournalReadsBackAsWritten) {
    EXPECT_EQ(journal::decode(journal::encode(kUnit)), kUnit);
    EXPECT_EQ(journal::decode(journal::encode({})), std::vector<FileChange>{});
}

TEST(SaveJournal, AJournalCutShortOrChangedAnywhereReadsAsNone) {
    const Bytes whole = journal::encode(kUnit);
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(journal::decode(std::span(whole).first(length))) << "cut to " << length << " bytes";
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes changed = whole;
        changed[at] ^= 0x01;
        EXPECT_FALSE(journal::decode(changed)) << "byte " << at << " changed";
    }
    Bytes longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(journal::decode(longer)) << "bytes after its end";
}

TEST(SaveJournal, OnlyPlainFileNamesAreTakenFromAJournal) {
    struct Case {
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"player.ksv", true}, {"settings.json", true}, {"a.b.c", true},
        {"", false},          {".", false},            {"..", false},
        {"../player.ksv", false}, {"sub/player.ksv", false}, {"/etc/passwd", false},
        {std::string("pla\0yer", 7), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(journal::isPlainFileName(c.name), c.plain) << c.name;
        // A journal naming it (a damaged or planted one) is refused whole.
        const std::vector<FileChange> unit = {{"player.ksv", bytesOf("x")}, {c.name, bytesOf("y")}};
        EXPECT_EQ(journal::decode(journal::encode(unit)).has_value(), c.plain) << c.name;
    }
}

// [SECTION] A start after a crash

class CrashLeftovers : public ::testing::Test {
protected:
    fs::path folder = makeTemporaryFolder("numeria-leftovers");
    ~CrashLeftovers() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void put(const std::string& name, std::string_view text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    void put(const std::string& name, const Bytes& bytes) const {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string onDisk(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    HeadlessPlatform::Options options() const {
        HeadlessPlatform::Options o;
        o.folder = folder;
        return o;
    }
    static int linesFrom(const HeadlessPlatform& p, std::string_view prefix) {
        int n = 0;
        for (const std::string& line : p.logLines()) n += line.rfind(prefix, 0) == 0;
        return n;
    }
    const std::vector<FileChange> unit = {{"player.ksv", bytesOf("after")}, {"game.ksv", bytesOf("after too")}};
};

TEST_F(CrashLeftovers, ACompleteJournalIsPutInPlaceAndRemoved) {
    put("player.ksv", "before");
    put("game.ksv", "after too");  // the crash came after the first file was in place
    put(std::string(journal::kFileName), journal::encode(unit));
    HeadlessPlatform platform(options());
    EXPECT_EQ(onDisk("player.ksv"), "after");
    EXPECT_EQ(onDisk("game.ksv"), "after too");
    EXPECT_FALSE(fs::exists(folder / journal::kFileName));
    EXPECT_TRUE(platform.logged("FILES: finished a save that a crash had cut short (2 files)"));
    EXPECT_EQ(linesFrom(platform, "FILES:"), 1);
}

TEST_F(CrashLeftovers, AJournalCutShortIsDroppedAndTheSavesStandAsBefore) {
    put("player.ksv", "before");
    const Bytes whole = journal::encode(unit);
    put(std::string(journal::kFileName), Bytes(whole.begin(), whole.end() - 3));
    HeadlessPlatform platform(options());
    EXPECT_EQ(onDisk("player.ksv"), "before");
    EXPECT_FALSE(fs::exists(folder / "game.ksv"));
    EXPECT_FALSE(fs::exists(folder / journal::kFileName));
    EXPECT_TRUE(
        platform.logged("FILES: dropped an unfinished save that a crash had cut short; the saves stand as before it"));
}

TEST_F(CrashLeftovers, TemporaryFilesAreRemovedWithOneLine) {
    put("player.ksv", "kept");
    put("player.ksv.tmp", "half a write");
    put("saves.journal.tmp", "half a journal");
    HeadlessPlatform platform(options());
    EXPECT_FALSE(fs::exists(folder / "player.ksv.tmp"));
    EXPECT_FALSE(fs::exists(folder / "saves.journal.tmp"));
    EXPECT_EQ(onDisk("player.ksv"), "kept");
    EXPECT_TRUE(platform.logged("FILES: removed 2 temporary files left by an interrupted save"));
    EXPECT_EQ(linesFrom(platform, "FILES:"), 1);
}

TEST_F(CrashLeftovers, ACleanFolderSaysNothing) {
    put("player.ksv", "kept");
    HeadlessPlatform platform(options());
    EXPECT_EQ(linesFrom(platform, "FILES:"), 0);
}

TEST_F(CrashLeftovers, AFolderThatRefusesWritesPlaysOnFromACompleteJournal) {
    put("player.ksv", "before");
    put(std::string(journal::kFileName), journal::encode(unit));
    // The folder's write probe cannot be made (its name is taken by a folder that is not
    // empty): the folder is read, and nothing is written to it, as with one the player
    // may not write.
    fs::create_directories(folder / ".write-test" / "taken");
    HeadlessPlatform platform(options());
    DataFolder& files = platform.platform().files();
    ASSERT_TRUE(files.readOnly());
    EXPECT_EQ(files.read("player.ksv"), bytesOf("after"));
    EXPECT_EQ(files.read("game.ksv"), bytesOf("after too"));
    EXPECT_EQ(onDisk("player.ksv"), "before") << "nothing is written to such a folder";
    EXPECT_TRUE(fs::exists(folder / journal::kFileName)) << "kept for a start that can finish it";
    EXPECT_TRUE(platform.logged("FILES: a save that a crash had cut short is played on from its journal"));
}

}  // namespace
}  // namespace numeria
