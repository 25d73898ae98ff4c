/*
 * Writes a header, a table of originals, a table of translations and then the strings themselves.
 * Messages stay in the order given; nothing sorts them.
 */
#pragma once
// A compiled message catalogue built in memory, as msgfmt lays one out, in either byte order.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillet::testing {

inline std::string MoBytes(const std::vector<std::pair<std::string, std::string>>& messages, bool bigEndian = false) {
    std::string out;
    const auto word = [&](std::uint32_t v) {
        // Little-endian puts the low byte first, so 0x950412de becomes de 12 04 95.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (bigEndian ? 8 * (3 - i) : 8 * i)));
    };
    const auto n = static_cast<std::uint32_t>(messages.size());
    // The header is seven words, 28 bytes, and each table entry takes 8. Four messages put the
    // translations at 60 and the strings at 92.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t strings = translations + 8 * n;
    std::string pool;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> original, translated;
    for (const auto& [key, value] : messages) {
        // The length leaves out the closing NUL; the offset counts from the start of the file.
        original.emplace_back(static_cast<std::uint32_t>(key.size()), strings + static_cast<std::uint32_t>(pool.size()));
        pool += key;
        pool.push_back('\0');
    }
    for (const auto& [key, value] : messages) {
        translated.emplace_back(static_cast<std::uint32_t>(value.size()), strings + static_cast<std::uint32_t>(pool.size()));
        pool += value;
        pool.push_back('\0');
    }
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    for (const auto& [length, offset] : original) word(length), word(offset);
    for (const auto& [length, offset] : translated) word(length), word(offset);
    return out + pool;
}

}  // namespace quillet::testing
