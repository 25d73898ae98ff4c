#pragma once
// The 64-bit FNV-1a hash, fed a byte at a time: a cheap, stable fingerprint of data that stays the
// same from run to run and machine to machine (kept files, recipe keys, a frame's draw list).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillet {

class Fnv1a {
public:
    void Byte(unsigned char b) {
        hash ^= b;
        hash *= kPrime;
    }
    void Bytes(std::span<const std::byte> bytes) {
        for (std::byte b : bytes) Byte(static_cast<unsigned char>(b));
    }
    // Eight bytes, lowest first, so the hash does not depend on the machine's byte order.
    void Word(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(value >> (8 * i)));
    }
    // The length first, so that "ab" + "c" and "a" + "bc" differ.
    void Text(std::string_view text) {
        Word(text.size());
        for (char c : text) Byte(static_cast<unsigned char>(c));
    }
    std::uint64_t Value() const { return hash; }

private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
};

}  // namespace quillet
