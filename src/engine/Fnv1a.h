// Fnv1a: the 64-bit FNV-1a hash, fed with bytes, plain values and texts. Quick, and
// good enough to tell two frames or two journals apart; it is no defence against anyone
// who shapes the input on purpose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace numeria {

class Fnv1a {
public:
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * kPrime;
    }
    // A value's own bytes: numbers, enums, plain structs without padding.
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    void add(T value) {
        bytes(&value, sizeof value);
    }
    // A text with its length first, so that "ab"+"c" and "a"+"bc" differ.
    void add(std::string_view text) {
        add(text.size());
        bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash_ = kOffsetBasis;
};

}  // namespace numeria
