// The music cache file reader: any bytes, read against a fixed expected shape, must give the
// samples of a whole entry or nothing, and never read out of bounds.
#include "platform/audio/music_cache_entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillet;
    const std::span bytes(reinterpret_cast<const std::byte*>(data), size);
    // The shape that a well-formed input of this size would have, and a fixed one.
    const MusicCacheShape shapes[] = {{0x5EED, 2, size > 36 ? (size - 36) / 4 : 0}, {0x5EED, 1, 64}};
    for (const MusicCacheShape& shape : shapes) {
        const auto samples = DecodeMusicCacheEntry(bytes, shape);
        if (samples && samples->size() != shape.frames * static_cast<std::size_t>(shape.channels)) std::abort();
        // What decodes encodes back to the same bytes.
        if (samples && EncodeMusicCacheEntry(shape, *samples) != std::vector<std::byte>(bytes.begin(), bytes.end()))
            std::abort();
    }
    return 0;
}
