/*
 * Turns samples into the bytes of a cache file and back, without touching the disk itself.
 * Encoding writes the header fields in a fixed order, then the samples, and fills in the checksum
 * last. Decoding reads the same fields through one running offset and returns samples only when
 * every check matches. Both directions and the header size therefore have to change together.
 */
#include "platform/audio/music_cache_entry.h"

#include "platform/engine/fnv1a.h"

#include <array>
#include <cstring>

namespace quillet {
namespace {

constexpr std::array<char, 4> kMagic = {'Q', 'M', 'U', 'S'};
constexpr std::uint32_t kFormat = 1;

// magic, format, channels, key, frames, checksum
constexpr std::size_t kHeaderSize = 4 + 4 + 4 + 8 + 8 + 8;

// Covers the sample bytes only; the header fields are each compared on their own when decoding.
std::uint64_t Checksum(std::span<const std::byte> bytes) {
    Fnv1a hash;
    hash.Bytes(bytes);
    return hash.Value();
}

// Fixed little-endian fields, so a file means the same whatever wrote it.
template <class T>
void Put(std::vector<std::byte>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::byte>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
}

// Does no bounds check: the caller makes sure sizeof(T) bytes remain. Moves `at` past the field,
// so the order of calls is the field order.
template <class T>
T Get(std::span<const std::byte> bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    at += sizeof(T);
    return static_cast<T>(value);
}

}  // namespace

std::vector<std::byte> EncodeMusicCacheEntry(const MusicCacheShape& shape, std::span<const std::int16_t> samples) {
    std::vector<std::byte> out;
    out.reserve(kHeaderSize + samples.size() * 2);
    for (char c : kMagic) out.push_back(static_cast<std::byte>(c));
    Put<std::uint32_t>(out, kFormat);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(shape.channels));
    Put<std::uint64_t>(out, shape.key);
    Put<std::uint64_t>(out, shape.frames);
    const std::size_t checksumAt = out.size();
    // Holds the place of the checksum, which is patched in once the sample bytes it covers are
    // written.
    Put<std::uint64_t>(out, 0);
    // Through uint16_t, so a negative sample keeps its bit pattern: -2 becomes 0xFFFE, stored as
    // FE FF.
    for (std::int16_t s : samples) Put<std::uint16_t>(out, static_cast<std::uint16_t>(s));
    const std::uint64_t checksum = Checksum(std::span(out).subspan(kHeaderSize));
    for (std::size_t i = 0; i < 8; ++i) out[checksumAt + i] = static_cast<std::byte>((checksum >> (8 * i)) & 0xFF);
    return out;
}

std::optional<std::vector<std::int16_t>> DecodeMusicCacheEntry(std::span<const std::byte> bytes,
                                                               const MusicCacheShape& expected) {
    // The length check comes first because the reads below rely on a whole header; a channel count
    // below 1 would turn into a huge size in the cast further down.
    if (expected.channels < 1 || bytes.size() < kHeaderSize) return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
    std::size_t at = kMagic.size();
    const auto format = Get<std::uint32_t>(bytes, at);
    const auto channels = Get<std::uint32_t>(bytes, at);
    const auto key = Get<std::uint64_t>(bytes, at);
    const auto frames = Get<std::uint64_t>(bytes, at);
    const auto checksum = Get<std::uint64_t>(bytes, at);
    if (format != kFormat || key != expected.key || channels != static_cast<std::uint32_t>(expected.channels) ||
        frames != expected.frames)
        return std::nullopt;
    // Compared as sizes, never multiplied from the file's own numbers: the expected shape is trusted.
    const std::size_t sampleCount = expected.frames * static_cast<std::size_t>(expected.channels);
    const std::span<const std::byte> body = bytes.subspan(kHeaderSize);
    // Three stereo frames need exactly 12 bytes here, so both a cut file and one with extra bytes
    // are refused before anything is allocated.
    if (body.size() != sampleCount * 2 || Checksum(body) != checksum) return std::nullopt;
    std::vector<std::int16_t> samples(sampleCount);
    for (std::size_t i = 0; i < sampleCount; ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(body[2 * i]) |
                                               static_cast<std::uint16_t>(static_cast<std::uint16_t>(body[2 * i + 1]) << 8));
    return samples;
}

}  // namespace quillet
