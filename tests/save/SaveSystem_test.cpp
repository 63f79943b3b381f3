// The save service on a test platform's data folder: new-game records, loads and
// saves, the first-save check, damaged files set aside, a folder that refuses writes.
#include "save/SaveSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SaveDump.h"
#include "app/HeadlessPlatform.h"
#include "data/AbilityCatalogue.h"
#include "save/SaveCodec.h"

namespace numeria {
namespace {

namespace fs = std::filesystem;

// Runs the static save calls against real files in a test platform's folder and checks what each
// call returns, which bytes it leaves and what it logs. The calls take no folder argument, so a
// HeadlessPlatform must be alive before the first of them. Expected bytes mostly come from stored
// fixture files, read past the service, so an encoder and decoder that share a mistake still fail.
// Most tests use the fixture class below; the last ones build platforms by hand to pick a folder,
// refuse writes or start a second run.
std::vector<std::uint8_t> fixture(const std::string& path) { return testing::readBytes(testing::fixtureDir() / path); }

// Puts bytes under a save name behind the service's back. Truncating matters: a shorter content
// must leave no tail of the old file, and an empty vector must leave a file of length zero, which
// is the "empty" damage case.
void writeFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so a search in the result then fails the
// caller's check.
std::string readText(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists every entry directly in the folder, so copies set aside and leftover temporary files count
// too. The names are sorted because a directory iterator gives no fixed order.
std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveSystemTest : public ::testing::Test {
protected:
    // Built anew for each test and alive for its whole body, which the static save calls depend
    // on.
    HeadlessPlatform platform;
    fs::path file(std::string_view name) const { return platform.folder() / name; }
    // Reads the disk and not the service, so it shows the stored bytes even while a run holds a
    // newer record in memory.
    std::vector<std::uint8_t> bytesOf(std::string_view name) const { return testing::readBytes(file(name)); }
};

// [SECTION] New game

TEST_F(SaveSystemTest, AFreshInstallLoadsTheNewGameRecordsAndWritesThem) {
    // Loading is what creates the file. The byte and folder checks at the end of this test need
    // all seven loads to have run first.
    const PlayerData p = SaveSystem::LoadPlayer();
    EXPECT_EQ(p.gold, 10000);
    EXPECT_EQ(p.energy, 20);
    EXPECT_EQ(p.maxSlot, 48);
    EXPECT_EQ(p.grade, "E");
    EXPECT_EQ(p.answerTRUE, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(p.answerFALSE, (std::vector<int>{0, 0, 0, 0}));

    const GuardianData g = SaveSystem::LoadGuardianPlayer();
    EXPECT_EQ(g.totalGuardian, 1);
    ASSERT_EQ(g.guardiansOwn.size(), 1u);
    EXPECT_EQ(g.guardiansOwn[0], GuardianOwn(0, 42, true, 0, 31, 0, 0, 0, 0));

    const StageLevelData s = SaveSystem::LoadStageProgress();
    // Stage 1 alone starts open at level 1; the other nine start at 0.
    EXPECT_EQ(s.stageLevel1, 1);
    for (int level : {s.stageLevel2, s.stageLevel3, s.stageLevel4, s.stageLevel5, s.stageLevel6, s.stageLevel7,
                      s.stageLevelIsland, s.stageLevelPortal, s.stageLevelStadium})
        EXPECT_EQ(level, 0);
    for (const std::string* d : {&s.stageDifficulties1, &s.stageDifficulties2, &s.stageDifficulties3,
                                 &s.stageDifficulties4, &s.stageDifficulties5, &s.stageDifficulties6,
                                 &s.stageDifficulties7, &s.stageDifficultiesIsland, &s.stageDifficultiesPortal,
                                 &s.stageDifficultiesStadium})
        EXPECT_EQ(*d, "Easy");

    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(SaveSystem::LoadFragment(), FragmentData({FragmentOwn(0, 16, 1, 0)}));
    EXPECT_EQ(SaveSystem::LoadGuardianRecord(), GuardianRecordData({GuardianRecord(42, 1, false)}));
    const AbilityData a = SaveSystem::LoadAbilityGuardian();
    // The count is pinned as a number because the next check compares the file with the same
    // catalogue it was made from, and would not notice a row lost from both.
    EXPECT_EQ(a.ability.size(), 105u);
    EXPECT_EQ(a.ability, abilityCatalogue());

    // Each file now holds exactly its new-game stream, the platform's own bytes.
    for (const char* name : {"player.ksv", "game.ksv", "stage.ksv", "guardian.ksv", "fragment.ksv", "encyclopedia.ksv"})
        EXPECT_EQ(bytesOf(name), fixture(std::string("new-game/") + name)) << name;
    // The expected bytes come from the codec itself here, so this ties the file to the current
    // catalogue, not to a stored copy of the layout.
    EXPECT_EQ(bytesOf("ability.ksv"), SaveCodec::encode(AbilityData(abilityCatalogue())));
    // Exactly seven names: this also shows that no temporary file stays behind after a write.
    EXPECT_EQ(folderNames(platform.folder()),
              (std::vector<std::string>{"ability.ksv", "encyclopedia.ksv", "fragment.ksv", "game.ksv",
                                        "guardian.ksv", "player.ksv", "stage.ksv"}));
    // A missing file is the normal first start, not damage, so nothing is logged.
    EXPECT_TRUE(platform.logLines().empty());
}

TEST_F(SaveSystemTest, EachFileStartsOnItsOwn) {
    SaveSystem::LoadGameProgress();
    EXPECT_EQ(folderNames(platform.folder()), (std::vector<std::string>{"game.ksv"}));
    // A value other than the new-game 0, so that the 0 read after the removal can only come from a
    // reset.
    SaveSystem::SaveGameProgress(7, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    fs::remove(file("game.ksv"));
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 0) << "a removed file resets that file alone";
}

// [SECTION] Loads and saves

TEST_F(SaveSystemTest, SavedRecordsLoadBackEqual) {
    // Each number differs from the others, so two fields swapped on the way to the file or back
    // change the result.
    SaveSystem::SavePlayer(37, 12, "B", {101, 202, 303, 404}, {5, 6, 7, 8}, 19, 123456, 789, 13, 60);
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(37, 12, "B", {101, 202, 303, 404}, {5, 6, 7, 8}, 19, 123456, 789, 13, 60));
    // The round trip above would still pass if writer and reader swapped the same two fields; the
    // stored bytes would not.
    EXPECT_EQ(bytesOf("player.ksv"), fixture("populated/player.ksv"));

    SaveSystem::SaveGameProgress(14, 3, 22, 23, 24, 25, 26, 27, 28, 29);
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(14, 3, 22, 23, 24, 25, 26, 27, 28, 29));

    // After the end flag come ten pairs of level and difficulty: stages 1 to 7, island, portal,
    // stadium. Here stage 7 is (1, "Hard"), the island (7, "Normal"), the portal (0, "Easy") and
    // the stadium (1, "Hard"), which the checks below pick out.
    SaveSystem::SaveStageProgress(true, 8, "Hard", 6, "Normal", 5, "Normal", 4, "Easy", 3, "Easy", 2, "Easy", 1,
                                  "Hard", 7, "Normal", 0, "Easy", 1, "Hard");
    EXPECT_EQ(bytesOf("stage.ksv"), fixture("populated/stage.ksv"));
    const StageLevelData s = SaveSystem::LoadStageProgress();
    EXPECT_TRUE(s.isEnd);
    EXPECT_EQ(s.stageDifficultiesIsland, "Normal");
    EXPECT_EQ(s.stageLevelStadium, 1);

    const std::vector<FragmentOwn> fragments = {FragmentOwn(0, 16, 1, 0), FragmentOwn(1, 99, 27, 4)};
    SaveSystem::SaveFragment(fragments);
    EXPECT_EQ(SaveSystem::LoadFragment().fragmentOwn, fragments);
    const std::vector<GuardianRecord> records = {GuardianRecord(42, 1, true), GuardianRecord(117, 3, false)};
    SaveSystem::SaveGuardianRecord(records);
    EXPECT_EQ(SaveSystem::LoadGuardianRecord().guardianRecord, records);
    EXPECT_EQ(bytesOf("encyclopedia.ksv"), fixture("populated/encyclopedia.ksv"));
}

// A record saved whole is the file its fields give in the positional form: the same
// bytes, so neither form can put a field in another's place.
TEST_F(SaveSystemTest, ARecordSavedWholeIsTheFileItsFieldsGive) {
    SaveSystem::SavePlayer(PlayerData(37, 12, "B", {101, 202, 303, 404}, {5, 6, 7, 8}, 19, 123456, 789, 13, 60));
    EXPECT_EQ(bytesOf("player.ksv"), fixture("populated/player.ksv"));

    SaveSystem::SaveStageProgress(StageLevelData(true, 8, "Hard", 6, "Normal", 5, "Normal", 4, "Easy", 3, "Easy", 2,
                                                 "Easy", 1, "Hard", 7, "Normal", 0, "Easy", 1, "Hard"));
    EXPECT_EQ(bytesOf("stage.ksv"), fixture("populated/stage.ksv"));

    const GameData game(14, 3, 22, 23, 24, 25, 26, 27, 28, 29);
    SaveSystem::SaveGameProgress(game);
    // Copied before the positional save replaces the file; read afterwards, it would compare that
    // file with itself.
    const std::vector<std::uint8_t> whole = bytesOf("game.ksv");
    SaveSystem::SaveGameProgress(14, 3, 22, 23, 24, 25, 26, 27, 28, 29);
    EXPECT_EQ(bytesOf("game.ksv"), whole);
    EXPECT_EQ(SaveSystem::LoadGameProgress(), game);
}

TEST_F(SaveSystemTest, AnEmptyListStaysEmpty) {
    // An empty list is a valid state that must not be taken for a missing file, or a player
    // without guardians would get the starter back.
    SaveSystem::SaveGuardian(0, {});
    EXPECT_EQ(bytesOf("guardian.ksv"), fixture("edge/guardian-empty.ksv"));
    const GuardianData g = SaveSystem::LoadGuardianPlayer();
    EXPECT_TRUE(g.guardiansOwn.empty());
    EXPECT_EQ(g.totalGuardian, 0);
    EXPECT_TRUE(SaveSystem::LoadGuardianPlayer().guardiansOwn.empty()) << "the file exists: no new-game entry";
    SaveSystem::SaveFragment({});
    EXPECT_TRUE(SaveSystem::LoadFragment().fragmentOwn.empty());
}

// The count is not worked out from the list: 5 is stored and read back beside a single entry.
// Whoever saves must pass a count that fits the list.
TEST_F(SaveSystemTest, TheGuardianCountIsStoredAsGiven) {
    SaveSystem::SaveGuardian(5, {GuardianOwn(0, 1, false, 0, 0, 0, 0, 0, 0)});
    const GuardianData g = SaveSystem::LoadGuardianPlayer();
    EXPECT_EQ(g.totalGuardian, 5);
    EXPECT_EQ(g.guardiansOwn.size(), 1u);
}

TEST_F(SaveSystemTest, NothingIsKeptInMemory) {
    PlayerData mine = SaveSystem::LoadPlayer();
    // Changes the caller's copy only; without a save it must not show up in the next load.
    mine.gold = 1;
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 10000) << "a loaded record is the caller's own";
    // A file changed behind the service's back is what the next load sees.
    writeFile(file("player.ksv"), fixture("populated/player.ksv"));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 123456);
}

TEST_F(SaveSystemTest, FirstSaveCheckWritesOnlyWhenThereIsNoPlayerFile) {
    // There is no player file yet, so this call writes its arguments as the record.
    SaveSystem::checkingFirstSaveFile(1, 2, "D", {1, 1, 1, 1}, {2, 2, 2, 2}, 3, 500, 6, 7, 24);
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(1, 2, "D", {1, 1, 1, 1}, {2, 2, 2, 2}, 3, 500, 6, 7, 24));
    const std::vector<std::uint8_t> before = bytesOf("player.ksv");
    // These arguments differ from the stored ones, so a second write would turn the 500 gold into
    // 10000 and change the bytes.
    SaveSystem::checkingFirstSaveFile(0, 0, "E", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 10000, 0, 20, 48);
    EXPECT_EQ(bytesOf("player.ksv"), before);
}

TEST_F(SaveSystemTest, TheAbilityFileIsWrittenOnceAndReadAsStored) {
    // This first load writes the full catalogue. The replacement below must come after it, to show
    // that a file already there is left alone.
    EXPECT_EQ(SaveSystem::LoadAbilityGuardian().ability[11].name, "Zero Answer Small");
    EXPECT_TRUE(fs::exists(file("ability.ksv")));
    // A file with other rows is never overwritten: lookups read what it holds.
    writeFile(file("ability.ksv"), fixture("populated/ability.ksv"));
    const AbilityData a = SaveSystem::LoadAbilityGuardian();
    // Seven rows, not 105: the stored rows are neither topped up nor merged with the catalogue.
    // The check is fatal because the next line indexes the list.
    ASSERT_EQ(a.ability.size(), 7u);
    EXPECT_EQ(a.ability[2], Ability(31, "B", "Time Up Medium", "+30 base Time", "status"));
    EXPECT_EQ(bytesOf("ability.ksv"), fixture("populated/ability.ksv"));
}

TEST_F(SaveSystemTest, APlatformWrittenFolderLoadsAsIs) {
    for (const char* name : {"player.ksv", "game.ksv", "stage.ksv", "guardian.ksv", "fragment.ksv", "encyclopedia.ksv"})
        writeFile(file(name), fixture(std::string("populated/") + name));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 123456);
    EXPECT_EQ(SaveSystem::LoadGameProgress().item9, 29);
    EXPECT_EQ(SaveSystem::LoadStageProgress().stageDifficulties7, "Hard");
    // The checks on lists read the second entry, so a loader that stops after the first would not
    // pass.
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn[1].curExp, 98765);
    EXPECT_EQ(SaveSystem::LoadFragment().fragmentOwn[1].count, 27);
    EXPECT_EQ(SaveSystem::LoadGuardianRecord().guardianRecord[1].total, 3);
    // No line in the log means that no load took one of these files for damaged.
    EXPECT_TRUE(platform.logLines().empty());
}

// [SECTION] Damaged files

struct Damage {
    // Labels the case in a failure message; it plays no part in the comparison.
    const char* what;
    std::vector<std::uint8_t> bytes;
    // The exact text expected between the brackets of the log line. For a stream that cannot be
    // decoded it includes the byte position.
    const char* reason;
};

// Each case goes through the whole recovery: the new-game record is returned, one line is logged,
// the old bytes survive under a dated name and a fresh file takes the save's place.
TEST_F(SaveSystemTest, ADamagedFileIsMovedAsideAndTheNewGameRecordWritten) {
    std::vector<std::uint8_t> cut = fixture("populated/player.ksv");
    // Keeps the first 200 bytes. The expected message names byte 197, so the position reported is
    // not simply the length of the file.
    cut.resize(200);
    // The last two cases are streams that decode without error but hold the wrong root, so
    // decoding alone is not enough for a file to be accepted.
    const Damage cases[] = {
        {"empty", {}, "empty file"},
        {"cut short", cut, "not an NRBF stream: stream cut short (at byte 197)"},
        {"not NRBF", {'h', 'e', 'l', 'l', 'o'}, "not an NRBF stream: no serialisation header (at byte 1)"},
        {"another class", fixture("populated/game.ksv"), "root is a GameData, not a PlayerData"},
        {"a text", fixture("edge/other-root-string.ksv"), "root is a text, not a PlayerData"},
    };
    int second = 0;
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        // One second later for each case, from 10:00:00 to 10:00:04. With the same second the
        // second copy would get a "-2" ending and the expected name would not match.
        platform.clock().set(Clock::fromCivil(2026, 12, 26, 10, 0, second++));
        writeFile(file("player.ksv"), d.bytes);
        // Can be worked out before the load because the test clock stays where it was set.
        const std::string aside = "player.ksv.damaged-" + Clock::toText(Clock::now());
        const std::size_t lines = platform.logLines().size();

        EXPECT_EQ(SaveSystem::LoadPlayer(), SaveSystem::newGamePlayer());

        // Fatal, because the next check reads the last line of the log.
        ASSERT_EQ(platform.logLines().size(), lines + 1);
        EXPECT_EQ(platform.logLines().back(),
                  "SAVE: [player.ksv] damaged (" + std::string(d.reason) + "), moved aside as " + aside);
        EXPECT_EQ(bytesOf(aside), d.bytes) << "the old file is kept whole";
        EXPECT_EQ(bytesOf("player.ksv"), fixture("new-game/player.ksv"));
        // The second load must find the fresh file in order; the unchanged line count below shows
        // that recovery ran once.
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 10000);
        EXPECT_EQ(platform.logLines().size(), lines + 1);
    }
}

TEST_F(SaveSystemTest, EveryFileRecoversTheSameWay) {
    const std::vector<std::uint8_t> junk = {0x00, 0x01};
    for (const char* name : {"player.ksv", "game.ksv", "stage.ksv", "guardian.ksv", "fragment.ksv", "encyclopedia.ksv",
                             "ability.ksv"})
        writeFile(file(name), junk);
    EXPECT_EQ(SaveSystem::LoadGameProgress(), SaveSystem::newGameProgress());
    EXPECT_EQ(SaveSystem::LoadStageProgress(), SaveSystem::newGameStage());
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer(), SaveSystem::newGameGuardian());
    EXPECT_EQ(SaveSystem::LoadFragment(), SaveSystem::newGameFragment());
    EXPECT_EQ(SaveSystem::LoadGuardianRecord(), SaveSystem::newGameRecord());
    EXPECT_EQ(SaveSystem::LoadAbilityGuardian().ability, abilityCatalogue());
    EXPECT_EQ(SaveSystem::LoadPlayer(), SaveSystem::newGamePlayer());
    // One line for each of the seven files.
    EXPECT_EQ(platform.logLines().size(), 7u);
    // Seven fresh files and seven copies set aside make 14 entries.
    EXPECT_EQ(folderNames(platform.folder()).size(), 14u);
    EXPECT_EQ(bytesOf("ability.ksv"), SaveCodec::encode(AbilityData(abilityCatalogue())));
}

TEST_F(SaveSystemTest, ADamagedCopyIsNeverOverwritten) {
    // Contents of one byte, 1 and then 2, tell the two copies apart.
    writeFile(file("game.ksv"), {1});
    SaveSystem::LoadGameProgress();
    // The load before this has already put a new-game file in place, so this damages the same name
    // a second time.
    writeFile(file("game.ksv"), {2});
    SaveSystem::LoadGameProgress();  // the same second
    // Rests on the test platform's clock starting at this time, since this test never sets it.
    const std::string aside = "game.ksv.damaged-2026-12-26T10:00:00";
    EXPECT_EQ(bytesOf(aside), std::vector<std::uint8_t>{1});
    EXPECT_EQ(bytesOf(aside + "-2"), std::vector<std::uint8_t>{2});
    EXPECT_TRUE(platform.logged("moved aside as " + aside + "-2"));
}

TEST_F(SaveSystemTest, AFolderPipeOrDanglingLinkUnderASaveNameIsSetAsideLikeDamage) {
    struct Case {
        // Serves twice: as the label of the case and as the exact reason expected in the log line.
        const char* what;
        // Puts something other than a regular file at the path, which must be free when it is
        // called.
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a folder, not a file", [](const fs::path& p) { fs::create_directory(p); }},
        {"a pipe, not a file", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone.ksv", p); }},
    };
    int second = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.clock().set(Clock::fromCivil(2026, 12, 26, 11, 0, second++));
        // In the first case there is nothing to remove, which is not an error.
        fs::remove(file("guardian.ksv"));  // the new-game file of the case before
        c.make(file("guardian.ksv"));
        // Looks at the entry itself without following a link; otherwise the dangling link would
        // count as not found. A pipe with no writer blocks an ordinary open for reading, so the
        // loader has to look at the kind before it opens anything.
        const fs::file_type kind = fs::symlink_status(file("guardian.ksv")).type();
        const std::string aside = "guardian.ksv.damaged-" + Clock::toText(Clock::now());
        const std::size_t lines = platform.logLines().size();

        EXPECT_EQ(SaveSystem::LoadGuardianPlayer(), SaveSystem::newGameGuardian());

        ASSERT_EQ(platform.logLines().size(), lines + 1);
        EXPECT_EQ(platform.logLines().back(),
                  "SAVE: [guardian.ksv] damaged (" + std::string(c.what) + "), moved aside as " + aside);
        EXPECT_EQ(fs::symlink_status(file(aside)).type(), kind) << "what stood there is kept";
        // Again without following links: a save written through the old link would leave a link
        // here and a file at its target.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file("guardian.ksv"))));
        EXPECT_EQ(SaveSystem::LoadGuardianPlayer(), SaveSystem::newGameGuardian());
        EXPECT_EQ(platform.logLines().size(), lines + 1);
    }
}

// [SECTION] A folder that refuses writes

// A folder that holds the player's saves but refuses writes (read-only media, wrong
// owner): the saves are read and played on, changes stay in memory, and both the log
// and the window say so. The write probe is refused by a folder under its name, so
// the test works for any user.
TEST(SaveSystemReadOnlyFolder, ReadsTheSavesThereAndKeepsChangesInMemory) {
    // Declared outside both blocks, since the folder has to outlive the two platforms that use it
    // in turn.
    fs::path folder;
    {
        HeadlessPlatform first;
        // Without this the saves would not be there for the second platform to find.
        first.keepFolder();
        folder = first.folder();
        SaveSystem::SavePlayer(3, 1, "D", {1, 0, 0, 0}, {0, 0, 0, 0}, 2, 1234, 56, 17, 48);
        SaveSystem::SaveGuardian(2, {GuardianOwn(0, 42, true, 5, 31, 0, 0, 0, 0), GuardianOwn(1, 7, false, 0, 0, 0, 0, 0, 1)});
        Settings::setString("nextN", "2026-12-27T09:00:00");
    }
    // Made only after the first platform is gone, as that one had to be able to write its saves.
    fs::create_directory(folder / ".write-test");
    const std::vector<std::uint8_t> playerOnDisk = testing::readBytes(folder / "player.ksv");
    {
        HeadlessPlatform::Options options;
        options.folder = folder;
        HeadlessPlatform platform(options);
        // The service can read from the folder while it holds all changes in memory; the two are
        // decided apart.
        EXPECT_TRUE(platform.platform().files().inMemoryOnly());
        EXPECT_TRUE(platform.logged("cannot be written"));
        EXPECT_TRUE(platform.logged("the saves in it are read"));
        EXPECT_FALSE(platform.platform().files().notice().empty()) << "the window says so too";

        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 1234) << "the player's record, not a new game";
        EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn.size(), 2u);
        EXPECT_EQ(Settings::getString("nextN"), "2026-12-27T09:00:00");

        SaveSystem::SavePlayer(3, 1, "D", {1, 0, 0, 0}, {0, 0, 0, 0}, 2, 50, 56, 17, 48);
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 50) << "this run plays on with its change";
        Settings::setString("nextN", "2026-12-28T09:00:00");
        // Asks for the changed setting to be written now, so the check of settings.json below
        // covers a real attempt.
        platform.platform().settings().flush();
    }
    // Checked after the platform is destroyed, so a write made on shutdown would show as well.
    EXPECT_EQ(testing::readBytes(folder / "player.ksv"), playerOnDisk) << "nothing reached the disk";
    EXPECT_NE(readText(folder / "settings.json").find("2026-12-27T09:00:00"), std::string::npos);
    // The folder was kept on purpose, so the test has to remove it.
    fs::remove_all(folder);
}

TEST_F(SaveSystemTest, AFolderThatRefusesASaveLogsOneLineAndTheRunGoesOn) {
    // Puts a good player file on disk first, so there is something the refused save could spoil.
    SaveSystem::LoadPlayer();
    // The temporary file of an atomic write cannot be made where a folder of its name stands.
    fs::create_directory(file("player.ksv.tmp"));
    // Blocks the guardian file too, for the missing-file case at the end. Other names in the
    // folder can still be written.
    fs::create_directory(file("guardian.ksv.tmp"));
    const std::size_t lines = platform.logLines().size();

    SaveSystem::SavePlayer(1, 0, "D", {1, 0, 0, 0}, {0, 0, 0, 0}, 1, 9000, 5, 19, 48);
    ASSERT_EQ(platform.logLines().size(), lines + 1);
    EXPECT_NE(platform.logLines().back().find("[player.ksv] could not be written"), std::string::npos)
        << platform.logLines().back();
    EXPECT_EQ(bytesOf("player.ksv"), fixture("new-game/player.ksv")) << "the file on disk stays whole";
    // Disk and run now differ: 10000 gold in the file, 9000 in what the service returns. A load
    // must prefer the stored change to the older file.
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 9000) << "this run still sees what it stored";

    // A missing file in such a folder: the new-game record, in memory.
    const GuardianData g = SaveSystem::LoadGuardianPlayer();
    EXPECT_EQ(g, SaveSystem::newGameGuardian());
    // The second line comes from the load: with no file present it tries to write the new-game
    // record and is refused.
    EXPECT_EQ(platform.logLines().size(), lines + 2);
    EXPECT_FALSE(fs::exists(file("guardian.ksv")));
}

TEST(SaveSystemMemoryOnly, WorksWithoutAFolder) {
    HeadlessPlatform::Options options;
    options.memoryOnly = true;
    HeadlessPlatform platform(options);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 10000);
    // Any value but the new-game 0 shows that a save without a folder is still remembered.
    SaveSystem::SaveGameProgress(3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 3);
}

TEST(SaveSystemRestart, ALaterRunReadsWhatAnEarlierOneSaved) {
    fs::path folder;
    {
        // Lives in its own block, so it is gone before the second platform starts on the same
        // folder.
        HeadlessPlatform first;
        first.keepFolder();
        folder = first.folder();
        SaveSystem::LoadPlayer();
        SaveSystem::SaveGuardian(2, {GuardianOwn(0, 42, true, 5, 31, 0, 0, 0, 0), GuardianOwn(1, 7, false, 0, 0, 0, 0, 0, 1)});
    }
    {
        HeadlessPlatform::Options options;
        options.folder = folder;
        HeadlessPlatform second(options);
        // This is the telling check: a new game would give one guardian, not two.
        EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn.size(), 2u);
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 10000);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace numeria
