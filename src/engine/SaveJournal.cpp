/*
 * Turns a list of file changes into one checksummed block of bytes and back, without touching the
 * disk. encode appends the fields in order and ends with a hash of all it has written. decode
 * checks size, magic and hash before it trusts a single length, then walks the fields through a
 * bounds-checked Reader and gives up at the first that does not fit.
 */
#include "engine/SaveJournal.h"

#include <cstring>

#include "engine/Fnv1a.h"

namespace numeria::journal {
namespace {

constexpr std::string_view kMagic = "NUMJRNL1";

std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
    Fnv1a hash;
    hash.bytes(bytes.data(), bytes.size());
    return hash.value();
}

template <typename T>
void put(Bytes& out, T value) {
    // Shifting puts the lowest byte first whatever the machine's own order: a u32 of 258 becomes
    // 02 01 00 00.
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads from the front of a span, refusing to run past its end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <typename T>
    std::optional<T> get() {
        if (left() < sizeof(T)) return std::nullopt;
        T value = 0;
        // The inner cast widens the byte before the shift; as a promoted int it could not be
        // shifted by the 32 to 56 bits a u64 needs.
        for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes_[at_ + i]) << (8 * i));
        at_ += sizeof(T);
        return value;
    }
    std::optional<std::span<const std::uint8_t>> take(std::uint64_t count) {
        // Comparing with what is left, not adding to at_, keeps a huge stored length from wrapping
        // round. Past this test the count fits size_t, so the casts lose nothing.
        if (left() < count) return std::nullopt;
        const auto piece = bytes_.subspan(at_, static_cast<std::size_t>(count));
        at_ += static_cast<std::size_t>(count);
        return piece;
    }
    std::size_t left() const { return bytes_.size() - at_; }
    std::size_t at() const { return at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

Bytes encode(std::span<const FileChange> changes) {
    Bytes out(kMagic.begin(), kMagic.end());
    put<std::uint32_t>(out, static_cast<std::uint32_t>(changes.size()));
    for (const FileChange& change : changes) {
        put<std::uint32_t>(out, static_cast<std::uint32_t>(change.name.size()));
        out.insert(out.end(), change.name.begin(), change.name.end());
        put<std::uint64_t>(out, change.bytes.size());
        out.insert(out.end(), change.bytes.begin(), change.bytes.end());
    }
    // The hash is computed before put appends, so it covers everything from the magic on but not
    // itself.
    put<std::uint64_t>(out, fnv1a(out));
    return out;
}

std::optional<std::vector<FileChange>> decode(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kChecksumSize = sizeof(std::uint64_t);
    // The smallest journal is 8 + 4 + 8 = 20 bytes, a count of zero. The comparison and the two
    // cuts below rely on this.
    if (bytes.size() < kMagic.size() + sizeof(std::uint32_t) + kChecksumSize) return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
    const auto body = bytes.first(bytes.size() - kChecksumSize);
    Reader tail(bytes.last(kChecksumSize));
    if (tail.get<std::uint64_t>() != fnv1a(body)) return std::nullopt;

    Reader in(body.subspan(kMagic.size()));
    const auto count = in.get<std::uint32_t>();
    if (!count) return std::nullopt;
    std::vector<FileChange> changes;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto nameSize = in.get<std::uint32_t>();
        // Each read runs only if the one before succeeded, so the single test of data covers all
        // four.
        const auto name = nameSize ? in.take(*nameSize) : std::nullopt;
        const auto size = name ? in.get<std::uint64_t>() : std::nullopt;
        const auto data = size ? in.take(*size) : std::nullopt;
        if (!data) return std::nullopt;
        FileChange change{std::string(name->begin(), name->end()), Bytes(data->begin(), data->end())};
        if (!isPlainFileName(change.name)) return std::nullopt;
        changes.push_back(std::move(change));
    }
    if (in.left() != 0) return std::nullopt;
    return changes;
}

}  // namespace numeria::journal
