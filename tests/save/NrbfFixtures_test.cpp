// The save files written by the platform's own serialiser (the shared fixtures) read to
// exactly the values of their dumps, and what the game's writer makes of them reads
// back equal. The new-game files of the game's writer are those fixtures byte for byte
// (the ability file up to its object ids).
#include <gtest/gtest.h>

#include <algorithm>

#include "NrbfTrace.h"
#include "SaveDump.h"
#include "save/SaveCodec.h"
#include "data/AbilityCatalogue.h"
#include "save/SaveSystem.h"
#include "save/nrbf/NrbfReader.h"
#include "save/nrbf/NrbfWriter.h"

namespace numeria {
namespace {

using testing::DumpField;
namespace fs = std::filesystem;

std::vector<fs::path> fixtureFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(testing::fixtureDir()))
        if (e.is_regular_file() && e.path().extension() == ".ksv") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string label(const fs::path& p) { return p.parent_path().filename().string() + "/" + p.filename().string(); }

void expectFields(const std::vector<DumpField>& expected, const std::vector<DumpField>& actual, const std::string& what) {
    const std::size_t n = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(testing::describe(expected[i]), testing::describe(actual[i])) << what << ", field " << i;
    EXPECT_EQ(expected.size(), actual.size()) << what << ": number of fields";
}

// Decodes `bytes` as R, checks it against the dump, re-encodes it and checks that the
// writer's bytes read back to the same record. Returns the writer's bytes.
template <class R>
std::vector<std::uint8_t> checkRecord(const std::vector<std::uint8_t>& bytes, const std::vector<DumpField>& dump,
                                      const std::string& what) {
    const auto decoded = SaveCodec::decode<R>(bytes);
    EXPECT_TRUE(decoded.ok()) << what << ": " << decoded.reason;
    if (!decoded.ok()) return {};
    expectFields(dump, testing::dumpOf(decoded.record), what);

    std::vector<std::uint8_t> ours = SaveCodec::encode(decoded.record);
    const auto again = SaveCodec::decode<R>(ours);
    EXPECT_TRUE(again.ok()) << what << " re-encoded: " << again.reason;
    EXPECT_TRUE(again.record == decoded.record) << what << " re-encoded reads back different values";
    expectFields(dump, testing::dumpOf(again.record), what + " re-encoded");
    return ours;
}

std::vector<std::uint8_t> checkFixture(const fs::path& ksv) {
    const std::string what = label(ksv);
    const std::vector<std::uint8_t> bytes = testing::readBytes(ksv);
    EXPECT_FALSE(bytes.empty()) << what;
    std::string other;
    const std::vector<DumpField> dump = testing::parseDump(fs::path(ksv.string() + ".dump"), &other);
    EXPECT_TRUE(nrbf::decode(bytes).ok) << what << ": " << nrbf::decode(bytes).error;
    if (!other.empty()) {
        // Not a save record: every load's decode says so rather than failing.
        EXPECT_EQ(SaveCodec::decode<PlayerData>(bytes).status, SaveCodec::Status::OtherRoot) << what;
        EXPECT_EQ(SaveCodec::decode<GuardianData>(bytes).status, SaveCodec::Status::OtherRoot) << what;
        EXPECT_EQ(SaveCodec::decode<StageLevelData>(bytes).status, SaveCodec::Status::OtherRoot) << what;
        return {};
    }
    EXPECT_FALSE(dump.empty()) << what << ": empty dump";
    if (dump.empty()) return {};
    const std::string root = dump.front().path.substr(0, dump.front().path.find('.'));
    if (root == "PlayerData") return checkRecord<PlayerData>(bytes, dump, what);
    if (root == "GameData") return checkRecord<GameData>(bytes, dump, what);
    if (root == "StageLevelData") return checkRecord<StageLevelData>(bytes, dump, what);
    if (root == "GuardianData") return checkRecord<GuardianData>(bytes, dump, what);
    if (root == "FragmentData") return checkRecord<FragmentData>(bytes, dump, what);
    if (root == "GuardianRecordData") return checkRecord<GuardianRecordData>(bytes, dump, what);
    if (root == "AbilityData") return checkRecord<AbilityData>(bytes, dump, what);
    ADD_FAILURE() << what << ": unknown root " << root;
    return {};
}

TEST(NrbfFixtures, EveryPlatformFileReadsToItsDumpAndBackThroughOurWriter) {
    const std::vector<fs::path> files = fixtureFiles();
    ASSERT_GE(files.size(), 18u) << "fixtures not found under " << testing::fixtureDir();
    for (const fs::path& f : files) {
        SCOPED_TRACE(label(f));
        checkFixture(f);
    }
}

TEST(NrbfFixtures, NewGameFilesAreThePlatformFilesByteForByte) {
    const fs::path dir = testing::fixtureDir() / "new-game";
    const std::pair<const char*, std::vector<std::uint8_t>> files[] = {
        {"player.ksv", SaveCodec::encode(SaveSystem::newGamePlayer())},
        {"game.ksv", SaveCodec::encode(SaveSystem::newGameProgress())},
        {"stage.ksv", SaveCodec::encode(SaveSystem::newGameStage())},
        {"guardian.ksv", SaveCodec::encode(SaveSystem::newGameGuardian())},
        {"fragment.ksv", SaveCodec::encode(SaveSystem::newGameFragment())},
        {"encyclopedia.ksv", SaveCodec::encode(SaveSystem::newGameRecord())},
    };
    for (const auto& [name, ours] : files) EXPECT_EQ(ours, testing::readBytes(dir / name)) << name;
}

TEST(NrbfFixtures, NewGameAbilityFileDiffersFromThePlatformsOnlyInObjectIds) {
    const std::vector<std::uint8_t> platform = testing::readBytes(testing::fixtureDir() / "new-game" / "ability.ksv");
    const std::vector<std::uint8_t> ours = SaveCodec::encode(AbilityData(abilityCatalogue()));
    ASSERT_EQ(ours.size(), platform.size());
    const auto platformRenumbered = testing::IdRenumbering::of(platform);
    const auto oursRenumbered = testing::IdRenumbering::of(ours);
    ASSERT_TRUE(platformRenumbered.has_value());
    ASSERT_TRUE(oursRenumbered.has_value());
    EXPECT_EQ(*oursRenumbered, ours) << "our ids count up in order of appearance";
    EXPECT_EQ(*platformRenumbered, ours);
    EXPECT_NE(platform, ours) << "the platform's serialiser leaves gaps in its ids";
}

// The populated files were written from records chosen so that a shifted field shows;
// where the platform filled its list one entry at a time, our writer's bytes for the
// same record are the platform's (up to ids in the ability file). The fragment file's
// list was built at capacity 2, which our writer does not copy.
TEST(NrbfFixtures, PopulatedFilesReEncodeToThePlatformsBytes) {
    const fs::path dir = testing::fixtureDir() / "populated";
    auto roundTrip = [&](const char* name, auto record) {
        using R = decltype(record);
        const std::vector<std::uint8_t> platform = testing::readBytes(dir / name);
        const auto decoded = SaveCodec::decode<R>(platform);
        EXPECT_TRUE(decoded.ok()) << name;
        return std::make_pair(platform, SaveCodec::encode(decoded.record));
    };
    for (const auto& [platform, ours] : {roundTrip("player.ksv", PlayerData{}), roundTrip("game.ksv", GameData{}),
                                         roundTrip("stage.ksv", StageLevelData{}),
                                         roundTrip("guardian.ksv", GuardianData{}),
                                         roundTrip("encyclopedia.ksv", GuardianRecordData{})})
        EXPECT_EQ(ours, platform);
    const auto [platform, ours] = roundTrip("ability.ksv", AbilityData{});
    EXPECT_EQ(testing::IdRenumbering::of(platform), std::optional(ours));
    const auto [fragmentPlatform, fragmentOurs] = roundTrip("fragment.ksv", FragmentData{});
    EXPECT_EQ(fragmentOurs.size(), fragmentPlatform.size() + 2) << "one more null slot: capacity 4, not 2";
}

}  // namespace
}  // namespace numeria
