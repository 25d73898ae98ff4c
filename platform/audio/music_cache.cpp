/*
 * Keeps each track in a file of its own, found by name, and leaves the byte layout and the checks
 * on it to the cache entry functions.
 */
#include "platform/audio/music_cache.h"

#include "platform/system/file_replacement.h"

#include <fstream>
#include <string>

namespace quillet {
namespace {

std::filesystem::path EntryPath(const std::filesystem::path& folder, std::string_view name) {
    // The suffix is appended, so a dot within the name survives: "a.b" becomes "a.b.pcm".
    return folder / (std::string(name) + ".pcm");
}

}  // namespace

std::optional<std::vector<std::int16_t>> LoadCachedMusic(const std::filesystem::path& folder, std::string_view name,
                                                         const MusicCacheShape& shape) {
    // Opened at the end, so that tellg gives the size.
    std::ifstream file(EntryPath(folder, name), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    // Larger than any track could be: not ours, and not worth reading.
    const auto expected = static_cast<std::streamoff>(shape.frames * static_cast<std::size_t>(shape.channels) * 2);
    // A failed tellg gives -1 and is caught here too. The spare 4096 bytes leave room for the
    // header: 1000 stereo frames allow 8096 bytes. The decoder checks the exact length.
    if (size <= 0 || size > expected + 4096) return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return DecodeMusicCacheEntry(bytes, shape);
}

bool StoreCachedMusic(const std::filesystem::path& folder, std::string_view name, const MusicCacheShape& shape,
                      std::span<const std::int16_t> samples, std::string& error) {
    // Held in a variable because the view passed below only borrows these bytes.
    const std::vector<std::byte> bytes = EncodeMusicCacheEntry(shape, samples);
    // The shared replacement makes the folder, checks every step and renames only a complete file.
    return ReplaceFile(EntryPath(folder, name),
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace quillet
