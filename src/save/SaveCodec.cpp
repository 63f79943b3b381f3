#include "save/SaveCodec.h"

#include <array>
#include <utility>

#include "save/nrbf/NrbfReader.h"
#include "save/nrbf/NrbfWriter.h"

namespace numeria {

using nrbf::BinaryType;
using nrbf::ClassInfo;
using nrbf::Document;
using nrbf::MemberType;
using nrbf::Object;
using nrbf::ObjectKind;
using nrbf::PrimitiveType;
using nrbf::Value;

// Builds the .NET name of a generic list: the element class and its library stand inside the
// double brackets, so GuardianOwn gives a name ending in [[GuardianOwn, followed by the library
// name and ]].
std::string SaveCodec::listClassName(std::string_view elementClass) {
    std::string name = "System.Collections.Generic.List`1[[";
    name += elementClass;
    name += ", ";
    name += kLibraryName;
    name += "]]";
    return name;
}

// Gives the capacity a .NET list reaches when it is filled one entry at a time: nothing for an
// empty list, then 4, doubled until the count fits. A count of 4 stays at 4, and 5 gives 8.
std::int32_t SaveCodec::listCapacity(std::int32_t count) {
    if (count <= 0) return 0;
    std::int32_t capacity = 4;
    while (capacity < count && capacity <= (INT32_MAX / 2)) capacity *= 2;
    // Doubling stops at 2^30, since one more step would overflow; a larger count is then its own
    // capacity.
    return capacity < count ? count : capacity;
}

template <> std::string_view SaveCodec::className<PlayerData>() { return "PlayerData"; }
template <> std::string_view SaveCodec::className<GameData>() { return "GameData"; }
template <> std::string_view SaveCodec::className<StageLevelData>() { return "StageLevelData"; }
template <> std::string_view SaveCodec::className<GuardianData>() { return "GuardianData"; }
template <> std::string_view SaveCodec::className<FragmentData>() { return "FragmentData"; }
template <> std::string_view SaveCodec::className<GuardianRecordData>() { return "GuardianRecordData"; }
template <> std::string_view SaveCodec::className<AbilityData>() { return "AbilityData"; }

namespace {

// [SECTION] Member layouts, in declaration order

constexpr std::array<std::string_view, 10> kPlayerMembers = {
    "totalWIN", "totalLOSE", "grade", "answerTRUE", "answerFALSE", "streaksTRUE", "gold", "gem", "energy", "maxSlot"};
constexpr std::array<std::string_view, 10> kGameMembers = {
    "progress", "item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8", "item9"};
// After isEnd come ten pairs of level and difficulty. Pair k, counted from 0, sits at 1 + 2k and 2
// + 2k, and the StageLevelData read relies on that.
constexpr std::array<std::string_view, 21> kStageMembers = {
    "isEnd",
    "stageLevel1", "stageDifficulties1", "stageLevel2", "stageDifficulties2",
    "stageLevel3", "stageDifficulties3", "stageLevel4", "stageDifficulties4",
    "stageLevel5", "stageDifficulties5", "stageLevel6", "stageDifficulties6",
    "stageLevel7", "stageDifficulties7", "stageLevelIsland", "stageDifficultiesIsland",
    "stageLevelPortal", "stageDifficultiesPortal", "stageLevelStadium", "stageDifficultiesStadium"};
// The GuardianData read uses these positions as numbers, for example 2 for isEquip, so a
// reordering must be made there too.
constexpr std::array<std::string_view, 9> kGuardianOwnMembers = {
    "uniqueId", "id", "isEquip", "curExp", "abilityId1", "abilityId2", "abilityId3", "abilityId4", "plusStat"};
constexpr std::array<std::string_view, 4> kFragmentOwnMembers = {"uniqueId", "id", "count", "summoned"};
constexpr std::array<std::string_view, 3> kGuardianRecordMembers = {"id", "total", "isReceived"};
constexpr std::array<std::string_view, 5> kAbilityMembers = {"id", "name", "desc", "grade", "type"};

// [SECTION] Encoding

class Builder {
public:
    // The library is added first because the layouts and list types made later refer to its id.
    Builder() { library_ = doc_.addLibrary(std::string(SaveCodec::kLibraryName)); }

    template <std::size_t N>
    std::uint32_t layout(std::string_view name, const std::array<std::string_view, N>& members,
                         std::vector<MemberType> types) {
        // types must hold one entry per member in the same order, because the writer looks up the
        // type of a member by the member's position.
        ClassInfo c;
        c.name = name;
        c.libraryId = library_;
        c.memberNames.assign(members.begin(), members.end());
        c.memberTypes = std::move(types);
        return doc_.addClass(std::move(c));
    }
    static MemberType i32() { return MemberType::primitiveOf(PrimitiveType::Int32); }
    static MemberType boolean() { return MemberType::primitiveOf(PrimitiveType::Boolean); }
    static MemberType text() { return MemberType::string(); }
    static MemberType intArray() { return MemberType::primitiveArrayOf(PrimitiveType::Int32); }
    // The list itself is a system class, which is written without a library id; its element's
    // library is already part of the name. This one-argument form gives the member's type, the
    // two-argument form below its value.
    static MemberType list(std::string_view element) {
        return MemberType::systemClass(SaveCodec::listClassName(element));
    }

    // Adds a string object per call; equal texts are merged later by the writer, so no lookup is
    // needed here.
    Value string(const std::string& s) { return Value::reference(doc_.addString(s)); }
    // An empty vector still becomes an array of length 0 rather than a null. scratch_ is kept
    // between calls to reuse its memory.
    Value ints(const std::vector<int>& v) {
        scratch_.clear();
        for (int x : v) scratch_.push_back(Value::int32(x));
        return Value::reference(doc_.addPrimitiveArray(PrimitiveType::Int32, scratch_));
    }

    // A list of `entries` (object ids of entry objects already added) of an element class.
    Value list(std::string_view element, std::span<const std::int32_t> entries) {
        // Builds the two objects behind a .NET list: the _items array, then the list object that
        // refers to it.
        std::vector<Value> slots;
        slots.reserve(entries.size());
        for (std::int32_t id : entries) slots.push_back(Value::reference(id));
        const auto n = static_cast<std::int32_t>(entries.size());
        // The array is as long as the list's capacity, but just the real entries are handed over.
        // Five entries give length 8, and the writer covers the other three places with one run of
        // nulls.
        const std::int32_t items =
            doc_.addArray(MemberType::classOf(std::string(element), library_), SaveCodec::listCapacity(n), slots);
        // The layout is remembered for the last element class, so another list of that class
        // reuses it instead of adding a second copy.
        if (listLayout_.empty() || listElement_ != element) {
            ClassInfo c;
            c.name = SaveCodec::listClassName(element);
            c.system = true;
            c.memberNames = {"_items", "_size", "_version"};
            // _items is declared as an array of the element class, which belongs to the save
            // library although the list does not.
            c.memberTypes = {MemberType::classOf(std::string(element) + "[]", library_), i32(), i32()};
            listLayout_ = {doc_.addClass(std::move(c))};
            listElement_ = element;
        }
        // _version also takes n, the value a .NET list has after n calls of Add.
        const Value members[] = {Value::reference(items), Value::int32(n), Value::int32(n)};
        return Value::reference(doc_.addClassObject(listLayout_[0], members));
    }

    // Returns the object id rather than a Value, since callers collect entry ids for list and pass
    // the root's id to finish.
    std::int32_t object(std::uint32_t layout, std::span<const Value> members) {
        return doc_.addClassObject(layout, members);
    }
    // Moves the document out, so the builder is spent afterwards.
    Document finish(std::int32_t root) {
        doc_.rootId = root;
        return std::move(doc_);
    }
    Document& doc() { return doc_; }

private:
    Document doc_;
    std::int32_t library_ = 0;
    std::vector<Value> scratch_;
    // Empty until the first list is built, then holds one layout index.
    std::vector<std::uint32_t> listLayout_;
    // A view, so the element name passed to list must outlive the builder; the callers pass
    // literals.
    std::string_view listElement_;
};

}  // namespace

// Names, types and values are three parallel lists matched by position alone, so a new member must
// go to the same place in each of them and in the read overload.
Document SaveCodec::toDocument(const PlayerData& r) {
    Builder b;
    const auto layout = b.layout("PlayerData", kPlayerMembers,
                                 {b.i32(), b.i32(), b.text(), b.intArray(), b.intArray(), b.i32(), b.i32(),
                                  b.i32(), b.i32(), b.i32()});
    // Braced initialisers run from left to right, so grade and the two answer arrays are added to
    // the document in member order.
    const Value members[] = {Value::int32(r.totalWIN), Value::int32(r.totalLOSE), b.string(r.grade),
                             b.ints(r.answerTRUE),     b.ints(r.answerFALSE),    Value::int32(r.streaksTRUE),
                             Value::int32(r.gold),     Value::int32(r.gem),      Value::int32(r.energy),
                             Value::int32(r.maxSlot)};
    // The root is the last object added, yet it comes first in the stream, because the writer
    // starts from rootId and numbers the objects itself.
    return b.finish(b.object(layout, members));
}

Document SaveCodec::toDocument(const GameData& r) {
    Builder b;
    const auto layout = b.layout("GameData", kGameMembers, std::vector<MemberType>(10, Builder::i32()));
    const Value members[] = {Value::int32(r.progress), Value::int32(r.item1), Value::int32(r.item2),
                             Value::int32(r.item3),    Value::int32(r.item4), Value::int32(r.item5),
                             Value::int32(r.item6),    Value::int32(r.item7), Value::int32(r.item8),
                             Value::int32(r.item9)};
    return b.finish(b.object(layout, members));
}

Document SaveCodec::toDocument(const StageLevelData& r) {
    Builder b;
    // One Boolean and ten pairs of Int32 and text make 21 types, as many as kStageMembers has
    // names.
    std::vector<MemberType> types{Builder::boolean()};
    for (int i = 0; i < 10; ++i) {
        types.push_back(Builder::i32());
        types.push_back(Builder::text());
    }
    const auto layout = b.layout("StageLevelData", kStageMembers, std::move(types));
    // The order must follow kStageMembers: isEnd, stages 1 to 7, then island, portal and stadium.
    const Value members[] = {
        Value::boolean(r.isEnd),
        Value::int32(r.stageLevel1),       b.string(r.stageDifficulties1),
        Value::int32(r.stageLevel2),       b.string(r.stageDifficulties2),
        Value::int32(r.stageLevel3),       b.string(r.stageDifficulties3),
        Value::int32(r.stageLevel4),       b.string(r.stageDifficulties4),
        Value::int32(r.stageLevel5),       b.string(r.stageDifficulties5),
        Value::int32(r.stageLevel6),       b.string(r.stageDifficulties6),
        Value::int32(r.stageLevel7),       b.string(r.stageDifficulties7),
        Value::int32(r.stageLevelIsland),  b.string(r.stageDifficultiesIsland),
        Value::int32(r.stageLevelPortal),  b.string(r.stageDifficultiesPortal),
        Value::int32(r.stageLevelStadium), b.string(r.stageDifficultiesStadium)};
    return b.finish(b.object(layout, members));
}

Document SaveCodec::toDocument(const GuardianData& r) {
    Builder b;
    const std::size_t n = r.guardiansOwn.size();
    // Room for n entries plus the _items array, the list and the root. An entry needs nine member
    // values and one slot in _items, and the list and root add 3 + 2 more: 100 entries reserve 104
    // objects and 1008 values.
    b.doc().objects.reserve(n + 4);
    b.doc().values.reserve(n * (kGuardianOwnMembers.size() + 1) + 8);
    const auto entry = b.layout("GuardianOwn", kGuardianOwnMembers,
                                {b.i32(), b.i32(), b.boolean(), b.i32(), b.i32(), b.i32(), b.i32(), b.i32(), b.i32()});
    std::vector<std::int32_t> ids;
    ids.reserve(n);
    // Entries go in before the list, because the list is built from their object ids.
    for (const GuardianOwn& g : r.guardiansOwn) {
        const Value m[] = {Value::int32(g.uniqueId),   Value::int32(g.id),         Value::boolean(g.isEquip),
                           Value::int32(g.curExp),     Value::int32(g.abilityId1), Value::int32(g.abilityId2),
                           Value::int32(g.abilityId3), Value::int32(g.abilityId4), Value::int32(g.plusStat)};
        ids.push_back(b.object(entry, m));
    }
    const Value list = b.list("GuardianOwn", ids);
    const auto layout = b.layout("GuardianData", std::array<std::string_view, 2>{"totalGuardian", "guardiansOwn"},
                                 {b.i32(), b.list("GuardianOwn")});
    // totalGuardian is stored as the record holds it; it is not computed from the number of
    // entries.
    const Value members[] = {Value::int32(r.totalGuardian), list};
    return b.finish(b.object(layout, members));
}

// Works from the inside out: entries, then the list over their ids, then the root whose single
// member is that list.
Document SaveCodec::toDocument(const FragmentData& r) {
    Builder b;
    const auto entry = b.layout("FragmentOwn", kFragmentOwnMembers, {b.i32(), b.i32(), b.i32(), b.i32()});
    std::vector<std::int32_t> ids;
    for (const FragmentOwn& f : r.fragmentOwn) {
        const Value m[] = {Value::int32(f.uniqueId), Value::int32(f.id), Value::int32(f.count),
                           Value::int32(f.summoned)};
        ids.push_back(b.object(entry, m));
    }
    const Value list = b.list("FragmentOwn", ids);
    const auto layout = b.layout("FragmentData", std::array<std::string_view, 1>{"fragmentOwn"}, {b.list("FragmentOwn")});
    const Value members[] = {list};
    return b.finish(b.object(layout, members));
}

// Same shape as FragmentData; here the entry's third member is a Boolean, so the type list
// differs.
Document SaveCodec::toDocument(const GuardianRecordData& r) {
    Builder b;
    const auto entry = b.layout("GuardianRecord", kGuardianRecordMembers, {b.i32(), b.i32(), b.boolean()});
    std::vector<std::int32_t> ids;
    for (const GuardianRecord& g : r.guardianRecord) {
        const Value m[] = {Value::int32(g.id), Value::int32(g.total), Value::boolean(g.isReceived)};
        ids.push_back(b.object(entry, m));
    }
    const Value list = b.list("GuardianRecord", ids);
    const auto layout =
        b.layout("GuardianRecordData", std::array<std::string_view, 1>{"guardianRecord"}, {b.list("GuardianRecord")});
    const Value members[] = {list};
    return b.finish(b.object(layout, members));
}

// The entries hold texts, and each text is an object of its own in the document. Two abilities
// with the same grade give two string objects here but one string record in the stream, plus a
// reference to it.
Document SaveCodec::toDocument(const AbilityData& r) {
    Builder b;
    const auto entry = b.layout("Ability", kAbilityMembers, {b.i32(), b.text(), b.text(), b.text(), b.text()});
    std::vector<std::int32_t> ids;
    for (const Ability& a : r.ability) {
        const Value m[] = {Value::int32(a.id), b.string(a.name), b.string(a.desc), b.string(a.grade), b.string(a.type)};
        ids.push_back(b.object(entry, m));
    }
    const Value list = b.list("Ability", ids);
    const auto layout = b.layout("AbilityData", std::array<std::string_view, 1>{"ability"}, {b.list("Ability")});
    const Value members[] = {list};
    return b.finish(b.object(layout, members));
}

// The temporary Document lives until the full expression ends, which the writer needs because it
// keeps a reference to it.
std::vector<std::uint8_t> SaveCodec::encode(const PlayerData& r) { return nrbf::encode(toDocument(r)); }
std::vector<std::uint8_t> SaveCodec::encode(const GameData& r) { return nrbf::encode(toDocument(r)); }
std::vector<std::uint8_t> SaveCodec::encode(const StageLevelData& r) { return nrbf::encode(toDocument(r)); }
std::vector<std::uint8_t> SaveCodec::encode(const GuardianData& r) { return nrbf::encode(toDocument(r)); }
std::vector<std::uint8_t> SaveCodec::encode(const FragmentData& r) { return nrbf::encode(toDocument(r)); }
std::vector<std::uint8_t> SaveCodec::encode(const GuardianRecordData& r) { return nrbf::encode(toDocument(r)); }
std::vector<std::uint8_t> SaveCodec::encode(const AbilityData& r) { return nrbf::encode(toDocument(r)); }

// [SECTION] Decoding

namespace {

// Typed access to the members of one document. The readers return false once they have recorded a
// reason, so calls can be chained with && and stop at the first failure. The document is held by
// reference and must outlive the Reading.
class Reading {
public:
    explicit Reading(const Document& doc) : doc_(doc) {}

    // Keeps the first reason, and returns false so that callers can report and leave in one
    // statement.
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    const std::string& error() const { return error_; }
    const Document& doc() const { return doc_; }

    // The member indices of `names` in a class layout; fails naming the first one missing.
    template <std::size_t N>
    bool resolve(const Object& o, const std::array<std::string_view, N>& names, std::array<int, N>& index) {
        const ClassInfo& c = doc_.classOf(o);
        for (std::size_t k = 0; k < N; ++k) {
            // Members are found by name, so a stream may order them differently or carry extra
            // ones.
            index[k] = c.memberIndex(names[k]);
            // The index must also lie within the object's stored values, because at does no check
            // of its own. An object with 9 values fails if a wanted member sits at index 9.
            if (index[k] < 0 || static_cast<std::uint32_t>(index[k]) >= o.count)
                return fail(c.name + " has no member " + std::string(names[k]));
        }
        return true;
    }

    // Requires an index that resolve accepted for this object; anything else could read another
    // object's values or run past the end.
    [[gnu::always_inline]] const Value& at(const Object& o, int member) const { return doc_.values[o.first + static_cast<std::uint32_t>(member)]; }

    // Kept out of line so that building the message does not bloat the inlined readers below.
    [[gnu::noinline, gnu::cold]] bool wrongType(const Object& o, std::string_view member, std::string_view type) {
        return fail(doc_.classOf(o).name + "." + std::string(member) + " is not " + std::string(type));
    }

    // Accepts an Int32 and nothing else, with no conversion from other number types; out is left
    // as it was on failure.
    [[gnu::always_inline]] bool int32(const Object& o, int member, std::string_view name, int& out) {
        const Value& v = at(o, member);
        if (!v.isInt32()) [[unlikely]]
            return wrongType(o, name, "an Int32");
        out = v.asInt32();
        return true;
    }
    [[gnu::always_inline]] bool boolean(const Object& o, int member, std::string_view name, bool& out) {
        const Value& v = at(o, member);
        if (!v.isBoolean()) [[unlikely]]
            return wrongType(o, name, "a Boolean");
        out = v.asBoolean();
        return true;
    }
    bool text(const Object& o, int member, std::string_view name, std::string& out) {
        const Value& v = at(o, member);
        // A null text reads as an empty one, so the two can't be told apart after decoding.
        if (v.isNull()) {
            out.clear();
            return true;
        }
        const Object* s = doc_.deref(v);
        if (!s || s->kind != ObjectKind::String) [[unlikely]]
            return wrongType(o, name, "a text");
        out.assign(doc_.textOf(*s));
        return true;
    }
    // Clears out first, so a null member gives an empty vector.
    bool ints(const Object& o, int member, std::string_view name, std::vector<int>& out) {
        out.clear();
        const Value& v = at(o, member);
        if (v.isNull()) return true;
        const Object* a = doc_.deref(v);
        // The tests run in this order because arrayOf may be asked only once the object is known
        // to be an array. Just a one-dimensional Int32 array passes.
        if (!a || a->kind != ObjectKind::Array || doc_.arrayOf(*a).element.binaryType != BinaryType::Primitive ||
            doc_.arrayOf(*a).element.primitive != PrimitiveType::Int32 || doc_.arrayOf(*a).lengths.size() != 1)
            return wrongType(o, name, "an Int32 array");
        for (const Value& e : doc_.valuesOf(*a)) out.push_back(e.asInt32());
        return true;
    }

    // The entries of a list member: the first _size slots of its _items array, in order,
    // each read into a new element of `out` by entry(object, element).
    template <class E, class F>
    bool list(const Object& o, int member, std::string_view name, std::vector<E>& out, F&& entry) {
        // Entries are appended without clearing out first; fromDocument passes a new record, so
        // the vector starts empty there. A null list leaves it so.
        const Value& v = at(o, member);
        if (v.isNull()) return true;
        const Object* l = doc_.deref(v);
        if (!l || l->kind != ObjectKind::Class) return badList(o, name, " is not a list");
        std::array<int, 2> index{};
        if (!resolve(*l, std::array<std::string_view, 2>{"_items", "_size"}, index)) return false;
        const Value& size = at(*l, index[1]);
        // A negative size is refused before the cast below, which would turn it into a huge count.
        if (!size.isInt32() || size.asInt32() < 0) return badList(o, name, " has a bad _size");
        const auto n = static_cast<std::uint32_t>(size.asInt32());
        // Returns before _items is looked at, so an empty list is accepted whatever its _items
        // member holds.
        if (n == 0) return true;
        const Object* items = doc_.deref(at(*l, index[0]));
        if (!items || items->kind != ObjectKind::Array || doc_.arrayOf(*items).element.binaryType == BinaryType::Primitive ||
            doc_.arrayOf(*items).lengths.size() != 1)
            return badList(o, name, "._items is not an array of entries");
        // Compares with the declared length, which includes the spare capacity: _size 5 with
        // length 8 passes, _size 9 does not.
        if (doc_.arrayOf(*items).length < n) return badList(o, name, "._items is shorter than _size");
        // Entries are one stored value each; a null (or a run of them) among the first
        // _size slots, or fewer stored values than _size, is a null entry.
        if (items->count < n) return badList(o, name, " holds a null entry");
        const std::span<const Value> slots = doc_.valuesOf(*items);
        // By now n is no greater than the number of stored values, so a wrong _size can't lead to
        // an oversized reservation.
        out.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            const Object* e = doc_.deref(slots[i]);
            if (!e || e->kind != ObjectKind::Class) return badList(o, name, " holds a null or non-record entry");
            // The element is created in place and then filled. If that fails, a partly read entry
            // stays in out, and fromDocument discards the whole record.
            if (!entry(*e, out.emplace_back())) return false;
        }
        return true;
    }

    [[gnu::noinline, gnu::cold]] bool badList(const Object& o, std::string_view member, std::string_view what) {
        return fail(doc_.classOf(o).name + "." + std::string(member) + std::string(what));
    }

private:
    const Document& doc_;
    std::string error_;
};

// Resolves an entry class's member indices once per layout (entries share one).
template <std::size_t N>
class EntryLayout {
public:
    explicit EntryLayout(const std::array<std::string_view, N>& names) : names_(names) {}
    bool resolve(Reading& r, const Object& e) {
        // The indices hold for a further entry when its layout and its value count are both
        // unchanged, since resolve checked them against that count. For 1000 entries of one layout
        // the names are looked up once.
        if (e.info == layout_ && e.count == count_) return true;
        if (!r.resolve(e, names_, index_)) return false;
        // Remembered only after success, so a failed lookup is not taken for a valid one.
        layout_ = e.info;
        count_ = e.count;
        return true;
    }
    int operator[](std::size_t k) const { return index_[k]; }

private:
    // A reference, so the names must outlive this object; the tables passed in are constants at
    // namespace scope.
    const std::array<std::string_view, N>& names_;
    std::array<int, N> index_{};
    // Marks that no layout has been resolved yet, so that the first entry goes through the lookup.
    std::uint32_t layout_ = UINT32_MAX;
    std::uint32_t count_ = 0;
};

// The same number picks the stream index from i and the name for the error text from n. Fields
// before a failing one are already filled, which is why fromDocument resets the record on failure.
bool read(Reading& r, const Object& o, PlayerData& p) {
    std::array<int, 10> i{};
    const auto& n = kPlayerMembers;
    return r.resolve(o, n, i) && r.int32(o, i[0], n[0], p.totalWIN) && r.int32(o, i[1], n[1], p.totalLOSE) &&
           r.text(o, i[2], n[2], p.grade) && r.ints(o, i[3], n[3], p.answerTRUE) &&
           r.ints(o, i[4], n[4], p.answerFALSE) && r.int32(o, i[5], n[5], p.streaksTRUE) &&
           r.int32(o, i[6], n[6], p.gold) && r.int32(o, i[7], n[7], p.gem) && r.int32(o, i[8], n[8], p.energy) &&
           r.int32(o, i[9], n[9], p.maxSlot);
}

bool read(Reading& r, const Object& o, GameData& g) {
    std::array<int, 10> i{};
    const auto& n = kGameMembers;
    // Pointers in the order of kGameMembers, so one loop can fill the ten fields; the position in
    // this table decides which name goes to which field.
    int* fields[] = {&g.progress, &g.item1, &g.item2, &g.item3, &g.item4,
                     &g.item5,    &g.item6, &g.item7, &g.item8, &g.item9};
    if (!r.resolve(o, n, i)) return false;
    for (std::size_t k = 0; k < n.size(); ++k)
        if (!r.int32(o, i[k], n[k], *fields[k])) return false;
    return true;
}

bool read(Reading& r, const Object& o, StageLevelData& s) {
    std::array<int, 21> i{};
    const auto& n = kStageMembers;
    if (!r.resolve(o, n, i) || !r.boolean(o, i[0], n[0], s.isEnd)) return false;
    // The two tables run in parallel, and entry k of both belongs to the same stage.
    int* levels[] = {&s.stageLevel1, &s.stageLevel2, &s.stageLevel3, &s.stageLevel4, &s.stageLevel5,
                     &s.stageLevel6, &s.stageLevel7, &s.stageLevelIsland, &s.stageLevelPortal, &s.stageLevelStadium};
    std::string* difficulties[] = {&s.stageDifficulties1, &s.stageDifficulties2, &s.stageDifficulties3,
                                   &s.stageDifficulties4, &s.stageDifficulties5, &s.stageDifficulties6,
                                   &s.stageDifficulties7, &s.stageDifficultiesIsland, &s.stageDifficultiesPortal,
                                   &s.stageDifficultiesStadium};
    for (std::size_t k = 0; k < 10; ++k) {
        // Skips isEnd and steps by pairs: k = 7 reads index 15, stageLevelIsland, and then index
        // 16, stageDifficultiesIsland.
        if (!r.int32(o, i[1 + 2 * k], n[1 + 2 * k], *levels[k])) return false;
        if (!r.text(o, i[2 + 2 * k], n[2 + 2 * k], *difficulties[k])) return false;
    }
    return true;
}

bool read(Reading& r, const Object& o, GuardianData& g) {
    std::array<int, 2> i{};
    const std::array<std::string_view, 2> n{"totalGuardian", "guardiansOwn"};
    if (!r.resolve(o, n, i) || !r.int32(o, i[0], n[0], g.totalGuardian)) return false;
    // Declared outside the lambda so that the resolved indices carry over from one entry to the
    // next.
    EntryLayout layout(kGuardianOwnMembers);
    const auto& m = kGuardianOwnMembers;
    return r.list(o, i[1], n[1], g.guardiansOwn, [&](const Object& e, GuardianOwn& x) {
        if (!layout.resolve(r, e)) return false;
        return r.int32(e, layout[0], m[0], x.uniqueId) && r.int32(e, layout[1], m[1], x.id) &&
               r.boolean(e, layout[2], m[2], x.isEquip) && r.int32(e, layout[3], m[3], x.curExp) &&
               r.int32(e, layout[4], m[4], x.abilityId1) && r.int32(e, layout[5], m[5], x.abilityId2) &&
               r.int32(e, layout[6], m[6], x.abilityId3) && r.int32(e, layout[7], m[7], x.abilityId4) &&
               r.int32(e, layout[8], m[8], x.plusStat);
    });
}

// Reads the one list member and turns its entries into FragmentOwn elements; a null list gives a
// record without fragments.
bool read(Reading& r, const Object& o, FragmentData& f) {
    std::array<int, 1> i{};
    const std::array<std::string_view, 1> n{"fragmentOwn"};
    if (!r.resolve(o, n, i)) return false;
    EntryLayout layout(kFragmentOwnMembers);
    const auto& m = kFragmentOwnMembers;
    return r.list(o, i[0], n[0], f.fragmentOwn, [&](const Object& e, FragmentOwn& x) {
        if (!layout.resolve(r, e)) return false;
        return r.int32(e, layout[0], m[0], x.uniqueId) && r.int32(e, layout[1], m[1], x.id) &&
               r.int32(e, layout[2], m[2], x.count) && r.int32(e, layout[3], m[3], x.summoned);
    });
}

// A single entry with a wrong member type fails the whole record, because list stops at the first
// false.
bool read(Reading& r, const Object& o, GuardianRecordData& g) {
    std::array<int, 1> i{};
    const std::array<std::string_view, 1> n{"guardianRecord"};
    if (!r.resolve(o, n, i)) return false;
    EntryLayout layout(kGuardianRecordMembers);
    const auto& m = kGuardianRecordMembers;
    return r.list(o, i[0], n[0], g.guardianRecord, [&](const Object& e, GuardianRecord& x) {
        if (!layout.resolve(r, e)) return false;
        return r.int32(e, layout[0], m[0], x.id) && r.int32(e, layout[1], m[1], x.total) &&
               r.boolean(e, layout[2], m[2], x.isReceived);
    });
}

// The four texts of an entry may be null and then read as empty, but the members themselves must
// exist in the layout.
bool read(Reading& r, const Object& o, AbilityData& a) {
    std::array<int, 1> i{};
    const std::array<std::string_view, 1> n{"ability"};
    if (!r.resolve(o, n, i)) return false;
    EntryLayout layout(kAbilityMembers);
    const auto& m = kAbilityMembers;
    return r.list(o, i[0], n[0], a.ability, [&](const Object& e, Ability& x) {
        if (!layout.resolve(r, e)) return false;
        return r.int32(e, layout[0], m[0], x.id) && r.text(e, layout[1], m[1], x.name) &&
               r.text(e, layout[2], m[2], x.desc) && r.text(e, layout[3], m[3], x.grade) &&
               r.text(e, layout[4], m[4], x.type);
    });
}

// Supplies the wording for the OtherRoot reason; a class is given by its name, and a missing root
// is covered too.
std::string describe(const Document& doc, const Object* root) {
    if (!root) return "no object";
    switch (root->kind) {
        case ObjectKind::String: return "a text";
        case ObjectKind::Array: return "an array";
        case ObjectKind::Class: return "a " + doc.classOf(*root).name;
    }
    return "something else";
}

}  // namespace

// Tells two failures apart: OtherRoot when the document is readable but its root is not this
// record's class, Malformed when the class is right but a member is missing or has the wrong type.
template <class R>
SaveCodec::Decoded<R> SaveCodec::fromDocument(const Document& doc) {
    Decoded<R> result;
    const Object* root = doc.root();
    // The kind is tested before classOf, which applies to class objects.
    if (!root || root->kind != ObjectKind::Class || doc.classOf(*root).name != className<R>()) {
        result.status = Status::OtherRoot;
        result.reason = "root is " + describe(doc, root) + ", not a " + std::string(className<R>());
        return result;
    }
    Reading reading(doc);
    if (!read(reading, *root, result.record)) {
        result.status = Status::Malformed;
        result.reason = reading.error();
        // Drops what was read before the failure, so callers get a default record rather than a
        // half-filled one.
        result.record = R{};
        return result;
    }
    result.status = Status::Ok;
    return result;
}

template <class R>
SaveCodec::Decoded<R> SaveCodec::decode(std::span<const std::uint8_t> bytes) {
    // The reader's own error is passed on in the reason, so a broken stream can be told from a bad
    // member although both are Malformed.
    const nrbf::DecodeResult stream = nrbf::decode(bytes);
    if (!stream.ok) {
        Decoded<R> result;
        result.status = Status::Malformed;
        result.reason = "not an NRBF stream: " + stream.error;
        return result;
    }
    return fromDocument<R>(stream.document);
}

#define NUMERIA_SAVE_RECORD(R)                                                                    \
    template SaveCodec::Decoded<R> SaveCodec::fromDocument<R>(const Document&);                   \
    template SaveCodec::Decoded<R> SaveCodec::decode<R>(std::span<const std::uint8_t>);
NUMERIA_SAVE_RECORD(PlayerData)
NUMERIA_SAVE_RECORD(GameData)
NUMERIA_SAVE_RECORD(StageLevelData)
NUMERIA_SAVE_RECORD(GuardianData)
NUMERIA_SAVE_RECORD(FragmentData)
NUMERIA_SAVE_RECORD(GuardianRecordData)
NUMERIA_SAVE_RECORD(AbilityData)
#undef NUMERIA_SAVE_RECORD

}  // namespace numeria
