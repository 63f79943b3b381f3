/*
 * Walks a serialised byte stream once from front to back and fills a Document, which decode hands
 * out only if the whole walk succeeds. The run loop takes top-level records, and valueRecord takes
 * those inside members and array slots; both pass object records to objectRecord, so nesting is
 * recursion through valueRecord. All steps share one read position and one error text, and a false
 * result travels straight up to decode. Class layouts must be registered before instances use
 * them, while references between objects stay bare ids until run checks them after the last
 * record.
 */
#include "save/nrbf/NrbfReader.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace numeria::nrbf {
namespace {

// [SECTION] Reader state and wire primitives

class Reader {
public:
    // Keeps pointers into the caller's bytes, not a copy, so the buffer must outlive the reader.
    // Texts are copied out as they are read.
    Reader(std::span<const std::uint8_t> bytes, Document& doc)
        : begin_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()), doc_(doc) {
        scratch_.resize(kMaxDepth + 1);  // never reallocated, so references into it stay valid
        // Every stored value takes at least one byte of the stream, most take four.
        doc.values.reserve(bytes.size() / 4 + 16);
        // Only a starting capacity: 3200 bytes reserve room for 108 objects, and a stream of
        // smaller records still grows the list.
        doc.objects.reserve(bytes.size() / 32 + 8);
    }

    bool run();
    std::string error() const { return error_; }

private:
    // Returns false in every case, so callers can write `return fail(...)`. The first message
    // wins, because a caller further up may fail again after the real cause. The offset is the
    // current position, which usually lies just past the field that was refused.
    bool fail(std::string_view why) {
        if (error_.empty()) error_ = std::string(why) + " (at byte " + std::to_string(p_ - begin_) + ")";
        return false;
    }
    bool cut() { return fail("stream cut short"); }
    // Relies on p_ never passing end_; a negative difference would turn into a huge unsigned count
    // and defeat every bounds check.
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }

    // Like the other fixed-size reads below, this checks the length before moving p_, so a cut is
    // reported at the start of the value that did not fit.
    bool u8(std::uint8_t& v) {
        if (left() < 1) return cut();
        v = *p_++;
        return true;
    }
    bool i32(std::int32_t& v) {
        if (left() < 4) return cut();
        std::uint32_t u = 0;
        std::memcpy(&u, p_, 4);  // the wire is little-endian, as is every target we build for
        p_ += 4;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    // Takes n from 1 to 8. The bits are cleared first, so the bytes above n are zero: a two-byte
    // -1 is held as 0xFFFF, without sign extension.
    bool raw(std::size_t n, std::uint64_t& bits) {
        if (left() < n) return cut();
        bits = 0;
        std::memcpy(&bits, p_, n);
        p_ += n;
        return true;
    }
    // A LengthPrefixedString: 7-bit groups, low first, at most 5 bytes, below 2^31.
    bool text(std::string& out) {
        // Example: the bytes AC 02 give 0x2C | (2 << 7) = 44 + 256 = 300.
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = 0;
            if (!u8(b)) return false;
            // The fifth byte supplies bits 28 to 30, so its largest value is 7. This also refuses
            // a continuation bit there, which is what ends the loop after five bytes at the
            // latest.
            if (i == 4 && b > 0x07) return fail("text length does not fit 31 bits");
            length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        // Compared before assign, so a false length cannot cause a large allocation.
        if (length > left()) return cut();
        out.assign(reinterpret_cast<const char*>(p_), length);
        p_ += length;
        return true;
    }
    // bytesEach is the least number of stream bytes one counted item takes; 0 skips that limit for
    // counts which may rightly exceed the bytes left.
    bool count(std::int32_t& n, std::size_t bytesEach, std::string_view what) {
        if (!i32(n)) return false;
        if (n < 0) return fail(std::string(what) + " is negative");
        // Dividing the bytes left avoids a product that could overflow. With 10 bytes left and 4
        // bytes each, a count of 2 passes and 3 fails.
        if (bytesEach > 0 && static_cast<std::size_t>(n) > left() / bytesEach)
            return fail(std::string(what) + " exceeds the bytes left");
        return true;
    }

    // [SECTION] Type entries and values

    bool primitiveType(PrimitiveType& t, bool allowString) {
        std::uint8_t b = 0;
        if (!u8(b)) return false;
        t = static_cast<PrimitiveType>(b);
        // Runs ahead of the range test below, so primitiveSize is called with whatever byte the
        // stream holds.
        const int size = primitiveSize(t);
        // String is accepted only for a typed primitive value; in member and element types it has
        // a binary type of its own. Callers test for Null themselves.
        if (b == 0 || b == 4 || b > 18 || size < 0 || (!allowString && t == PrimitiveType::String))
            return fail("bad primitive type " + std::to_string(b));
        return true;
    }
    bool primitive(PrimitiveType t, Value& out);
    bool memberTypes(std::vector<MemberType>& types, std::int32_t n);
    bool classTypeInfo(MemberType& t);
    // One value record (a member of an untyped or non-primitive slot, or an array slot).
    // `nulls` receives the length of a null run; null when runs are not allowed.
    bool valueRecord(Value& out, std::int64_t* nulls);
    bool library();

    // [SECTION] Object records

    bool objectRecord(RecordType t, std::int32_t& id);
    bool classRecord(RecordType t, std::int32_t& id);
    bool classValues(std::int32_t id, std::uint32_t classIndex);
    bool stringRecord(std::int32_t& id);
    bool arrayRecord(RecordType t, std::int32_t& id);
    bool arraySlots(const ArrayInfo& info, std::vector<Value>& slots);
    void addObject(std::int32_t id, ObjectKind kind, std::uint32_t info, std::vector<Value>& values);

    // Values of the record being read at the current nesting level.
    std::vector<Value>& scratch() {
        // One buffer per nesting level keeps its capacity between records. An array nested in a
        // slot runs at a deeper level, so clearing its buffer leaves the outer array's slots
        // alone.
        std::vector<Value>& s = scratch_[static_cast<std::size_t>(depth_)];
        s.clear();
        return s;
    }

    // begin_ <= p_ <= end_ holds throughout; begin_ serves the offsets in error messages.
    const std::uint8_t* begin_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    Document& doc_;
    std::string error_;
    // 0 for top-level records and at most kMaxDepth - 1 for nested ones. valueRecord raises it
    // around each nested record and lowers it again on failure too.
    int depth_ = 0;
    std::vector<std::vector<Value>> scratch_;
    std::unordered_map<std::int32_t, std::uint32_t> classById_;  // class record id -> layout
    // Per class layout (by index into doc_.classes): the primitive type of each member,
    // None for members that are records; and whether all are fixed-size primitives, so
    // that an instance reads with one bounds check.
    struct Plan {
        // None also covers each member of a class record without type entries, whose values then
        // come as full records.
        std::vector<PrimitiveType> members;
        // Holds 0 for a member that is a record or varies in length.
        std::vector<std::uint8_t> sizes;  // bytes of each member, when fixed
        bool fixed = false;
        // Sum of the sizes, meaningful only when fixed is set: Int32, Boolean and Double give 4 +
        // 1 + 8 = 13.
        std::size_t bytes = 0;
    };
    // Must stay in step with doc_.classes, since one index serves both; classRecord adds to the
    // two together.
    std::vector<Plan> plans_;
    // Remembers the last layout looked up, as runs of instances tend to share one. UINT32_MAX
    // marks it as empty, because the id 0 could also come from the stream.
    std::int32_t lastMetadataId_ = 0;
    std::uint32_t lastMetadataClass_ = UINT32_MAX;
};

// Reads a bare value whose type is already known. Fixed-size types keep their bits in the Value;
// Char, Decimal and String put their text in the document and keep what addText returns.
bool Reader::primitive(PrimitiveType t, Value& out) {
    if (t == PrimitiveType::Int32) {  // nearly every value of a save file
        std::int32_t v = 0;
        if (!i32(v)) return false;
        out = Value::int32(v);
        return true;
    }
    // Sets the type now, so the fixed-size cases below only have to fill in the bits.
    out = Value::raw(t, 0);
    switch (t) {
        case PrimitiveType::Boolean: {
            std::uint8_t b = 0;
            if (!u8(b)) return false;
            // Any non-zero byte becomes 1, so all true values have the same bits.
            out.bits = b != 0 ? 1 : 0;
            return true;
        }
        case PrimitiveType::Char: {
            std::uint8_t lead = 0;
            if (left() < 1) return cut();
            lead = *p_;
            // A Char has no length prefix; its lead byte tells its size. 0xE2 & 0xF0 is 0xE0, so
            // three bytes are taken, while a continuation byte such as 0x80 matches no pattern and
            // gives 0.
            const std::size_t n = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3
                                : (lead & 0xf8) == 0xf0                  ? 4
                                                                         : 0;
            if (n == 0) return fail("bad UTF-8 character");
            if (left() < n) return cut();
            out = Value::textual(t, doc_.addText(std::string(reinterpret_cast<const char*>(p_), n)));
            p_ += n;
            return true;
        }
        // A Decimal travels as length-prefixed text and stays text here, so no digits are lost to
        // a conversion.
        case PrimitiveType::Decimal:
        case PrimitiveType::String: {
            std::string s;
            if (!text(s)) return false;
            out = Value::textual(t, doc_.addText(std::move(s)));
            return true;
        }
        default: {
            const int size = primitiveSize(t);
            // Stops types that have no fixed size before the cast below could turn a negative size
            // into a huge one.
            if (size <= 0) return fail("primitive type without a value");
            return raw(static_cast<std::size_t>(size), out.bits);
        }
    }
}

// The library id is not looked up here, since its library record may come later; run checks it at
// the end.
bool Reader::classTypeInfo(MemberType& t) {
    if (!text(t.className)) return false;
    return i32(t.libraryId);
}

// Two passes, because the stream lists the binary types of all members first and then the extra
// data in the same order. For an Int32, a string and a system class that is three type bytes, then
// the Int32 code, then the class name. n must not be negative.
bool Reader::memberTypes(std::vector<MemberType>& types, std::int32_t n) {
    // Each member has at least its one type byte, so this bounds the resize.
    if (static_cast<std::size_t>(n) > left()) return cut();
    types.resize(static_cast<std::size_t>(n));
    for (MemberType& t : types) {
        std::uint8_t b = 0;
        if (!u8(b)) return false;
        if (b > 7) return fail("bad binary type " + std::to_string(b));
        t.binaryType = static_cast<BinaryType>(b);
    }
    for (MemberType& t : types) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!primitiveType(t.primitive, false)) return false;
                if (t.primitive == PrimitiveType::Null) return fail("member of primitive type Null");
                break;
            case BinaryType::SystemClass:
                if (!text(t.className)) return false;
                break;
            case BinaryType::Class:
                if (!classTypeInfo(t)) return false;
                break;
            // The other binary types carry no extra data, so nothing may be consumed for them.
            default: break;
        }
    }
    return true;
}

bool Reader::library() {
    Library lib;
    if (!i32(lib.id) || !text(lib.name)) return false;
    // Classes name libraries by id alone, so a repeated id would make them ambiguous.
    if (doc_.findLibrary(lib.id)) return fail("library id " + std::to_string(lib.id) + " given twice");
    doc_.libraries.push_back(std::move(lib));
    return true;
}

// Loops only to step over library records; any other record returns. `nulls` is written for a null
// run alone, so a caller must preset it to 1 to count single records.
bool Reader::valueRecord(Value& out, std::int64_t* nulls) {
    for (;;) {
        std::uint8_t b = 0;
        if (!u8(b)) return false;
        const auto t = static_cast<RecordType>(b);
        switch (t) {
            case RecordType::BinaryLibrary:
                if (!library()) return false;
                continue;  // a library record stands just before the record that uses it
            case RecordType::ObjectNull:
                out = Value::null();
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A class member is exactly one value, so classValues passes null here and a run
                // is refused.
                if (!nulls) return fail("null run outside an array");
                std::int32_t n = 0;
                if (t == RecordType::ObjectNullMultiple256) {
                    std::uint8_t c = 0;
                    if (!u8(c)) return false;
                    n = c;
                } else if (!i32(n)) {
                    return false;
                }
                // A run of 0 would let the loop in arraySlots go round without filling a slot.
                if (n < 1) return fail("null run of " + std::to_string(n));
                *nulls = n;
                out = Value::null();
                return true;
            }
            // The target may come later in the stream, so only the id is kept.
            case RecordType::MemberReference: {
                std::int32_t id = 0;
                if (!i32(id)) return false;
                out = Value::reference(id);
                return true;
            }
            case RecordType::MemberPrimitiveTyped: {
                PrimitiveType pt = PrimitiveType::None;
                if (!primitiveType(pt, true)) return false;
                if (pt == PrimitiveType::Null) return fail("typed primitive of type Null");
                return primitive(pt, out);
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                // Each level is several calls on the stack (valueRecord, objectRecord, then the
                // class or array reader), so the limit keeps input from exhausting it.
                if (depth_ + 1 >= kMaxDepth) return fail("records nested too deep");
                ++depth_;
                std::int32_t id = 0;
                const bool ok = objectRecord(t, id);
                --depth_;
                if (!ok) return false;
                // A record written inline is stored like a reference to it, so users of the
                // document need not tell the two apart.
                out = Value::reference(id);
                return true;
            }
            default:
                return fail("record type " + std::to_string(b) + " cannot stand here");
        }
    }
}

// Appends the collected values in one block, which keeps an object's range contiguous. For arrays,
// count is the number of stored values, not of slots, as a null run takes one value.
void Reader::addObject(std::int32_t id, ObjectKind kind, std::uint32_t info, std::vector<Value>& values) {
    Object o;
    o.id = id;
    o.kind = kind;
    o.info = info;
    o.first = static_cast<std::uint32_t>(doc_.values.size());
    o.count = static_cast<std::uint32_t>(values.size());
    doc_.values.insert(doc_.values.end(), values.begin(), values.end());
    doc_.addObject(o);
}

// The default branch treats any other type as a class record, so callers must filter the types
// first. The id is handed back for valueRecord to refer to.
bool Reader::objectRecord(RecordType t, std::int32_t& id) {
    switch (t) {
        case RecordType::BinaryObjectString: return stringRecord(id);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return arrayRecord(t, id);
        default: return classRecord(t, id);
    }
}

// A string object owns no values; its info holds the text index instead.
bool Reader::stringRecord(std::int32_t& id) {
    std::string s;
    if (!i32(id) || !text(s)) return false;
    Object o;
    o.id = id;
    o.kind = ObjectKind::String;
    o.info = doc_.addText(std::move(s));
    doc_.addObject(o);
    return true;
}

// ClassWithId borrows the layout of an earlier record; the other forms bring their own, which is
// registered before the values are read.
bool Reader::classRecord(RecordType t, std::int32_t& id) {
    if (t == RecordType::ClassWithId) {
        std::int32_t metadata = 0;
        if (!i32(id) || !i32(metadata)) return false;
        std::uint32_t classIndex = 0;
        // The remembered layout cannot go stale, because an id that is already in classById_ is
        // refused below rather than replaced.
        if (metadata == lastMetadataId_ && lastMetadataClass_ != UINT32_MAX) {
            classIndex = lastMetadataClass_;
        } else {
            // Only records that bring a layout are in this map, so metadata naming a ClassWithId
            // instance fails as well.
            const auto it = classById_.find(metadata);
            if (it == classById_.end())
                return fail("ClassWithId names metadata " + std::to_string(metadata) + " that no earlier class record has");
            classIndex = it->second;
            lastMetadataId_ = metadata;
            lastMetadataClass_ = classIndex;
        }
        return classValues(id, classIndex);
    }
    ClassInfo info;
    info.system = t == RecordType::SystemClassWithMembers || t == RecordType::SystemClassWithMembersAndTypes;
    info.typed = t == RecordType::SystemClassWithMembersAndTypes || t == RecordType::ClassWithMembersAndTypes;
    std::int32_t n = 0;
    // Every member name takes at least its length byte, so the count is held to the bytes left
    // before the names are allocated.
    if (!i32(id) || !text(info.name) || !count(n, 1, "member count")) return false;
    info.memberNames.resize(static_cast<std::size_t>(n));
    for (std::string& name : info.memberNames)
        if (!text(name)) return false;
    if (info.typed && !memberTypes(info.memberTypes, n)) return false;
    // The library id follows the names and type entries. Unlike those of member types, it must
    // already be known at this point.
    if (!info.system && !i32(info.libraryId)) return false;
    if (!info.system && !doc_.findLibrary(info.libraryId))
        return fail("class " + info.name + " names library " + std::to_string(info.libraryId) + " before any such library");
    Plan plan;
    // A typed class with no members stays fixed with 0 bytes and reads as an empty object.
    plan.fixed = info.typed;
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        const bool primitive = info.typed && info.memberTypes[i].binaryType == BinaryType::Primitive;
        const PrimitiveType t = primitive ? info.memberTypes[i].primitive : PrimitiveType::None;
        plan.members.push_back(t);
        const int size = primitive ? primitiveSize(t) : 0;
        plan.sizes.push_back(static_cast<std::uint8_t>(size > 0 ? size : 0));
        if (size <= 0) plan.fixed = false;
        else plan.bytes += static_cast<std::size_t>(size);
    }
    // Moves info away, so the plan, which needs its names and types, has to be complete by now.
    const std::uint32_t classIndex = doc_.addClass(std::move(info));
    plans_.push_back(std::move(plan));
    // Done before the values are read, so a record nested in this one can already use the layout:
    // the first node of a linked list may hold its next node inline as a ClassWithId.
    if (!classById_.emplace(id, classIndex).second)
        return fail("object id " + std::to_string(id) + " given twice");
    return classValues(id, classIndex);
}

// classIndex must have an entry in plans_. The object's range starts at the current end of
// doc_.values and holds one value per member.
bool Reader::classValues(std::int32_t id, std::uint32_t classIndex) {
    Object o;
    o.id = id;
    o.kind = ObjectKind::Class;
    o.info = classIndex;
    o.first = static_cast<std::uint32_t>(doc_.values.size());
    const Plan& plan = plans_[classIndex];
    const std::size_t n = plan.members.size();
    o.count = static_cast<std::uint32_t>(n);
    if (plan.fixed) {
        // Only fixed-size primitives (every entry of a save file): one bounds check.
        if (left() < plan.bytes) return cut();
        for (std::size_t k = 0; k < n; ++k) {
            const PrimitiveType t = plan.members[k];
            std::uint64_t bits = 0;
            switch (plan.sizes[k]) {  // plan.fixed: 1, 2, 4 or 8
                case 1: bits = *p_; p_ += 1; break;
                case 2: std::memcpy(&bits, p_, 2); p_ += 2; break;
                case 4: std::memcpy(&bits, p_, 4); p_ += 4; break;
                default: std::memcpy(&bits, p_, 8); p_ += 8; break;
            }
            // Matches what primitive() does, so a Boolean has the same bits whichever path read
            // it.
            if (t == PrimitiveType::Boolean) bits = bits != 0;
            doc_.values.push_back(Value::raw(t, bits));
        }
        doc_.addObject(o);
        return true;
    }
    // The members go straight into the document; records nested in them are appended
    // after this object's range, so only indices into doc_.values are held.
    doc_.values.resize(o.first + n);
    for (std::size_t i = 0; i < n; ++i) {
        // Read into a local, because a nested record can make doc_.values reallocate and leave a
        // reference into it dangling.
        Value v;
        const PrimitiveType t = plans_[classIndex].members[i];  // a nested record may grow plans_
        if (t != PrimitiveType::None) {
            if (!primitive(t, v)) return false;
        } else if (!valueRecord(v, nullptr)) {
            return false;
        }
        // With first = 10 and two members, they land in 10 and 11, while values of a record nested
        // in either start at 12 or later.
        doc_.values[o.first + i] = v;
    }
    doc_.addObject(o);
    return true;
}

// BinaryArray spells out rank, lengths, optional lower bounds and element type; the
// single-dimension records have one length and mostly imply the type. Both end in the same
// ArrayInfo, so the slots are read by one routine.
bool Reader::arrayRecord(RecordType t, std::int32_t& id) {
    ArrayInfo info;
    info.record = t;
    if (t == RecordType::BinaryArray) {
        std::uint8_t at = 0;
        std::int32_t rank = 0;
        if (!i32(id) || !u8(at)) return false;
        if (at > 5) return fail("bad array type " + std::to_string(at));
        info.arrayType = static_cast<BinaryArrayType>(at);
        if (!count(rank, 4, "array rank")) return false;
        if (rank < 1 || rank > 32) return fail("array rank " + std::to_string(rank));
        info.lengths.resize(static_cast<std::size_t>(rank));
        info.length = 1;
        for (std::int32_t& l : info.lengths) {
            if (!i32(l)) return false;
            if (l < 0) return fail("negative array length");
            // Both factors are at most INT32_MAX, so the product stays below 2^62 and can be
            // tested after each step. 3 by 4 gives 12 slots; 70000 by 70000 gives 4.9 billion and
            // is refused.
            info.length *= l;
            if (info.length > INT32_MAX) return fail("array has more than 2^31 slots");
        }
        const bool offsets = info.arrayType == BinaryArrayType::SingleOffset ||
                             info.arrayType == BinaryArrayType::JaggedOffset ||
                             info.arrayType == BinaryArrayType::RectangularOffset;
        if (offsets) {
            info.lowerBounds.resize(static_cast<std::size_t>(rank));
            // Lower bounds shift the indices but do not change the number of slots.
            for (std::int32_t& b : info.lowerBounds)
                if (!i32(b)) return false;
        }
        std::vector<MemberType> types;
        if (!memberTypes(types, 1)) return false;
        info.element = std::move(types[0]);
    } else {
        std::int32_t length = 0;
        // No limit against the bytes left: an array of a million nulls is valid in a few bytes.
        // arraySlots does the checking that fits the element type.
        if (!i32(id) || !count(length, 0, "array length")) return false;
        info.lengths = {length};
        info.length = length;
        if (t == RecordType::ArraySinglePrimitive) {
            PrimitiveType pt = PrimitiveType::None;
            if (!primitiveType(pt, false)) return false;
            if (pt == PrimitiveType::Null) return fail("array of primitive type Null");
            info.element = MemberType::primitiveOf(pt);
        } else if (t == RecordType::ArraySingleString) {
            info.element = MemberType::string();
        } else {
            info.element = MemberType{};  // Object
        }
    }
    const std::uint32_t arrayIndex = static_cast<std::uint32_t>(doc_.arrays.size());
    // Copied rather than moved, because arraySlots still reads info, and a nested array may
    // reallocate doc_.arrays. The index taken above stays valid through that.
    doc_.arrays.push_back(info);
    // Slots are gathered apart from the document, since nested records append their own values to
    // it meanwhile and would split this array's range.
    std::vector<Value>& slots = scratch();
    if (!arraySlots(info, slots)) return false;
    addObject(id, ObjectKind::Array, arrayIndex, slots);
    return true;
}

bool Reader::arraySlots(const ArrayInfo& info, std::vector<Value>& slots) {
    const std::int64_t length = info.length;
    // Primitive elements stand back to back without record bytes, so they can be neither null nor
    // references.
    if (info.element.binaryType == BinaryType::Primitive) {
        const int size = primitiveSize(info.element.primitive);
        // Fixed-size values must all fit in the bytes left; variable ones take a byte each at least.
        const std::size_t each = size > 0 ? static_cast<std::size_t>(size) : 1;
        if (static_cast<std::size_t>(length) > left() / each) return cut();
        slots.resize(static_cast<std::size_t>(length));
        for (Value& v : slots)
            if (!primitive(info.element.primitive, v)) return false;
        return true;
    }
    std::int64_t filled = 0;  // slots read so far
    while (filled < length) {
        Value v;
        // Stays 1 for any record that fills a single slot.
        std::int64_t run = 1;
        if (!valueRecord(v, &run)) return false;
        // Checked before adding, so filled ends exactly at length.
        if (run > length - filled) return fail("null run runs past the array's end");
        filled += run;
        // For five slots sent as a run of 3, a single null and a reference, filled goes 3, 4, 5
        // and two values are stored: a run of 4 and the reference.
        if (v.isNull()) {
            // Consecutive nulls are one stored run, whatever records they came in.
            if (!slots.empty() && slots.back().isNull())
                slots.back().bits = slots.back().nullRun() + static_cast<std::uint64_t>(run);
            else
                slots.push_back(Value::nulls(static_cast<std::uint64_t>(run)));
            continue;
        }
        slots.push_back(v);
    }
    // info.length still tells the full size: a reference followed by nine nulls stores one value
    // for ten slots. At most one entry has to go, as neighbouring nulls were merged.
    if (!slots.empty() && slots.back().isNull()) slots.pop_back();  // trailing nulls stay implicit
    return true;
}

// [SECTION] The stream

bool Reader::run() {
    // Tested separately so that empty input gets its own message instead of a cut stream.
    if (p_ == end_) return fail("empty stream");
    std::uint8_t b = 0;
    if (!u8(b)) return false;
    if (b != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        return fail("no serialisation header");
    // All four header fields are read to reach the first record, though headerId is not kept.
    std::int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!i32(rootId) || !i32(headerId) || !i32(major) || !i32(minor)) return false;
    if (major != 1 || minor != 0) return fail("unknown format version");
    doc_.rootId = rootId;
    // Leaves only at MessageEnd or on failure; a stream that lacks it runs out of bytes in u8 and
    // fails.
    for (;;) {
        if (!u8(b)) return false;
        const auto t = static_cast<RecordType>(b);
        if (t == RecordType::MessageEnd) break;
        if (t == RecordType::BinaryLibrary) {
            if (!library()) return false;
            continue;
        }
        // Nulls, references and typed primitives are refused here, because at the top level no
        // slot would receive them.
        switch (t) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                std::int32_t id = 0;
                if (!objectRecord(t, id)) return false;
                break;
            }
            default:
                return fail("record type " + std::to_string(b) + " cannot stand at the top level");
        }
    }
    if (p_ != end_) return fail(std::to_string(left()) + " bytes after MessageEnd");

    // The graph: ids unique, every reference and library resolved.
    if (!doc_.index()) return fail("two objects share an id");
    // Class members and array slots share this one list, so a single pass covers both.
    for (const Value& v : doc_.values)
        if (v.isReference() && !doc_.find(v.ref()))
            return fail("reference to object " + std::to_string(v.ref()) + ", which the stream does not hold");
    // Only the Class binary type carries a library id; other types pass unchecked.
    auto libraryKnown = [&](const MemberType& t) {
        return t.binaryType != BinaryType::Class || doc_.findLibrary(t.libraryId) != nullptr;
    };
    for (const ClassInfo& c : doc_.classes)
        for (const MemberType& t : c.memberTypes)
            if (!libraryKnown(t)) return fail("member type " + t.className + " names an unknown library");
    for (const ArrayInfo& a : doc_.arrays)
        if (!libraryKnown(a.element)) return fail("array element type " + a.element.className + " names an unknown library");
    return true;
}

}  // namespace

// The reader writes straight into the result. On failure the half-filled document is replaced by
// an empty one, so a caller never sees part of a graph.
DecodeResult decode(std::span<const std::uint8_t> bytes) {
    DecodeResult result;
    Reader reader(bytes, result.document);
    result.ok = reader.run();
    if (!result.ok) {
        result.error = reader.error();
        result.document = Document{};
    }
    return result;
}

}  // namespace numeria::nrbf
