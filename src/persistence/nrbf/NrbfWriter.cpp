/*
 * Turns an object graph held in a Document into the bytes of an NRBF stream, the .NET
 * BinaryFormatter format. encode makes a Writer for one run, which puts out the header, the root
 * object, the queued objects in the order they were met, and the end record. A class or array met
 * in a slot gets its stream id at once and waits in the queue, while a string is written in place
 * the first time its text appears. Stream ids come from the writer's own counter, so they need not
 * equal the ids in the Document.
 */
#include "persistence/nrbf/NrbfWriter.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace numeria::nrbf {
namespace {

class Writer {
public:
    explicit Writer(const Document& doc)
        : doc_(doc), ids_(doc.objects.size(), 0), libraryIds_(doc.libraries.size(), 0),
          classFirst_(doc.classes.size(), 0) {
        // An estimate that spares regrowth, not a limit; out_ still grows if the stream turns out
        // longer.
        std::size_t textBytes = 0;
        for (const std::string& t : doc.texts) textBytes += t.size() + 2;
        out_.reserve(64 + textBytes + doc.values.size() * 6 + doc.objects.size() * 8);
    }

    std::vector<std::uint8_t> run();

private:
    // [SECTION] Wire primitives
    void u8(std::uint8_t v) { out_.push_back(v); }
    // Low byte first whatever the host's byte order; the shifts work on the unsigned copy, so -1
    // gives FF FF FF FF.
    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                   static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
    // The byte length goes first in groups of seven bits, lowest group first, with the high bit
    // set while more follow. A length of 300 gives AC 02; an empty text still gives one zero byte,
    // because the loop body runs before its test.
    void text(std::string_view s) {
        std::size_t n = s.size();
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            u8(b);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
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
    std::vector<std::uint8_t> out_;
    std::vector<std::int32_t> ids_;         // per object: its id in this stream, 0 if not met
    std::vector<std::int32_t> libraryIds_;  // per library: its id in this stream, 0 if not written
    std::vector<std::int32_t> classFirst_;  // per class layout: id of its first record, 0 if none
    // Keys are views, not copies, so the texts they point at must outlive the writer.
    std::unordered_map<std::string_view, std::int32_t> textIds_;
    // Indices of objects that already have an id but whose records are still to be written.
    std::vector<std::uint32_t> queue_;
    // One counter serves objects and libraries alike; it starts at 1 because 0 means "no id yet"
    // in the tables above.
    std::int32_t nextId_ = 1;
};

// Writes the bare value without a record type, so the reader must know the type from the layout. A
// value that is not a primitive becomes zero or an empty text, which keeps the byte layout intact.
void Writer::primitive(PrimitiveType t, const Value& v) {
    const bool has = v.kind == Value::Kind::Primitive;
    if (isTextPrimitive(t)) {
        std::string_view s = has && isTextPrimitive(v.type) ? doc_.primitiveText(v) : std::string_view{};
        if (t == PrimitiveType::Char) {
            // A Char carries no length prefix, so an absent one must still fill its place with a
            // zero byte.
            if (s.empty()) s = std::string_view("\0", 1);
            out_.insert(out_.end(), s.begin(), s.end());
        } else {
            text(s);
        }
        return;
    }
    const int size = primitiveSize(t);
    std::uint64_t bits = has ? v.bits : 0;
    for (int i = 0; i < size; ++i, bits >>= 8) u8(static_cast<std::uint8_t>(bits));
}

// Maps a document library id to its stream id and, on first use, puts out the library record.
// Callers therefore call it before they open a record of their own; a later call just returns the
// id.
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

// Called in two passes over the members, since the format wants the type bytes together first and
// then the extra details of those types that have some.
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
        default: break;
    }
}

// Picks the shortest record for the run: 1 needs no count, 2 to 255 take a one-byte count, and
// from 256 on a four-byte count is needed.
void Writer::nulls(std::int64_t run) {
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
    if (v.kind == Value::Kind::Primitive) {
        record(RecordType::MemberPrimitiveTyped);
        u8(static_cast<std::uint8_t>(v.type));
        primitive(v.type, v);
        return;
    }
    // A reference whose object the document does not hold is written as null.
    const Object* o = v.isReference() ? doc_.find(v.ref) : nullptr;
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
        // Two string objects with equal text share one stream id, so the text is stored once and
        // later uses refer to it.
        if (const auto it = textIds_.find(s); it != textIds_.end()) {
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
    // The id is set before the record is written, so cycles and shared objects end in a reference
    // and the object is queued just once.
    ids_[i] = nextId_++;
    queue_.push_back(i);
    record(RecordType::MemberReference);
    i32(ids_[i]);
}

void Writer::object(const Object& o, std::int32_t id) {
    switch (o.kind) {
        // Reached only for a root string, since slot writes strings in place and does not queue
        // them.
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
    std::int32_t& first = classFirst_[o.info];
    // The first object of a layout carries the names and types; later ones point back to that
    // record by its id and go straight to their values.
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
        if (!c.system) i32(libraryId);
        first = id;
    }
    const std::span<const Value> values = doc_.valuesOf(o);
    for (std::size_t m = 0; m < c.memberNames.size(); ++m) {
        const Value v = m < values.size() ? values[m] : Value::null();
        // A typed primitive member is written bare. In an untyped layout the same value goes
        // through slot, which puts its type in front.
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
    // Primitive elements have no null records, so places past the stored values are filled with
    // zeros up to the length.
    if (a.element.binaryType == BinaryType::Primitive) {
        for (std::int64_t i = 0; i < a.length; ++i)
            primitive(a.element.primitive, static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : Value::null());
        return;
    }
    // Nulls are counted and put out as one record before the next value or at the end. With length
    // 4 and one stored entry, i = 1 makes run 1, the rest adds 4 - 1 - 1 = 2, and a single record
    // covers 3 nulls.
    std::int64_t run = 0;
    for (std::int64_t i = 0; i < a.length; ++i) {
        const Value v = static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : Value::null();
        if (v.isNull()) {
            ++run;
            if (static_cast<std::size_t>(i) >= values.size()) {  // the rest is null
                run += a.length - i - 1;
                break;
            }
            continue;
        }
        nulls(run);
        run = 0;
        slot(v);
    }
    nulls(run);
}

std::vector<std::uint8_t> Writer::run() {
    record(RecordType::SerializedStreamHeader);
    // Root id 1, header id -1, then version 1.0. The root id holds because the root takes the
    // first number from nextId_ below.
    i32(1);
    i32(-1);
    i32(1);
    i32(0);
    if (const Object* root = doc_.root()) {
        const std::uint32_t r = indexOf(root);
        ids_[r] = nextId_++;
        object(*root, ids_[r]);
        // Goes by index because object can append to queue_ while the loop runs, which may move
        // its storage.
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const std::uint32_t i = queue_[head];
            object(doc_.objects[i], ids_[i]);
        }
    }
    record(RecordType::MessageEnd);
    // Hands the buffer over, so a Writer serves for one run.
    return std::move(out_);
}

}  // namespace

std::vector<std::uint8_t> encode(const Document& document) { return Writer(document).run(); }

}  // namespace numeria::nrbf
