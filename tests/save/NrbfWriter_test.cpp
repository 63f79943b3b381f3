// The writer's layout: record order, ids in first-met order, shared texts, ClassWithId
// for later entries, null runs, list capacities; and the golden bytes of the new-game
// ability file.
#include <gtest/gtest.h>

#include "NrbfTrace.h"
#include "SaveDump.h"
#include "data/AbilityCatalogue.h"
#include "save/SaveCodec.h"
#include "save/SaveSystem.h"
#include "save/nrbf/NrbfReader.h"
#include "save/nrbf/NrbfWriter.h"

namespace numeria {
namespace {

using Records = std::vector<std::string>;

// The ids in the lines are the ones stored in the bytes, not the renumbered ones, so the
// expectations below pin the writer's own choice of ids.
Records recordsOf(const std::vector<std::uint8_t>& bytes) { return testing::IdRenumbering::records(bytes); }

// The values vary with k, so entries that were dropped, repeated or put in another order compare
// unequal after a round trip.
GuardianData guardians(int n) {
    GuardianData g;
    for (int k = 0; k < n; ++k) g.guardiansOwn.emplace_back(k, k % 163, k == 0, k * 10, 31, 0, 0, k % 105, k);
    g.totalGuardian = n;
    return g;
}

// An empty list has capacity 0, the first entry makes it 4, and from there it doubles until the
// count fits: 105 goes 4, 8, 16, 32, 64, 128. The pairs 4/5 and 8/9 sit on either side of a
// doubling.
TEST(NrbfWriter, ListCapacityGrowsLikeThePlatformsList) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {105, 128}, {200, 256}, {513, 1024}};
    for (const auto& [count, capacity] : cases) EXPECT_EQ(SaveCodec::listCapacity(count), capacity) << count;
}

// Ids follow the order of first mention: root 1, library 2, list 3, its array 4, entries 5 to 7.
// The array's references come before the entries' own records. Three entries in a capacity of 4
// leave one "null". Int and bool members are stored inline and leave no line in the trace.
TEST(NrbfWriter, ThreeGuardiansAreOneClassRecordAndTwoClassWithId) {
    const std::vector<std::uint8_t> bytes = SaveCodec::encode(guardians(3));
    EXPECT_EQ(recordsOf(bytes), (Records{"header 1", "library 2", "class 1 GuardianData", "reference 3",
                                          "system-class 3", "reference 4", "array 4 of 4", "reference 5",
                                          "reference 6", "reference 7", "null", "class 5 GuardianOwn",
                                          "class-with-id 6 of 5", "class-with-id 7 of 5", "end"}));
    const auto back = SaveCodec::decode<GuardianData>(bytes);
    ASSERT_TRUE(back.ok()) << back.reason;
    EXPECT_EQ(back.record, guardians(3));
}

// Seven lines come before the array's first slot, so with n entries the line for the unused slots
// is at index 7 + n.
TEST(NrbfWriter, TrailingNullsAreOneRecordPerRun) {
    // 5 entries: capacity 8, three nulls; 1 entry: capacity 4, three nulls; 0: no slot.
    EXPECT_EQ(recordsOf(SaveCodec::encode(guardians(5)))[12], "nulls 3");
    EXPECT_EQ(recordsOf(SaveCodec::encode(guardians(1)))[8], "nulls 3");
    const Records none = recordsOf(SaveCodec::encode(guardians(0)));
    EXPECT_EQ(none, (Records{"header 1", "library 2", "class 1 GuardianData", "reference 3", "system-class 3",
                             "reference 4", "array 4 of 0", "end"}));
    // 513 entries: capacity 1024, a run of 511 nulls.
    const Records many = recordsOf(SaveCodec::encode(guardians(513)));
    // 511 does not fit the one-byte count of a "nulls" record, so the form with a four-byte count
    // is used.
    EXPECT_EQ(many[7 + 513], "null-run 511");
    EXPECT_EQ(many[7 + 514], "class 5 GuardianOwn");
    // The first entry is the full class record with id 5; the 512 after it take ids 6 to 517, one
    // line each.
    EXPECT_EQ(many[7 + 514 + 512], "class-with-id 517 of 5") << "entries got ids 5.. as the array met them";
}

// The array gets a length but no elements, so its slots are one run of nulls. The lengths sit at
// the limits of the three forms: 1 is a bare null, 2 to 255 fit a one-byte count, and 256 is the
// first to need four bytes.
TEST(NrbfWriter, NullRunsInAnyArray) {
    for (const int length : {1, 2, 255, 256, 100000}) {
        nrbf::Document doc;
        const std::int32_t library = doc.addLibrary("Lib");
        doc.rootId = doc.addArray(nrbf::MemberType::classOf("Thing", library), length, {});
        const Records r = recordsOf(nrbf::encode(doc));
        // Header, library, array, one record for the whole run, end.
        ASSERT_EQ(r.size(), 5u) << length;
        // The library is 2 although it was added to the document before the array, because the
        // header names the root first.
        EXPECT_EQ(r[1], "library 2");
        EXPECT_EQ(r[3], length == 1 ? "null" : length < 256 ? "nulls " + std::to_string(length)
                                                             : "null-run " + std::to_string(length));
    }
}

// Ten text members between three opening lines and the end make 14 lines; the first "Easy" is
// written out and the other nine refer to it.
TEST(NrbfWriter, RepeatedTextsAreReferencesToTheFirst) {
    const std::vector<std::uint8_t> stage = SaveCodec::encode(SaveSystem::newGameStage());
    const Records r = recordsOf(stage);
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[3], "text 3 Easy");
    for (int k = 4; k < 13; ++k) EXPECT_EQ(r[k], "reference 3");

    // Stages 3 and 5 keep "Easy". Stage 4 repeats the "Hard" of id 3 and stage 5 the "Easy" of id
    // 5. A reference takes no id of its own, so new texts count on without gaps.
    StageLevelData mixed = SaveSystem::newGameStage();
    mixed.stageDifficulties1 = "Hard";
    mixed.stageDifficulties2 = "Normal";
    mixed.stageDifficulties4 = "Hard";
    const Records m = recordsOf(SaveCodec::encode(mixed));
    EXPECT_EQ((Records(m.begin() + 3, m.begin() + 8)),
              (Records{"text 3 Hard", "text 4 Normal", "text 5 Easy", "reference 3", "reference 5"}));
}

// The text is written inside the root's record, but the arrays appear there only as references;
// their bodies follow once the root is complete.
TEST(NrbfWriter, PlayerArraysFollowTheRootInOrder) {
    const Records r = recordsOf(SaveCodec::encode(SaveSystem::newGamePlayer()));
    EXPECT_EQ(r, (Records{"header 1", "library 2", "class 1 PlayerData", "text 3 E", "reference 4", "reference 5",
                          "primitive-array 4 of 4", "primitive-array 5 of 4", "end"}));
}

TEST(NrbfWriter, AbilityEntriesShareLayoutAndTexts) {
    const std::vector<std::uint8_t> bytes = SaveCodec::encode(AbilityData(abilityCatalogue()));
    const Records r = recordsOf(bytes);
    int classes = 0, withId = 0, texts = 0, references = 0;
    // rfind(prefix, 0) == 0 tests for a prefix. The space in "class " matters: it keeps
    // "class-with-id" lines out of the first count.
    for (const std::string& line : r) {
        classes += line.rfind("class ", 0) == 0;
        withId += line.rfind("class-with-id", 0) == 0;
        texts += line.rfind("text ", 0) == 0;
        references += line.rfind("reference ", 0) == 0;
    }
    EXPECT_EQ(classes, 2);   // AbilityData and the first Ability
    EXPECT_EQ(withId, 104);  // every later Ability
    EXPECT_EQ(texts, 217);   // every distinct text once
    // Root to list, list to array, array to 105 entries, and the repeated texts: 420 text members
    // less 217 written out leave 203, so 310 in total.
    EXPECT_EQ(references, 1 + 1 + 105 + (105 * 4 - 217));
}

TEST(NrbfWriter, GoldenNewGameAbilityFile) {
    // The bytes our writer gives the built-in catalogue; the platform's own file for the
    // same rows differs only in its ids (see the fixtures test).
    const std::vector<std::uint8_t> golden =
        testing::readBytes(std::filesystem::path(NUMERIA_TEST_DATA_DIR) / "nrbf" / "new-game-ability.ksv");
    // readBytes gives an empty vector for a file it cannot open, so this stops the test before the
    // comparison.
    ASSERT_EQ(golden.size(), 11014u);
    EXPECT_EQ(SaveCodec::encode(AbilityData(abilityCatalogue())), golden);
}

TEST(NrbfWriter, GoldenNewGameGameFile) {
    // The smallest new-game file spelt out, so that a change of layout shows here first.
    std::vector<std::uint8_t> golden = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x0c, 0x02, 0x00, 0x00, 0x00, 0x46};
    // The last byte above is the length prefix of this name: 0x46 means it must be 70 bytes long.
    for (char c : SaveCodec::kLibraryName) golden.push_back(static_cast<std::uint8_t>(c));
    for (std::uint8_t b : {0x05, 0x01, 0x00, 0x00, 0x00, 0x08}) golden.push_back(b);
    for (char c : std::string("GameData")) golden.push_back(static_cast<std::uint8_t>(c));
    // The member count, 10; the name list and the three fill loops below must agree with it.
    for (std::uint8_t b : {0x0a, 0x00, 0x00, 0x00}) golden.push_back(b);
    for (const char* m : {"progress", "item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8", "item9"}) {
        golden.push_back(static_cast<std::uint8_t>(std::string(m).size()));
        for (const char* c = m; *c; ++c) golden.push_back(static_cast<std::uint8_t>(*c));
    }
    // The layout lists the member types first, then the primitive types, then the library id, and
    // only then the values.
    for (int k = 0; k < 10; ++k) golden.push_back(0x00);  // Primitive
    for (int k = 0; k < 10; ++k) golden.push_back(0x08);  // Int32
    for (std::uint8_t b : {0x02, 0x00, 0x00, 0x00}) golden.push_back(b);
    // Ten Int32 values of zero, four bytes each.
    for (int k = 0; k < 40; ++k) golden.push_back(0x00);
    golden.push_back(0x0b);
    EXPECT_EQ(SaveCodec::encode(SaveSystem::newGameProgress()), golden);
}

// The first encoding is not compared with the fixture's bytes, since ids and layout may differ
// there; only the second must repeat the first.
TEST(NrbfWriter, ReEncodingADecodedStreamIsStable) {
    // Whatever layout a stream came in, our writer's form of it reads back to the same
    // values and encodes to the same bytes again.
    namespace fs = std::filesystem;
    for (const auto& e : fs::recursive_directory_iterator(testing::fixtureDir())) {
        if (e.path().extension() != ".ksv") continue;
        const auto first = nrbf::decode(testing::readBytes(e.path()));
        ASSERT_TRUE(first.ok) << e.path();
        const std::vector<std::uint8_t> once = nrbf::encode(first.document);
        const auto second = nrbf::decode(once);
        ASSERT_TRUE(second.ok) << e.path() << ": " << second.error;
        EXPECT_EQ(nrbf::encode(second.document), once) << e.path();
    }
}

// 200 entries take a capacity of 256, so the null run of 56 is read back as well.
TEST(NrbfWriter, LargeListsRoundTrip) {
    const GuardianData g = guardians(200);
    const auto back = SaveCodec::decode<GuardianData>(SaveCodec::encode(g));
    ASSERT_TRUE(back.ok()) << back.reason;
    EXPECT_EQ(back.record, g);

    FragmentData f;
    GuardianRecordData e;
    for (int k = 0; k < 40; ++k) {
        f.fragmentOwn.emplace_back(k, 162 - k, k * 3, k % 2);
        e.guardianRecord.emplace_back(k, k + 1, k % 3 == 0);
    }
    EXPECT_EQ(SaveCodec::decode<FragmentData>(SaveCodec::encode(f)).record, f);
    EXPECT_EQ(SaveCodec::decode<GuardianRecordData>(SaveCodec::encode(e)).record, e);

    // Edge values: a quote, a backslash, a non-ASCII letter and a newline in the text, an empty
    // array beside one of five, and both ends of the int range.
    PlayerData p(1, -2, "S\"\\é\n", {1, 2, 3, 4, 5}, {}, 7, INT32_MIN, INT32_MAX, -3, 0);
    EXPECT_EQ(SaveCodec::decode<PlayerData>(SaveCodec::encode(p)).record, p);
}

}  // namespace
}  // namespace numeria
