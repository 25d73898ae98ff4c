#pragma once
// The file a synthesised music track is kept in between runs: a small header that names the recipe
// it was made from (its key) and the shape and checksum of the samples, then the samples. A file
// that is damaged, cut short, or made from another recipe or synthesiser reads as absent.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillet {

struct MusicCacheShape {
    std::uint64_t key = 0;     // the recipe and the synthesiser's version, hashed
    int channels = 2;
    std::size_t frames = 0;
};

// The bytes of a cache file holding `samples` (interleaved, `shape.frames * shape.channels` of them).
std::vector<std::byte> EncodeMusicCacheEntry(const MusicCacheShape& shape, std::span<const std::int16_t> samples);

// The samples of a cache file, when it holds exactly `expected`: same key, channels, frame count and
// an intact checksum. Anything else (including a truncated or foreign file) is nullopt.
std::optional<std::vector<std::int16_t>> DecodeMusicCacheEntry(std::span<const std::byte> bytes,
                                                               const MusicCacheShape& expected);

}  // namespace quillet
