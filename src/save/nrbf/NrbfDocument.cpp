/*
 * Finds the objects of a document by id and appends new ones to its flat vectors. index() examines
 * the ids and chooses a lookup form, which find() then follows; addObject() either keeps the dense
 * form or marks the lookup stale. The operations that build an object store its text, values or
 * array shape first, then pass addObject() an Object holding the indices. Pointers returned by the
 * lookups point into those vectors, so adding more elements can invalidate them.
 */
#include "save/nrbf/NrbfDocument.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace numeria::nrbf {

// The index is also the member's offset within an instance's value range, which member() relies
// on. With repeated names the first one wins.
int ClassInfo::memberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

const Object* Document::find(std::int32_t id) const {
    switch (lookup_) {
        case Lookup::Dense: {
            // Widened to 64 bits so that subtracting from the lowest 32-bit id cannot overflow.
            const std::int64_t i = static_cast<std::int64_t>(id) - 1;
            if (i < 0 || i >= static_cast<std::int64_t>(objects.size())) return nullptr;
            return &objects[static_cast<std::size_t>(i)];
        }
        case Lookup::Table: {
            const std::int64_t i = static_cast<std::int64_t>(id) - tableBase_;
            if (i < 0 || i >= static_cast<std::int64_t>(table_.size())) return nullptr;
            const std::uint32_t slot = table_[static_cast<std::size_t>(i)];
            return slot == 0 ? nullptr : &objects[slot - 1];
        }
        case Lookup::Stale:
            for (const Object& o : objects)
                if (o.id == id) return &o;
            return nullptr;
        case Lookup::Sorted: {
            const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), id,
                                             [](const auto& p, std::int32_t key) { return p.first < key; });
            if (it == sorted_.end() || it->first != id) return nullptr;
            return &objects[it->second];
        }
    }
    return nullptr;
}

const Library* Document::findLibrary(std::int32_t id) const {
    for (const Library& l : libraries)
        if (l.id == id) return &l;
    return nullptr;
}

bool Document::index() {
    table_.clear();
    sorted_.clear();
    bool dense = true;
    std::int64_t lo = std::numeric_limits<std::int64_t>::max();
    std::int64_t hi = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::int64_t id = objects[i].id;
        if (id != static_cast<std::int64_t>(i) + 1) dense = false;
        lo = std::min(lo, id);
        hi = std::max(hi, id);
    }
    // An empty document counts as dense and returns here, so lo and hi still at their starting
    // extremes are never subtracted below.
    if (dense) {
        lookup_ = Lookup::Dense;
        return true;
    }
    const std::int64_t n = static_cast<std::int64_t>(objects.size());
    // The table may be sparse, but its size stays bounded by the object count. With three objects
    // the limit is 76: ids 10, 20 and 80 span 70 and get a table of 71 entries with base 10, while
    // 10, 20 and 90 span 80 and are sorted instead.
    if (hi - lo <= 4 * n + 64) {
        lookup_ = Lookup::Table;
        tableBase_ = lo;
        table_.assign(static_cast<std::size_t>(hi - lo + 1), 0);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            std::uint32_t& slot = table_[static_cast<std::size_t>(objects[i].id - lo)];
            // Entries hold the index plus 1, so a nonzero entry means an earlier object already
            // has this id.
            if (slot != 0) return false;
            slot = static_cast<std::uint32_t>(i + 1);
        }
        return true;
    }
    lookup_ = Lookup::Sorted;
    sorted_.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
        sorted_.emplace_back(objects[i].id, static_cast<std::uint32_t>(i));
    // Sorting puts equal ids side by side, so comparing neighbours is enough to find a duplicate.
    std::sort(sorted_.begin(), sorted_.end());
    for (std::size_t i = 1; i < sorted_.size(); ++i)
        if (sorted_[i].first == sorted_[i - 1].first) return false;
    return true;
}

const Value* Document::member(const Object& o, std::string_view name) const {
    if (o.kind != ObjectKind::Class) return nullptr;
    const int i = classes[o.info].memberIndex(name);
    // An object may store fewer values than its layout names. Without this check, an object with
    // first 10 and count 2 would answer for member 2 with values[12], outside its own range.
    if (i < 0 || static_cast<std::uint32_t>(i) >= o.count) return nullptr;
    return &values[o.first + static_cast<std::uint32_t>(i)];
}

std::int32_t Document::addLibrary(std::string name) {
    const std::int32_t id = nextLibraryId_++;
    libraries.push_back({id, std::move(name)});
    return id;
}

std::uint32_t Document::addClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return static_cast<std::uint32_t>(classes.size() - 1);
}

std::uint32_t Document::addText(std::string text) {
    texts.push_back(std::move(text));
    return static_cast<std::uint32_t>(texts.size() - 1);
}

void Document::addObject(const Object& o) {
    // Dense lookup survives only if the new id equals its position plus 1: id 1 into an empty
    // document keeps it, id 5 next does not. A table or sorted list would lack the new object, so
    // those go stale too.
    if (lookup_ != Lookup::Dense || o.id != static_cast<std::int64_t>(objects.size()) + 1)
        lookup_ = Lookup::Stale;
    objects.push_back(o);
    // Moves past ids chosen by the caller, so the next generated id is higher; the upper bound
    // keeps the addition from overflowing.
    if (o.id >= nextId_ && o.id < std::numeric_limits<std::int32_t>::max()) nextId_ = o.id + 1;
}

std::int32_t Document::addString(std::string text) {
    Object o;
    o.id = nextId_;
    o.kind = ObjectKind::String;
    o.info = addText(std::move(text));
    addObject(o);
    return o.id;
}

// Members must come in the order of the class's memberNames, since values are matched to names by
// position. The span must not point into this document's own values, which may reallocate while
// being appended to.
std::int32_t Document::addClassObject(std::uint32_t classIndex, std::span<const Value> members) {
    assert(classIndex < classes.size());
    Object o;
    o.id = nextId_;
    o.kind = ObjectKind::Class;
    o.info = classIndex;
    o.first = static_cast<std::uint32_t>(values.size());
    o.count = static_cast<std::uint32_t>(members.size());
    for (const Value& v : members) values.push_back(v);
    addObject(o);
    return o.id;
}

std::int32_t Document::addPrimitiveArray(PrimitiveType type, std::span<const Value> elements) {
    ArrayInfo a;
    a.record = RecordType::ArraySinglePrimitive;
    a.arrayType = BinaryArrayType::Single;
    a.lengths = {static_cast<std::int32_t>(elements.size())};
    a.element = MemberType::primitiveOf(type);
    a.length = static_cast<std::int64_t>(elements.size());
    arrays.push_back(std::move(a));
    Object o;
    o.id = nextId_;
    o.kind = ObjectKind::Array;
    o.info = static_cast<std::uint32_t>(arrays.size() - 1);
    o.first = static_cast<std::uint32_t>(values.size());
    o.count = static_cast<std::uint32_t>(elements.size());
    values.insert(values.end(), elements.begin(), elements.end());
    addObject(o);
    return o.id;
}

std::int32_t Document::addArray(MemberType element, std::int32_t length, std::span<const Value> elements) {
    // Fewer elements than slots is allowed: length 4 with two elements stores a count of 2 and
    // leaves the last two slots null.
    assert(length >= 0 && static_cast<std::size_t>(length) >= elements.size());
    ArrayInfo a;
    a.record = RecordType::BinaryArray;
    a.arrayType = BinaryArrayType::Single;
    a.lengths = {length};
    a.element = std::move(element);
    a.length = length;
    arrays.push_back(std::move(a));
    Object o;
    o.id = nextId_;
    o.kind = ObjectKind::Array;
    o.info = static_cast<std::uint32_t>(arrays.size() - 1);
    o.first = static_cast<std::uint32_t>(values.size());
    o.count = static_cast<std::uint32_t>(elements.size());
    values.insert(values.end(), elements.begin(), elements.end());
    addObject(o);
    return o.id;
}

}  // namespace numeria::nrbf
