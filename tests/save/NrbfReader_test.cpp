// The NRBF reader on hand-made streams: every shape a well-formed stream may take is
// read, and every malformed one is refused with a reason, never a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveDump.h"
#include "save/SaveCodec.h"
#include "save/nrbf/NrbfReader.h"

namespace numeria {
namespace {

using nrbf::ObjectKind;

// Bytes of a stream, written record by record.
class Stream {
public:
    // Returns the stream, as the other writers do, so that a whole record can be written as one
    // chain. Nothing here checks that the records make sense together, which is what lets the
    // tests build broken streams.
    Stream& u8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // Lowest byte first: 300 becomes 2c 01 00 00. The cast to unsigned makes the shifts of a
    // negative value plain bit moves, so -1 becomes four ff bytes.
    Stream& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Writes the length in bytes, seven bits at a time from the lowest, with the top bit set while
    // more follow: 300 becomes ac 02. The loop tests at its end so that an empty text still writes
    // its one zero byte.
    Stream& text(const std::string& s) {
        std::size_t n = s.size();
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            u8(b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The stream header: root object id, header id -1, then version 1.0. Unless a test passes
    // another root, the object with id 1 is the one decoded as the record.
    Stream& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    // The class writers below name library 2, so a stream that uses them declares library(2)
    // first.
    Stream& library(std::int32_t id, const std::string& name = std::string(SaveCodec::kLibraryName)) {
        return u8(12).i32(id).text(name);
    }
    // A text as an object with its own id, so that ref() can point to it from elsewhere.
    Stream& string(std::int32_t id, const std::string& s) { return u8(6).i32(id).text(s); }
    Stream& ref(std::int32_t id) { return u8(9).i32(id); }
    Stream& null() { return u8(10); }
    Stream& end() { return u8(11); }
    // ClassWithMembersAndTypes of GameData (ten Int32 members), values to follow.
    Stream& gameClass(std::int32_t id, std::int32_t library = 2) {
        // The layout comes in separate runs: the ten names, then ten kind bytes (0, primitive),
        // then ten type bytes (8, Int32), then the library. Interleaving kind and type per member
        // would be read wrongly.
        u8(5).i32(id).text("GameData").i32(10);
        for (const char* m : {"progress", "item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8", "item9"})
            text(m);
        for (int k = 0; k < 10; ++k) u8(0);
        for (int k = 0; k < 10; ++k) u8(8);
        return i32(library);
    }
    // ClassWithMembersAndTypes of GuardianOwn, values to follow.
    Stream& guardianOwnClass(std::int32_t id) {
        // Same order as gameClass, with nine members. The third, isEquip, is a Boolean (1) and the
        // others are Int32 (8).
        u8(5).i32(id).text("GuardianOwn").i32(9);
        for (const char* m : {"uniqueId", "id", "isEquip", "curExp", "abilityId1", "abilityId2", "abilityId3",
                              "abilityId4", "plusStat"})
            text(m);
        for (int k = 0; k < 9; ++k) u8(0);
        for (int k = 0; k < 9; ++k) u8(k == 2 ? 1 : 8);
        return i32(2);
    }
    // Values in the order of guardianOwnClass, with isEquip as a single byte. The six that follow
    // are 0 to 5, so curExp is 0, abilityId4 is 4 and plusStat is 5, and a field read one place
    // off shows.
    Stream& guardianOwnValues(int uniqueId, int species, bool equip) {
        i32(uniqueId).i32(species).u8(equip ? 1 : 0);
        for (int k = 0; k < 6; ++k) i32(k);
        return *this;
    }
    // The two members are of different kinds: totalGuardian is a primitive Int32 (0, then 8),
    // guardiansOwn a system class (3) whose extra information is the list's full name. The number
    // and the list, or a reference to it, must follow.
    Stream& guardianDataClass(std::int32_t id) {
        return u8(5).i32(id).text("GuardianData").i32(2).text("totalGuardian").text("guardiansOwn").u8(0).u8(3).u8(8)
            .text(SaveCodec::listClassName("GuardianOwn")).i32(2);
    }
    // The list is a system class (record 4), so no library id closes its layout. The 2 after
    // "GuardianOwn[]" belongs to the type of _items. The values to follow are the array, the size
    // and the version.
    Stream& listClass(std::int32_t id) {
        return u8(4).i32(id).text(SaveCodec::listClassName("GuardianOwn")).i32(3).text("_items").text("_size")
            .text("_version").u8(4).u8(0).u8(0).text("GuardianOwn[]").i32(2).u8(8).u8(8);
    }
    // A one-dimensional array of GuardianOwn. Exactly `length` slots must follow, filled by
    // references, inline objects or null records, where one null run can fill many slots.
    Stream& entryArray(std::int32_t id, std::int32_t length) {
        return u8(7).i32(id).u8(0).i32(1).i32(length).u8(4).text("GuardianOwn").i32(2);
    }

    std::vector<std::uint8_t> bytes;
};

// R names the record the caller expects as root; the stream itself may hold something else, which
// then shows in the status.
template <class R>
SaveCodec::Decoded<R> decodeAs(const Stream& s) {
    return SaveCodec::decode<R>(s.bytes);
}

// The path is relative to the fixture folder, for example "edge/guardian-empty.ksv".
std::vector<std::uint8_t> fixture(const char* path) { return testing::readBytes(testing::fixtureDir() / path); }

// [SECTION] Well-formed streams

TEST(NrbfReader, ReadsAFlatRecord) {
    Stream s;
    s.header().library(2).gameClass(1);
    // Ten different values, so that two fields swapped in reading would not compare equal.
    for (int k = 0; k < 10; ++k) s.i32(k * 11);
    s.end();
    const auto g = decodeAs<GameData>(s);
    ASSERT_TRUE(g.ok()) << g.reason;
    EXPECT_EQ(g.record, GameData(0, 11, 22, 33, 44, 55, 66, 77, 88, 99));
}

TEST(NrbfReader, ResolvesReferencesForwardAndBack) {
    // The root's list is a reference to a record written after it; its array comes
    // before the list itself; the second entry is written ahead of the first.
    Stream s;
    // The values of the root: totalGuardian 2, then a reference to list 3, which does not exist
    // yet at this point of the stream.
    s.header().library(2).guardianDataClass(1).i32(2).ref(3);
    s.entryArray(4, 4).ref(7).ref(5).u8(13).u8(2);  // entries 7 then 5, two nulls
    s.guardianOwnClass(5).guardianOwnValues(1, 43, false);
    // Size 2 and version 9 for an array of four slots: the two nulls behind the entries are spare
    // capacity and must not become guardians.
    s.listClass(3).ref(4).i32(2).i32(9);
    s.u8(1).i32(7).i32(5).guardianOwnValues(0, 42, true);  // ClassWithId sharing 5's layout
    s.end();
    const auto g = decodeAs<GuardianData>(s);
    ASSERT_TRUE(g.ok()) << g.reason;
    ASSERT_EQ(g.record.guardiansOwn.size(), 2u);
    // Species 42 comes first although its record was written last: the order is that of the
    // array's slots, not of the stream.
    EXPECT_EQ(g.record.guardiansOwn[0].id, 42);
    EXPECT_TRUE(g.record.guardiansOwn[0].isEquip);
    EXPECT_EQ(g.record.guardiansOwn[1].id, 43);
    EXPECT_EQ(g.record.guardiansOwn[1].abilityId4, 4);
    EXPECT_EQ(g.record.guardiansOwn[1].plusStat, 5);
}

TEST(NrbfReader, ReadsRecordsWrittenInlineAndLibrariesBeforeThem) {
    // The list, its array and its entries nested inside the members that use them, a
    // library record just before the entry that needs it, and a ClassWithId as root.
    Stream s;
    s.header(9).library(2).guardianOwnClass(5).guardianOwnValues(0, 1, false);
    s.u8(1).i32(9).i32(6).i32(2).ref(3);  // root: a ClassWithId of GuardianData's layout (6, below)
    s.guardianDataClass(6).i32(1).null();  // an earlier GuardianData with no list
    s.listClass(3).entryArray(4, 1).library(20, "Another, Version=1.0.0.0").u8(1).i32(8).i32(5);
    s.guardianOwnValues(0, 99, true).i32(1).i32(1);
    s.end();
    const auto g = decodeAs<GuardianData>(s);
    // A ClassWithId may only name a layout read before it: 6 comes later, so refused.
    EXPECT_FALSE(g.ok());
    // The reason must name the missing layout, so that the refusal is known to come from there and
    // not from some other flaw in the stream.
    EXPECT_NE(g.reason.find("metadata 6"), std::string::npos) << g.reason;

    // The same idea with layout 6 written first, which makes the root's ClassWithId valid. Object
    // 6 itself, with total 1 and no list, must not be mistaken for root 9 with total 2.
    Stream t;
    t.header(9).library(2).guardianDataClass(6).i32(1).null();
    t.u8(1).i32(9).i32(6).i32(2);
    // Each record opens inside the one before: the list as the root's second member, the array as
    // the list's _items, the entry as the array's only slot. The library record just before the
    // entry takes up no slot.
    t.listClass(3).entryArray(4, 1).library(20, "Another, Version=1.0.0.0").guardianOwnClass(8);
    // Once the entry's values are complete the array is full, so the two numbers after them are
    // the list's size and version.
    t.guardianOwnValues(0, 99, true).i32(1).i32(1);
    t.end();
    const auto h = decodeAs<GuardianData>(t);
    ASSERT_TRUE(h.ok()) << h.reason;
    EXPECT_EQ(h.record.totalGuardian, 2);
    ASSERT_EQ(h.record.guardiansOwn.size(), 1u);
    EXPECT_EQ(h.record.guardiansOwn[0].id, 99);
}

// The list's size of 3 decides how many entries are read, whatever the array's length. The lengths
// are picked to leave 0, 1, 197, 297 and 69997 spare slots, which covers no null record and each
// of the three kinds.
TEST(NrbfReader, TakesTheFirstSizeSlotsWhateverTheNullRuns) {
    for (const int length : {3, 4, 200, 300, 70000}) {
        Stream s;
        s.header().library(2).guardianDataClass(1).i32(3).ref(3);
        // The 77 is the list's version, a number that must have no effect on the result.
        s.listClass(3).ref(4).i32(3).i32(77);
        s.entryArray(4, length).ref(5).ref(6).ref(7);
        const int rest = length - 3;
        // One spare slot is a single null, 2 to 255 fit a run with a one-byte count, and 256 or
        // more need the run with a four-byte count. With none left, nothing may be written, since
        // the array is already full.
        if (rest == 1) s.null();
        else if (rest > 1 && rest < 256) s.u8(13).u8(static_cast<std::uint8_t>(rest));
        else if (rest >= 256) s.u8(14).i32(rest);
        s.guardianOwnClass(5).guardianOwnValues(0, 10, true);
        s.u8(1).i32(6).i32(5).guardianOwnValues(1, 11, false);
        s.u8(1).i32(7).i32(5).guardianOwnValues(2, 12, false);
        s.end();
        const auto g = decodeAs<GuardianData>(s);
        ASSERT_TRUE(g.ok()) << length << ": " << g.reason;
        ASSERT_EQ(g.record.guardiansOwn.size(), 3u) << length;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(g.record.guardiansOwn[k].id, 10 + k);
    }
}

TEST(NrbfReader, EmptyListAndNullTextsAndArrays) {
    const auto empty = SaveCodec::decode<GuardianData>(fixture("edge/guardian-empty.ksv"));
    ASSERT_TRUE(empty.ok()) << empty.reason;
    EXPECT_TRUE(empty.record.guardiansOwn.empty());

    // A player whose grade and counter arrays are null reads "" and empty arrays.
    Stream s;
    s.header().library(2).u8(5).i32(1).text("PlayerData").i32(10);
    for (const char* m : {"totalWIN", "totalLOSE", "grade", "answerTRUE", "answerFALSE", "streaksTRUE", "gold", "gem",
                          "energy", "maxSlot"})
        s.text(m);
    // Kind bytes for the ten members: grade is a string (1), the two answer arrays are primitive
    // arrays (7), the rest are primitives (0).
    s.u8(0).u8(0).u8(1).u8(7).u8(7).u8(0).u8(0).u8(0).u8(0).u8(0);
    // Nine type bytes for ten members, because a string member has no extra information. A tenth
    // would be taken as the start of the library id.
    s.u8(8).u8(8).u8(8).u8(8).u8(8).u8(8).u8(8).u8(8).u8(8).i32(2);
    // The three nulls stand for grade, answerTRUE and answerFALSE. The other numbers differ from
    // one another, so a shift past the nulls would be seen.
    s.i32(1).i32(2).null().null().null().i32(3).i32(4).i32(5).i32(6).i32(7).end();
    const auto p = decodeAs<PlayerData>(s);
    ASSERT_TRUE(p.ok()) << p.reason;
    EXPECT_EQ(p.record, PlayerData(1, 2, "", {}, {}, 3, 4, 5, 6, 7));
}

// A text may be written once and referred to by the other members, or written again for each. Both
// files must give the same record values.
TEST(NrbfReader, StageTextsSharedOrWrittenInFull) {
    for (const char* file : {"new-game/stage.ksv", "edge/stage-distinct-texts.ksv"}) {
        const auto s = SaveCodec::decode<StageLevelData>(fixture(file));
        ASSERT_TRUE(s.ok()) << file << ": " << s.reason;
        for (const std::string* d : {&s.record.stageDifficulties1, &s.record.stageDifficulties7,
                                     &s.record.stageDifficultiesIsland, &s.record.stageDifficultiesStadium})
            EXPECT_EQ(*d, "Easy") << file;
    }
}

TEST(NrbfReader, KeepsEveryPrimitiveAndArrayKind) {
    // A system class with members of several primitive types, a typed primitive in an
    // Object member, and the array records the game itself never writes.
    Stream s;
    s.header().u8(4).i32(1).text("System.Everything").i32(9);
    for (const char* m : {"b", "c", "d", "l", "s", "o", "x", "y", "z"}) s.text(m);
    s.u8(0).u8(0).u8(0).u8(0).u8(0).u8(2).u8(5).u8(6).u8(1);
    s.u8(1).u8(3).u8(5).u8(9).u8(18);  // Boolean, Char, Decimal, Int64 ... and String is refused as Primitive
    const auto bad = nrbf::decode(s.bytes);
    EXPECT_FALSE(bad.ok);

    // The same class without the String-typed member: eight members, of which the first four are
    // primitives and so have a type byte each. The kinds 2, 5, 6 and 1 (object, object array,
    // string array, string) need none.
    Stream t;
    t.header().u8(4).i32(1).text("System.Everything").i32(8);
    for (const char* m : {"b", "c", "d", "l", "o", "x", "y", "z"}) t.text(m);
    t.u8(0).u8(0).u8(0).u8(0).u8(2).u8(5).u8(6).u8(1);
    t.u8(1).u8(3).u8(5).u8(9);
    t.u8(1).u8(0xc3).u8(0xa9).text("12.5");  // true, 'é' as UTF-8, a Decimal
    // An Int64 is written as two halves, the low one first. With -1 both are ones, hence the 64
    // set bits expected below.
    t.i32(-1).i32(-1);                         // Int64 -1
    // An Object member does not fix its type in the layout, so the value brings its own: record 8,
    // type 6, then the bits 0x3ff0000000000000 in two halves, low half first.
    t.u8(8).u8(6).i32(0).i32(0x3ff00000);       // Object member: a typed Double 1.0
    // Three slots: a reference to text 3, which is written later as the value of z, a null, and a
    // text written in place.
    t.u8(16).i32(2).i32(3).ref(3).null().string(4, "s");  // ArraySingleObject
    t.u8(17).i32(5).i32(2).string(6, "a").ref(6);         // ArraySingleString
    t.string(3, "three");                                  // String member, written inline
    t.end();
    const auto ok = nrbf::decode(t.bytes);
    ASSERT_TRUE(ok.ok) << ok.error;
    const nrbf::Document& doc = ok.document;
    const nrbf::Object* root = doc.root();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(doc.classOf(*root).system);
    EXPECT_EQ(doc.primitiveText(*doc.member(*root, "c")), "é");
    EXPECT_EQ(doc.primitiveText(*doc.member(*root, "d")), "12.5");
    EXPECT_EQ(doc.member(*root, "l")->bits, ~0ull);
    EXPECT_EQ(doc.member(*root, "o")->type, nrbf::PrimitiveType::Double);
    const nrbf::Object* objects = doc.deref(*doc.member(*root, "x"));
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(doc.arrayOf(*objects).length, 3);
    EXPECT_EQ(doc.textOf(*doc.deref(doc.valuesOf(*objects)[0])), "three");
    // Index 2 matches slot 2 here because the null run before it covers a single slot. After a
    // longer run the stored index is smaller than the slot number.
    EXPECT_EQ(doc.textOf(*doc.deref(doc.valuesOf(*objects)[2])), "s");
    const nrbf::Object* strings = doc.deref(*doc.member(*root, "y"));
    ASSERT_NE(strings, nullptr);
    // A reference is kept as a reference, with the id it points to, and is followed when deref()
    // is asked.
    EXPECT_EQ(doc.valuesOf(*strings)[1].ref(), 6);
}

TEST(NrbfReader, ReadsUntypedClassesAndMultiDimensionalArrays) {
    Stream s;
    // Record 3 gives the member names and the library but no types, so nothing in the layout says
    // how to read the values.
    s.header().library(2).u8(3).i32(1).text("Loose").i32(2).text("a").text("b").i32(2);
    // Without types a bare Int32 could not be recognised, so the 5 is wrapped in a typed primitive
    // record (8, then type 8).
    s.u8(8).u8(8).i32(5).ref(3);  // members of an untyped class are records
    // Array type 2 is rectangular; then come the rank 2 and one length for each dimension. The
    // length reported is the product, 2 x 3 = 6, and the values lie in one flat run, so index 5 is
    // the last.
    s.u8(7).i32(3).u8(2).i32(2).i32(2).i32(3).u8(0).u8(8);  // a 2 x 3 rectangular Int32 array
    for (int k = 0; k < 6; ++k) s.i32(k);
    s.end();
    const auto r = nrbf::decode(s.bytes);
    ASSERT_TRUE(r.ok) << r.error;
    const nrbf::Object* root = r.document.root();
    EXPECT_FALSE(r.document.classOf(*root).typed);
    EXPECT_EQ(r.document.member(*root, "a")->asInt32(), 5);
    const nrbf::Object* grid = r.document.deref(*r.document.member(*root, "b"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(r.document.arrayOf(*grid).length, 6);
    EXPECT_EQ(r.document.valuesOf(*grid)[5].asInt32(), 5);
}

// [SECTION] Roots that are not the load's record

TEST(NrbfReader, AnotherRootDecodesButIsNoRecord) {
    // These streams are well formed, so the status is OtherRoot and not Malformed, and the reason
    // says what was found in place of the record.
    const auto text = SaveCodec::decode<PlayerData>(fixture("edge/other-root-string.ksv"));
    EXPECT_EQ(text.status, SaveCodec::Status::OtherRoot);
    EXPECT_EQ(text.reason, "root is a text, not a PlayerData");

    const auto game = SaveCodec::decode<PlayerData>(fixture("new-game/game.ksv"));
    EXPECT_EQ(game.status, SaveCodec::Status::OtherRoot);
    EXPECT_EQ(game.reason, "root is a GameData, not a PlayerData");

    Stream s;
    // The header promises root 42 but the one object has id 1. The stream can be read; there is
    // just no object to make a record from.
    s.header(42).string(1, "not the root").end();
    const auto none = decodeAs<GameData>(s);
    EXPECT_EQ(none.status, SaveCodec::Status::OtherRoot);
    EXPECT_EQ(none.reason, "root is no object, not a GameData");
}

TEST(NrbfReader, ARecordWithoutAMemberOrWithAWrongTypeIsMalformed) {
    Stream s;
    // A GameData whose layout declares one member, with its one value 3. The stream agrees with
    // itself, so the refusal comes from comparing it with the record's fields.
    s.header().library(2).u8(5).i32(1).text("GameData").i32(1).text("progress").u8(0).u8(8).i32(2).i32(3).end();
    const auto missing = decodeAs<GameData>(s);
    EXPECT_EQ(missing.status, SaveCodec::Status::Malformed);
    EXPECT_EQ(missing.reason, "GameData has no member item1");

    Stream t;
    t.header().library(2).u8(5).i32(1).text("GameData").i32(10);
    for (const char* m : {"progress", "item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8", "item9"})
        t.text(m);
    for (int k = 0; k < 10; ++k) t.u8(0);
    t.u8(9);  // progress is an Int64
    for (int k = 0; k < 9; ++k) t.u8(8);
    // Library 2, then two halves of the Int64. Without the second half the nine Int32 values after
    // it would be read out of place, and the stream would fail for a different reason.
    t.i32(2).i32(0).i32(0);
    for (int k = 0; k < 9; ++k) t.i32(0);
    t.end();
    const auto wrong = decodeAs<GameData>(t);
    EXPECT_EQ(wrong.status, SaveCodec::Status::Malformed);
    EXPECT_EQ(wrong.reason, "GameData.progress is not an Int32");
}

// [SECTION] Malformed streams

TEST(NrbfReader, EveryCutShortStreamIsRefused) {
    for (const char* file : {"new-game/player.ksv", "new-game/stage.ksv", "populated/guardian.ksv",
                             "edge/guardian-renamed-library.ksv", "populated/ability.ksv"}) {
        const std::vector<std::uint8_t> whole = fixture(file);
        // The whole file must decode first, or each cut below would be refused for a reason that
        // has nothing to do with the cut.
        ASSERT_TRUE(nrbf::decode(whole).ok) << file;
        // Tries each length from 0 to one byte short of the file, so a cut falls inside each kind
        // of field the file holds. ASSERT stops at the first length that fails, instead of
        // reporting thousands.
        for (std::size_t n = 0; n < whole.size(); ++n) {
            const auto r = nrbf::decode(std::span(whole.data(), n));
            ASSERT_FALSE(r.ok) << file << " cut at " << n;
            ASSERT_FALSE(r.error.empty());
        }
    }
    EXPECT_EQ(nrbf::decode({}).error, "empty stream (at byte 0)");
    const std::vector<std::uint8_t> player = fixture("new-game/player.ksv");
    // With just the last byte, MessageEnd, taken away, the position reported is the end of the
    // data that is left.
    EXPECT_EQ(nrbf::decode(std::span(player.data(), player.size() - 1)).error,
              "stream cut short (at byte " + std::to_string(player.size() - 1) + ")");
}

TEST(NrbfReader, RefusesBytesAfterTheEnd) {
    std::vector<std::uint8_t> player = fixture("new-game/player.ksv");
    player.push_back(0);
    // The expected text carries a byte position that depends on the length of player.ksv, so it
    // has to change along with that fixture.
    EXPECT_EQ(nrbf::decode(player).error, "1 bytes after MessageEnd (at byte 318)");
}

TEST(NrbfReader, RefusesDanglingReferencesAndSharedIds) {
    Stream dangling;
    // The root's list points to object 3, and the stream ends without one. Since forward
    // references are allowed, this can be decided only when the rest has been read.
    dangling.header().library(2).guardianDataClass(1).i32(0).ref(3).end();
    EXPECT_NE(nrbf::decode(dangling.bytes).error.find("reference to object 3"), std::string::npos);

    Stream twice;
    // The text takes id 1, which the root already has; a reference to 1 would then have two
    // possible targets.
    twice.header().library(2).guardianDataClass(1).i32(0).string(1, "x").end();
    EXPECT_NE(nrbf::decode(twice.bytes).error.find("share an id"), std::string::npos);

    Stream library;
    // The stream stops right after the layout, with no values. The refusal must therefore name
    // library 7, which was never declared, before the reader gets as far as missing values.
    library.header().gameClass(1, 7);
    EXPECT_NE(nrbf::decode(library.bytes).error.find("names library 7"), std::string::npos);
}

TEST(NrbfReader, HugeCountsAreCheckedBeforeAnythingIsAllocated) {
    // An array of 2^31 - 1 slots, all null in one run: fine, nothing is stored for it.
    Stream runs;
    runs.header().u8(16).i32(1).i32(INT32_MAX).u8(14).i32(INT32_MAX).end();
    const auto r = nrbf::decode(runs.bytes);
    ASSERT_TRUE(r.ok) << r.error;
    // Nulls up to the end of the array are not stored at all, so the count is 0 although the array
    // has over two thousand million slots.
    EXPECT_EQ(r.document.root()->count, 0u);

    // A run before a value is stored as one null standing for the run; runs and single
    // nulls in a row are one run.
    Stream stored;
    // Three null records in a row, of INT32_MAX - 3, 1 and 1 slots, make one run of INT32_MAX - 1.
    // The text then takes the last slot, so the array is exactly full.
    stored.header().u8(16).i32(1).i32(INT32_MAX).u8(14).i32(INT32_MAX - 3).null().u8(13).u8(1).string(2, "x").end();
    const auto s = nrbf::decode(stored.bytes);
    ASSERT_TRUE(s.ok) << s.error;
    const auto slots = s.document.valuesOf(*s.document.root());
    // Two stored values, the run and the text. Code that walks these values must add up nullRun()
    // to find a slot's number.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(slots[0].isNull());
    EXPECT_EQ(slots[0].nullRun(), static_cast<std::uint64_t>(INT32_MAX - 1));
    EXPECT_EQ(s.document.textOf(*s.document.deref(slots[1])), "x");

    // Each stream claims far more than its few remaining bytes could hold, and must be refused
    // without making room for it. The text length ff ff ff 7f is 268435455. In the last stream the
    // sizes multiply to 2^33, and 65536 x 65536 already wraps to 0 in 32 bits, so the product
    // needs wider arithmetic.
    for (Stream s : {Stream().header().u8(15).i32(1).i32(INT32_MAX).u8(8),                 // primitive array
                     Stream().header().u8(5).i32(1).text("A").i32(INT32_MAX),              // member count
                     Stream().header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0x7f),  // text length
                     Stream().header().u8(7).i32(1).u8(2).i32(INT32_MAX),                  // rank
                     Stream().header().u8(7).i32(1).u8(2).i32(3).i32(65536).i32(65536).i32(2)}) {
        const auto bad = nrbf::decode(s.bytes);
        EXPECT_FALSE(bad.ok);
    }
    Stream runPast;
    // Three slots and a run of four nulls: the run is one longer than the array.
    runPast.header().u8(16).i32(1).i32(3).u8(13).u8(4).end();
    EXPECT_NE(nrbf::decode(runPast.bytes).error.find("past the array's end"), std::string::npos);
}

TEST(NrbfReader, NestingIsBoundedNotRecursiveWithoutEnd) {
    // Object arrays nested inline inside each other, deeper than the reader follows.
    Stream s;
    s.header();
    // Each array has one slot, and that slot holds the next array, so every record goes one level
    // deeper. Ids start at 1, which makes the outermost array the root.
    for (int k = 0; k < 10000; ++k) s.u8(16).i32(k + 1).i32(1);
    s.null();
    const auto r = nrbf::decode(s.bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nested too deep"), std::string::npos) << r.error;

    Stream fine;
    fine.header();
    // One level below kMaxDepth must still be accepted, which keeps the limit from becoming
    // stricter unnoticed.
    for (int k = 0; k < nrbf::kMaxDepth - 1; ++k) fine.u8(16).i32(k + 1).i32(1);
    // The null fills the innermost array, and with it every array around it is full too, so
    // MessageEnd stands at the top level again.
    fine.null().end();
    EXPECT_TRUE(nrbf::decode(fine.bytes).ok) << nrbf::decode(fine.bytes).error;
}

TEST(NrbfReader, RefusesWhatCannotStandWhereItStands) {
    // The text record is good in itself; what is wrong is that no header comes before it.
    EXPECT_FALSE(nrbf::decode(Stream().u8(6).i32(1).text("no header").end().bytes).ok);
    EXPECT_FALSE(nrbf::decode(Stream().header().ref(1).end().bytes).ok);           // a reference at the top
    EXPECT_FALSE(nrbf::decode(Stream().header().u8(21).end().bytes).ok);           // a method call
    EXPECT_FALSE(nrbf::decode(Stream().header().u8(0).i32(1).end().bytes).ok);     // a second header
    // The header is written out by hand because header() has 1.0 built in.
    EXPECT_FALSE(nrbf::decode(Stream().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes).ok);  // version 2.0
    // A null run among a class's members.
    Stream s;
    // The run of two would match the number of members exactly, so its length is not the problem:
    // a run may fill the slots of an array but not the members of a class.
    s.header().library(2).u8(3).i32(1).text("L").i32(2).text("a").text("b").i32(2).u8(13).u8(2).end();
    EXPECT_NE(nrbf::decode(s.bytes).error.find("null run outside an array"), std::string::npos);
}

}  // namespace
}  // namespace numeria
