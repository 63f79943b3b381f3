// Test helper: a second, independent walk over an MS-NRBF stream that renumbers its
// ids (object and library ids alike) in the order they first appear in the bytes.
//
// Two streams that differ only in their choice of ids have equal renumbered bytes. The
// platform's serialiser leaves gaps in its ids (a reference back to a text uses one up)
// where the game's writer counts 1, 2, 3, ...; renumbering makes the two comparable,
// and a stream whose ids already count up in order of appearance renumbers to itself.
//
// Only the records that save files use are known: header, library, class with members
// and types (also system classes), class with id, text, member reference, nulls,
// single-dimension arrays of classes and primitive arrays, message end.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <optional>
#include <vector>

namespace numeria::testing {

class IdRenumbering {
public:
    // The renumbered bytes, or nullopt when the walk meets a record it does not know.
    static std::optional<std::vector<std::uint8_t>> of(const std::vector<std::uint8_t>& in) {
        IdRenumbering r(in);
        if (!r.walk()) return std::nullopt;
        return r.out_;
    }

    // The stream's records in order, one short line each ("header 1", "library 2",
    // "class 1 GuardianData", "system-class 3", "class-with-id 6 of 5", "array 4 of 8",
    // "primitive-array 4 of 4", "text 3 Easy", "reference 3", "null", "nulls 3", "end"),
    // or an empty list when the walk fails.
    static std::vector<std::string> records(const std::vector<std::uint8_t>& in) {
        IdRenumbering r(in);
        r.trace_ = std::vector<std::string>{};
        if (!r.walk()) return {};
        return *r.trace_;
    }

private:
    explicit IdRenumbering(const std::vector<std::uint8_t>& in) : in_(in), out_(in) {}

    bool has(std::size_t n) const { return p_ + n <= in_.size(); }
    bool u8(std::uint8_t& v) {
        if (!has(1)) return false;
        v = in_[p_++];
        return true;
    }
    bool i32(std::int32_t& v) {
        if (!has(4)) return false;
        std::memcpy(&v, &in_[p_], 4);
        p_ += 4;
        return true;
    }
    bool id() {
        std::int32_t v = 0;
        const std::size_t at = p_;
        if (!i32(v)) return false;
        auto it = ids_.find(v);
        if (it == ids_.end()) it = ids_.emplace(v, static_cast<std::int32_t>(ids_.size()) + 1).first;
        std::memcpy(&out_[at], &it->second, 4);
        return true;
    }
    bool text() {
        std::uint32_t n = 0;
        for (int s = 0;; s += 7) {
            std::uint8_t b = 0;
            if (!u8(b) || s > 28) return false;
            n |= static_cast<std::uint32_t>(b & 0x7f) << s;
            if (!(b & 0x80)) break;
        }
        if (!has(n)) return false;
        p_ += n;
        return true;
    }
    bool skip(std::size_t n) {
        if (!has(n)) return false;
        p_ += n;
        return true;
    }
    static std::size_t primitiveSize(std::uint8_t t) {
        switch (t) {
            case 1: case 2: case 10: return 1;
            case 7: case 14: return 2;
            case 8: case 11: case 15: return 4;
            case 6: case 9: case 12: case 13: case 16: return 8;
            default: return 0;
        }
    }

    struct Member {
        std::uint8_t binaryType = 0;
        std::uint8_t primitive = 0;
    };

    bool values(const std::vector<Member>& members) {
        for (const Member& m : members) {
            if (m.binaryType == 0) {
                if (!skip(primitiveSize(m.primitive))) return false;
            } else if (!valueRecord(nullptr)) {
                return false;
            }
        }
        return true;
    }
    void note(std::string line) {
        if (trace_) trace_->push_back(std::move(line));
    }
    std::string textAt(std::size_t at) const {  // the text whose length prefix starts at `at`
        std::uint32_t n = 0;
        std::size_t q = at;
        for (int s = 0; q < in_.size(); s += 7) {
            const std::uint8_t b = in_[q++];
            n |= static_cast<std::uint32_t>(b & 0x7f) << s;
            if (!(b & 0x80)) break;
        }
        return std::string(reinterpret_cast<const char*>(in_.data()) + q, n);
    }
    bool classRecord(bool system) {
        std::int32_t self = 0;
        const std::size_t at = p_;
        if (!i32(self)) return false;
        p_ = at;
        if (!id()) return false;
        note((system ? "system-class " : "class ") + std::to_string(self) + (system ? "" : " " + textAt(p_)));
        if (!text()) return false;
        std::int32_t n = 0;
        if (!i32(n) || n < 0 || n > 10000) return false;
        for (int k = 0; k < n; ++k)
            if (!text()) return false;
        std::vector<Member> members(static_cast<std::size_t>(n));
        for (Member& m : members)
            if (!u8(m.binaryType)) return false;
        for (Member& m : members) {
            switch (m.binaryType) {
                case 0: case 7: if (!u8(m.primitive)) return false; break;
                case 3: if (!text()) return false; break;
                case 4: if (!text() || !id()) return false; break;
                default: break;
            }
        }
        if (!system && !id()) return false;
        layouts_[self] = members;
        return values(members);
    }
    bool objectRecord(std::uint8_t t) {
        switch (t) {
            case 1: {
                std::int32_t self = 0, metadata = 0;
                if (!i32(self)) return false;
                p_ -= 4;
                if (!id()) return false;
                const std::size_t at = p_;
                if (!i32(metadata)) return false;
                note("class-with-id " + std::to_string(self) + " of " + std::to_string(metadata));
                p_ = at;
                if (!id()) return false;
                const auto it = layouts_.find(metadata);
                return it != layouts_.end() && values(it->second);
            }
            case 4: return classRecord(true);
            case 5: return classRecord(false);
            case 6: {
                std::int32_t self = 0;
                if (!i32(self)) return false;
                note("text " + std::to_string(self) + " " + textAt(p_));
                p_ -= 4;
                return id() && text();
            }
            case 15: {
                std::int32_t self = 0, n = 0;
                std::uint8_t pt = 0;
                if (!i32(self)) return false;
                p_ -= 4;
                if (!id() || !i32(n) || !u8(pt) || n < 0) return false;
                note("primitive-array " + std::to_string(self) + " of " + std::to_string(n));
                return skip(static_cast<std::size_t>(n) * primitiveSize(pt));
            }
            case 7: {
                std::uint8_t arrayType = 0, elementType = 0;
                std::int32_t self = 0, rank = 0, length = 0;
                if (!i32(self)) return false;
                p_ -= 4;
                if (!id() || !u8(arrayType) || !i32(rank) || arrayType != 0 || rank != 1 || !i32(length)) return false;
                note("array " + std::to_string(self) + " of " + std::to_string(length));
                if (!u8(elementType) || elementType != 4 || !text() || !id()) return false;
                for (std::int32_t filled = 0; filled < length;) {
                    std::int32_t run = 1;
                    if (!valueRecord(&run)) return false;
                    filled += run;
                }
                return true;
            }
            default: return false;
        }
    }
    bool valueRecord(std::int32_t* run) {
        std::uint8_t t = 0;
        if (!u8(t)) return false;
        switch (t) {
            case 9: {
                std::int32_t target = 0;
                if (!i32(target)) return false;
                note("reference " + std::to_string(target));
                p_ -= 4;
                return id();
            }
            case 10: note("null"); return true;
            case 12: return library() && valueRecord(run);
            case 13: {
                std::uint8_t n = 0;
                if (!run || !u8(n)) return false;
                *run = n;
                note("nulls " + std::to_string(n));
                return true;
            }
            case 14:
                if (!run || !i32(*run)) return false;
                note("null-run " + std::to_string(*run));
                return true;
            default: return objectRecord(t);
        }
    }
    bool library() {
        std::int32_t self = 0;
        if (!i32(self)) return false;
        note("library " + std::to_string(self));
        p_ -= 4;
        return id() && text();
    }
    bool walk() {
        std::uint8_t t = 0;
        std::int32_t root = 0;
        if (!u8(t) || t != 0 || !i32(root)) return false;
        note("header " + std::to_string(root));
        p_ -= 4;
        if (!id() || !skip(12)) return false;
        for (;;) {
            if (!u8(t)) return false;
            if (t == 11) {
                note("end");
                return p_ == in_.size();
            }
            if (t == 12) {
                if (!library()) return false;
                continue;
            }
            if (!objectRecord(t)) return false;
        }
    }

    const std::vector<std::uint8_t>& in_;
    std::vector<std::uint8_t> out_;
    std::size_t p_ = 0;
    std::map<std::int32_t, std::int32_t> ids_;
    std::map<std::int32_t, std::vector<Member>> layouts_;
    std::optional<std::vector<std::string>> trace_;
};

}  // namespace numeria::testing
