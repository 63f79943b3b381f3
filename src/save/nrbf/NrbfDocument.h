// NRBF document: a generic model of one MS-NRBF (.NET Remoting Binary Format) stream.
//
// The save files are MS-NRBF streams, the format of the .NET binary formatter. This
// folder holds a codec for that format that knows nothing about the game's records:
//
//   NrbfDocument.h   the model: libraries, class layouts, objects and their values
//   NrbfReader.h     bytes -> Document; accepts any well-formed stream
//   NrbfWriter.h     Document -> bytes, in one fixed, canonical layout
//
// A Document is an object graph. Every object (a text, a class instance, an array) has
// an object id; values that point at another object hold its id (Value::reference), so
// a reference may point forward or back and the graph may share objects or loop. The
// reader turns inline records and MemberReference records alike into references.
//
// Storage is flat for speed: all member values and array elements live in one vector
// (`values`), each object owning a range of it; all texts live in `texts`. Class layouts
// (`classes`) are shared by every instance of a class, as ClassWithId records share the
// layout of an earlier record in the stream.
//
// Documents are built either by the reader or through the add...() operations below
// (the save codec does that to encode a record). Ids handed out by the add...()
// operations are dense (1, 2, 3, ...); the writer renumbers ids anyway.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numeria::nrbf {

// RecordTypeEnumeration.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// BinaryTypeEnumeration: the type entry of a class member or array element.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// PrimitiveTypeEnumeration (4 is unused by the format).
enum class PrimitiveType : std::uint8_t {
    None = 0,  // not a primitive (this model's own marker)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Bytes of a primitive's value on the wire: 0 for the variable-length ones (Char is one
// UTF-8 character; Decimal and String are length-prefixed texts), -1 for types that
// carry no value (None, Null, and the unused code 4).
constexpr int primitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
        case PrimitiveType::String: return 0;
        case PrimitiveType::None:
        case PrimitiveType::Null: return -1;
    }
    return -1;
}
constexpr bool isTextPrimitive(PrimitiveType t) {
    return t == PrimitiveType::Char || t == PrimitiveType::Decimal || t == PrimitiveType::String;
}

// BinaryArrayTypeEnumeration.
enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A type entry with its additional information.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    std::int32_t libraryId = 0;                     // Class

    static MemberType primitiveOf(PrimitiveType p) { return {BinaryType::Primitive, p, {}, 0}; }
    static MemberType string() { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
    static MemberType primitiveArrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, 0}; }
    static MemberType systemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), 0};
    }
    static MemberType classOf(std::string name, std::int32_t library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), library};
    }
    bool operator==(const MemberType&) const = default;
};

// One member value or array element: 16 bytes, trivially copyable.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;  // of a primitive
    std::uint16_t unused = 0;
    std::uint32_t aux = 0;   // Reference: the object id; Char, Decimal, String primitives: index into texts
    std::uint64_t bits = 0;  // other primitives: the raw little-endian bits; an array's null: the run length

    static Value null() { return {}; }
    static Value nulls(std::uint64_t run) { return {Kind::Null, PrimitiveType::None, 0, 0, run}; }
    static Value reference(std::int32_t id) {
        return {Kind::Reference, PrimitiveType::None, 0, static_cast<std::uint32_t>(id), 0};
    }
    static Value int32(std::int32_t v) {
        return {Kind::Primitive, PrimitiveType::Int32, 0, 0, static_cast<std::uint32_t>(v)};
    }
    static Value boolean(bool v) { return {Kind::Primitive, PrimitiveType::Boolean, 0, 0, v ? 1u : 0u}; }
    static Value raw(PrimitiveType t, std::uint64_t bits) { return {Kind::Primitive, t, 0, 0, bits}; }
    static Value textual(PrimitiveType t, std::uint32_t textIndex) { return {Kind::Primitive, t, 0, textIndex, 0}; }

    bool isNull() const { return kind == Kind::Null; }
    std::uint64_t nullRun() const { return bits == 0 ? 1 : bits; }  // array slots a null stands for
    bool isReference() const { return kind == Kind::Reference; }
    bool isInt32() const { return kind == Kind::Primitive && type == PrimitiveType::Int32; }
    bool isBoolean() const { return kind == Kind::Primitive && type == PrimitiveType::Boolean; }
    std::int32_t ref() const { return static_cast<std::int32_t>(aux); }
    std::uint32_t textIndex() const { return aux; }
    std::int32_t asInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    bool asBoolean() const { return bits != 0; }
};
static_assert(sizeof(Value) == 16);

// The layout of a class: name, library and typed members, shared by its instances.
struct ClassInfo {
    std::string name;
    bool system = false;                  // a system class: no library
    std::int32_t libraryId = 0;           // the BinaryLibrary's id, unless system
    bool typed = true;                    // false: written without type entries
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when !typed

    // Index of a member by name, or -1.
    int memberIndex(std::string_view member) const;
};

// Array shape and element type.
struct ArrayInfo {
    RecordType record = RecordType::BinaryArray;  // BinaryArray or an ArraySingle... record
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;      // one per dimension
    std::vector<std::int32_t> lowerBounds;  // offset arrays only
    MemberType element;                     // element type (a primitive type for ArraySinglePrimitive)
    std::int64_t length = 0;                // product of the lengths: the number of slots
};

struct Library {
    std::int32_t id = 0;
    std::string name;
};

enum class ObjectKind : std::uint8_t { String, Class, Array };

struct Object {
    std::int32_t id = 0;
    ObjectKind kind = ObjectKind::String;
    std::uint32_t info = 0;   // String: index into texts; Class: into classes; Array: into arrays
    std::uint32_t first = 0;  // Class members / array elements: first index into values
    // Number of stored values. In an array of non-primitives a run of null slots is one
    // stored null whose nullRun() is the run's length, and the slots after the last
    // stored value are null; so an array stores at most one value per record read.
    std::uint32_t count = 0;
};

class Document {
public:
    std::int32_t rootId = 1;
    std::vector<Library> libraries;
    std::vector<ClassInfo> classes;
    std::vector<ArrayInfo> arrays;
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<std::string> texts;

    // [Lookup] The object with that id, or null. Call index() after adding objects by
    // hand (the reader and the add...() operations keep the index up to date).
    const Object* find(std::int32_t id) const;
    const Object* root() const { return find(rootId); }
    const Library* findLibrary(std::int32_t id) const;
    // Rebuilds the lookup; false when two objects share an id.
    bool index();

    const ClassInfo& classOf(const Object& o) const { return classes[o.info]; }
    const ArrayInfo& arrayOf(const Object& o) const { return arrays[o.info]; }
    std::string_view textOf(const Object& o) const { return texts[o.info]; }
    std::span<const Value> valuesOf(const Object& o) const { return {values.data() + o.first, o.count}; }
    // A member value of a class object by name (null Value when absent).
    const Value* member(const Object& o, std::string_view name) const;
    // The object a value refers to, or null.
    const Object* deref(const Value& v) const { return v.isReference() ? find(v.ref()) : nullptr; }
    // The text of a Char, Decimal or String primitive value.
    std::string_view primitiveText(const Value& v) const { return texts[v.textIndex()]; }

    // [Building] Each returns the new object's id (libraries: the library id, counted
    // apart from the object ids).
    std::int32_t addLibrary(std::string name);
    std::uint32_t addClass(ClassInfo info);  // returns the class index
    std::int32_t addString(std::string text);
    std::int32_t addClassObject(std::uint32_t classIndex, std::span<const Value> members);
    std::int32_t addPrimitiveArray(PrimitiveType type, std::span<const Value> elements);
    // A single-dimension BinaryArray of `length` slots whose first elements are given.
    std::int32_t addArray(MemberType element, std::int32_t length, std::span<const Value> elements);
    std::uint32_t addText(std::string text);  // for Char/Decimal/String primitive values
    std::int32_t nextId() const { return nextId_; }

    // An object with an id of the caller's choosing (the reader's); call index() after.
    void addObject(const Object& o);

private:
    std::int32_t nextId_ = 1;
    std::int32_t nextLibraryId_ = 1;
    // Lookup, one of three: dense (objects[i].id == i + 1), a table over the id range
    // (table_[id - tableBase_] = index + 1, 0 for none) when ids are nearly dense, or
    // (id, index) pairs sorted by id. Stale: objects were added out of order since the
    // last index(); find() then scans.
    enum class Lookup : std::uint8_t { Dense, Table, Sorted, Stale };
    Lookup lookup_ = Lookup::Dense;
    std::int64_t tableBase_ = 0;
    std::vector<std::uint32_t> table_;
    std::vector<std::pair<std::int32_t, std::uint32_t>> sorted_;
};

}  // namespace numeria::nrbf
