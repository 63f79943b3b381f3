/*
 * Encodes the object graph of a Document by a breadth-first walk from its root. run() writes the
 * stream header, then the root, then works through queue_ until nothing new turns up. While one
 * object's values are written, slot() gives each object it first meets an id and queues it, so the
 * record itself comes later and the value holds only a reference; strings are the exception and
 * are written on the spot. The id tables and nextId_ are shared by all the methods, so the order
 * of the writes decides the numbering and must not change.
 */
#include "save/nrbf/NrbfWriter.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace numeria::nrbf {
namespace {

// Serves one run only: run() moves the buffer out, and the tables keep the ids of the stream just
// written. It holds a reference to the document and views into its texts, so the document must
// stay alive and unchanged until run() returns.
class Writer {
public:
    // The tables run parallel to the document's own vectors and are indexed the same way: object i
    // has its id in ids_[i], class layout c has its sizes in fixedSizes_[c].
    explicit Writer(const Document& doc)
        : doc_(doc), ids_(doc.objects.size(), 0), libraryIds_(doc.libraries.size(), 0),
          classFirst_(doc.classes.size(), 0), fixedBytes_(doc.classes.size(), 0), fixedSizes_(doc.classes.size()) {
        // A class whose members are all fixed-size primitives writes each instance in
        // one go (every entry of a save file).
        for (std::size_t c = 0; c < doc.classes.size(); ++c) {
            const ClassInfo& info = doc.classes[c];
            std::size_t bytes = 0;
            // A class without members stays out too, since a byte total of 0 is the mark for "not
            // fixed"; the general path then simply writes no values for it.
            bool fixed = info.typed && !info.memberTypes.empty();
            for (const MemberType& t : info.memberTypes) {
                const int size = t.binaryType == BinaryType::Primitive ? primitiveSize(t.primitive) : 0;
                if (size <= 0) fixed = false;
                bytes += static_cast<std::size_t>(std::max(size, 0));
            }
            if (!fixed) continue;
            fixedBytes_[c] = bytes;
            // Example: members Int32, Boolean and Double give a total of 13 bytes and the sizes 4,
            // 0x81, 8. Boolean needs its own mark because classObject reduces its value to 0 or 1,
            // while other one-byte values are copied as they are.
            for (const MemberType& t : info.memberTypes)  // bytes of each; 0x81: a Boolean byte
                fixedSizes_[c].push_back(t.primitive == PrimitiveType::Boolean
                                             ? 0x81
                                             : static_cast<std::uint8_t>(primitiveSize(t.primitive)));
        }
        std::size_t textBytes = 0;
        for (const std::string& t : doc.texts) textBytes += t.size() + 2;
        // Only an estimate to save reallocations: room() grows the buffer if it is too small and
        // run() cuts off the excess. With no texts, 100 values and 10 objects it starts at 64 +
        // 500 + 80 = 644 bytes.
        out_.resize(64 + textBytes + doc.values.size() * 5 + doc.objects.size() * 8);
    }

    std::vector<std::uint8_t> run();

private:
    // [SECTION] Wire primitives
    // Room for n more bytes at the end of what is written.
    std::uint8_t* room(std::size_t n) {
        // Growth at least doubles the buffer, so many small writes stay cheap; one large write
        // gets exactly what it needs. Resizing may move the storage, so a returned pointer holds
        // only until the next call of room().
        if (size_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, size_ + n));
        std::uint8_t* p = out_.data() + size_;
        size_ += n;
        return p;
    }
    void u8(std::uint8_t v) { *room(1) = v; }
    void i32(std::int32_t v) {
        // Goes through unsigned so that the shifts are plain bit moves for negative numbers too:
        // -1 becomes FF FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        std::uint8_t* p = room(4);
        p[0] = static_cast<std::uint8_t>(u);
        p[1] = static_cast<std::uint8_t>(u >> 8);
        p[2] = static_cast<std::uint8_t>(u >> 16);
        p[3] = static_cast<std::uint8_t>(u >> 24);
    }
    void bytes(const void* data, std::size_t n) {
        // An empty text may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (n) std::memcpy(room(n), data, n);
    }
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
    void text(std::string_view s) {
        std::size_t n = s.size();
        // Length prefix of seven bits a byte, low bits first, with the top bit set while more
        // follow: 300 is written as AC 02. The test stands at the end so that an empty text still
        // gets its single length byte 0.
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            u8(b);
        } while (n);
        bytes(s.data(), s.size());
    }
    void primitive(PrimitiveType t, const Value& v);

    // [SECTION] Graph walk
    std::uint32_t indexOf(const Object* o) const { return static_cast<std::uint32_t>(o - doc_.objects.data()); }
    std::int32_t library(std::int32_t documentId);
    void memberType(const MemberType& t, bool info);
    void slot(const Value& v);  // a non-primitive member or array slot
    void nulls(std::int64_t run);
    void object(const Object& o, std::int32_t id);
    void classObject(const Object& o, std::int32_t id);
    void arrayObject(const Object& o, std::int32_t id);

    const Document& doc_;
    std::vector<std::uint8_t> out_;  // sized ahead; the first size_ bytes are written
    std::size_t size_ = 0;
    std::vector<std::int32_t> ids_;         // per object: its id in this stream, 0 if not met
    std::vector<std::int32_t> libraryIds_;  // per library: its id in this stream, 0 if not written
    std::vector<std::int32_t> classFirst_;  // per class layout: id of its first record, 0 if none
    std::vector<std::size_t> fixedBytes_;   // per class layout: bytes of its values if all fixed-size, else 0
    std::vector<std::vector<std::uint8_t>> fixedSizes_;  // and then the bytes of each value
    // Keyed by content and not by object, so two string objects with equal text share one record.
    // The keys view the document's texts and own nothing.
    std::unordered_map<std::string_view, std::int32_t> textIds_;
    // Indices into the document's objects, in the order they were met. Entries are never removed;
    // run() moves a read position along instead.
    std::vector<std::uint32_t> queue_;
    // One counter for objects and libraries alike, so no two of them share an id.
    std::int32_t nextId_ = 1;
};

// The declared type t decides how many bytes are written, whatever v holds. A null or a value of
// another kind becomes zero or an empty text, because a reader takes the width from the
// declaration and would lose its place if bytes were left out.
void Writer::primitive(PrimitiveType t, const Value& v) {
    const bool has = v.kind == Value::Kind::Primitive;
    if (t == PrimitiveType::Int32) {  // nearly every value of a save file
        // Keeps the low 32 bits, so bits of FFFFFFFF are written as -1.
        i32(has ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v.bits)) : 0);
        return;
    }
    if (isTextPrimitive(t)) {
        std::string_view s = has && isTextPrimitive(v.type) ? doc_.primitiveText(v) : std::string_view{};
        if (t == PrimitiveType::Char) {
            // A Char has no length prefix, so writing nothing would shift all that follows; a
            // missing one becomes a single zero byte.
            if (s.empty()) s = std::string_view("\0", 1);
            bytes(s.data(), s.size());
        } else {
            text(s);
        }
        return;
    }
    const int size = primitiveSize(t);
    std::uint64_t bits = has ? v.bits : 0;
    // Low byte first: a two-byte 258 is written as 02 01.
    for (int i = 0; i < size; ++i, bits >>= 8) u8(static_cast<std::uint8_t>(bits));
}

// Turns a library id of the document into its id in this stream, writing the BinaryLibrary record
// on first use. That write goes to the current end of the buffer, so a caller must ask for the
// library before it begins the record that refers to it.
std::int32_t Writer::library(std::int32_t documentId) {
    for (std::size_t i = 0; i < doc_.libraries.size(); ++i) {
        if (doc_.libraries[i].id != documentId) continue;
        if (libraryIds_[i] == 0) {
            libraryIds_[i] = nextId_++;
            record(RecordType::BinaryLibrary);
            i32(libraryIds_[i]);
            text(doc_.libraries[i].name);
        }
        return libraryIds_[i];
    }
    return documentId;  // not in the document: a document the reader would not produce
}

// The format lists the type bytes of all members first and their extra information after that, so
// callers make two passes: info false for the first, true for the second.
void Writer::memberType(const MemberType& t, bool info) {
    if (!info) {
        u8(static_cast<std::uint8_t>(t.binaryType));
        return;
    }
    switch (t.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(t.primitive)); break;
        case BinaryType::SystemClass: text(t.className); break;
        case BinaryType::Class:
            text(t.className);
            i32(library(t.libraryId));  // already written by the caller; this maps the id
            break;
        // The remaining types are complete with their type byte and add nothing here.
        default: break;
    }
}

void Writer::nulls(std::int64_t run) {
    // Zero is an ordinary input: arrayObject calls this before each stored value, whether or not
    // nulls are waiting.
    if (run <= 0) return;
    if (run == 1) {
        record(RecordType::ObjectNull);
    } else if (run < 256) {
        record(RecordType::ObjectNullMultiple256);
        u8(static_cast<std::uint8_t>(run));
    } else {
        record(RecordType::ObjectNullMultiple);
        i32(static_cast<std::int32_t>(run));
    }
}

void Writer::slot(const Value& v) {
    // A primitive in a slot not declared as primitive carries its own type byte, since the reader
    // cannot learn the type from the declaration.
    if (v.kind == Value::Kind::Primitive) {
        record(RecordType::MemberPrimitiveTyped);
        u8(static_cast<std::uint8_t>(v.type));
        primitive(v.type, v);
        return;
    }
    // A null value and a reference that find() cannot resolve both end as ObjectNull.
    const Object* o = v.isReference() ? doc_.find(v.ref()) : nullptr;
    if (!o) {
        record(RecordType::ObjectNull);
        return;
    }
    const std::uint32_t i = indexOf(o);
    if (ids_[i] != 0) {
        record(RecordType::MemberReference);
        i32(ids_[i]);
        return;
    }
    if (o->kind == ObjectKind::String) {
        const std::string_view s = doc_.textOf(*o);
        if (const auto it = textIds_.find(s); it != textIds_.end()) {
            // Notes the shared id for this object as well, so its next use is answered by the ids_
            // test above without a text lookup.
            ids_[i] = it->second;
            record(RecordType::MemberReference);
            i32(it->second);
            return;
        }
        ids_[i] = nextId_++;
        textIds_.emplace(s, ids_[i]);
        record(RecordType::BinaryObjectString);
        i32(ids_[i]);
        text(s);
        return;
    }
    // The id is set before the object's record exists. That makes this a forward reference, and it
    // also ends cycles: an object that points back to itself or to its owner finds an id here and
    // is not queued again.
    ids_[i] = nextId_++;
    queue_.push_back(i);
    record(RecordType::MemberReference);
    i32(ids_[i]);
}

void Writer::object(const Object& o, std::int32_t id) {
    switch (o.kind) {
        // Reached only when the root itself is a string, as slot() writes all others in place and
        // never queues them.
        case ObjectKind::String:
            textIds_.emplace(doc_.textOf(o), id);
            record(RecordType::BinaryObjectString);
            i32(id);
            text(doc_.textOf(o));
            break;
        case ObjectKind::Class: classObject(o, id); break;
        case ObjectKind::Array: arrayObject(o, id); break;
    }
}

void Writer::classObject(const Object& o, std::int32_t id) {
    const ClassInfo& c = doc_.classOf(o);
    // A reference into the table, which stays valid across the library calls below because
    // classFirst_ is never resized after construction.
    std::int32_t& first = classFirst_[o.info];
    if (first != 0) {
        record(RecordType::ClassWithId);
        i32(id);
        i32(first);
    } else {
        // Libraries first: a BinaryLibrary record may not stand inside a class record.
        std::int32_t libraryId = 0;
        if (!c.system) libraryId = library(c.libraryId);
        for (const MemberType& t : c.memberTypes)
            if (t.binaryType == BinaryType::Class) library(t.libraryId);
        record(c.typed ? (c.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes)
                       : (c.system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers));
        i32(id);
        text(c.name);
        i32(static_cast<std::int32_t>(c.memberNames.size()));
        for (const std::string& name : c.memberNames) text(name);
        if (c.typed) {
            for (const MemberType& t : c.memberTypes) memberType(t, false);
            for (const MemberType& t : c.memberTypes) memberType(t, true);
        }
        // Belongs after the type information. System classes have no library, and a reader expects
        // no id for them.
        if (!c.system) i32(libraryId);
        first = id;
    }
    const std::span<const Value> values = doc_.valuesOf(o);
    // The quick path needs exactly one value per member, since it reserves the byte total once and
    // fills it through p. With any other count the loop further down is used, which can pad.
    if (const std::size_t bytes = fixedBytes_[o.info]; bytes != 0 && values.size() == c.memberTypes.size()) {
        std::uint8_t* p = room(bytes);
        const std::uint8_t* sizes = fixedSizes_[o.info].data();
        for (std::size_t m = 0; m < values.size(); ++m) {
            const Value& v = values[m];
            const std::uint64_t bits = v.kind == Value::Kind::Primitive ? v.bits : 0;
            switch (sizes[m]) {  // little-endian, as the wire
                case 0x81: *p++ = bits != 0 ? 1 : 0; break;
                case 1: *p++ = static_cast<std::uint8_t>(bits); break;
                case 2: std::memcpy(p, &bits, 2); p += 2; break;
                case 4: std::memcpy(p, &bits, 4); p += 4; break;
                default: std::memcpy(p, &bits, 8); p += 8; break;
            }
        }
        return;
    }
    for (std::size_t m = 0; m < c.memberNames.size(); ++m) {
        // Missing values are written as null, so the instance always has as many values as its
        // class record announced.
        const Value v = m < values.size() ? values[m] : Value::null();
        // The typed test comes first because only a typed layout describes its members here; in an
        // untyped one each value goes through slot().
        if (c.typed && c.memberTypes[m].binaryType == BinaryType::Primitive)
            primitive(c.memberTypes[m].primitive, v);
        else
            slot(v);
    }
}

void Writer::arrayObject(const Object& o, std::int32_t id) {
    const ArrayInfo& a = doc_.arrayOf(o);
    const std::span<const Value> values = doc_.valuesOf(o);
    switch (a.record) {
        case RecordType::ArraySinglePrimitive:
            record(RecordType::ArraySinglePrimitive);
            i32(id);
            i32(static_cast<std::int32_t>(a.length));
            u8(static_cast<std::uint8_t>(a.element.primitive));
            break;
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            record(a.record);
            i32(id);
            i32(static_cast<std::int32_t>(a.length));
            break;
        default: {
            // Written ahead of the array record, so that memberType() below finds the library
            // already numbered and inserts no record in the middle of this one.
            if (a.element.binaryType == BinaryType::Class) library(a.element.libraryId);
            record(RecordType::BinaryArray);
            i32(id);
            u8(static_cast<std::uint8_t>(a.arrayType));
            i32(static_cast<std::int32_t>(a.lengths.size()));
            for (std::int32_t l : a.lengths) i32(l);
            for (std::int32_t b : a.lowerBounds) i32(b);
            memberType(a.element, false);
            memberType(a.element, true);
            break;
        }
    }
    // Primitive elements follow each other without record marks, so there are no null runs here:
    // slots beyond the stored values are filled with zeros up to the length.
    if (a.element.binaryType == BinaryType::Primitive) {
        for (std::int64_t i = 0; i < a.length; ++i)
            primitive(a.element.primitive, static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : Value::null());
        return;
    }
    std::int64_t run = 0;     // nulls not written yet
    std::int64_t filled = 0;  // slots covered by the stored values so far
    // Example with length 10 and the values null x 3, A, null x 2: A first flushes a run of 3,
    // then fills the fourth slot; the last 2 wait with filled at 6, and the closing call writes 2
    // + 4 = 6 nulls as one record.
    for (const Value& v : values) {
        if (v.isNull()) {
            // Capped at the slots still open, so a run longer than the array cannot cover more
            // than its length.
            const auto n = static_cast<std::int64_t>(std::min<std::uint64_t>(v.nullRun(), static_cast<std::uint64_t>(a.length - filled)));
            run += n;
            filled += n;
            continue;
        }
        if (filled >= a.length) break;
        nulls(run);
        run = 0;
        slot(v);
        ++filled;
    }
    nulls(run + (a.length - filled));  // the rest of the array is null
}

std::vector<std::uint8_t> Writer::run() {
    record(RecordType::SerializedStreamHeader);
    i32(1);
    i32(-1);
    i32(1);
    i32(0);
    // Without a root the stream is just the header and MessageEnd.
    if (const Object* root = doc_.root()) {
        const std::uint32_t r = indexOf(root);
        // Nothing has taken an id yet, so the root gets 1, the root id the header has already
        // announced.
        ids_[r] = nextId_++;
        object(*root, ids_[r]);
        // Walks by index because object() may append to queue_ and move its storage, which would
        // invalidate iterators. The loop ends once a pass adds nothing new.
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const std::uint32_t i = queue_[head];
            object(doc_.objects[i], ids_[i]);
        }
    }
    record(RecordType::MessageEnd);
    // Drops the unused space that was reserved ahead; only the first size_ bytes belong to the
    // stream.
    out_.resize(size_);
    return std::move(out_);
}

}  // namespace

std::vector<std::uint8_t> encode(const Document& document) { return Writer(document).run(); }

}  // namespace numeria::nrbf
