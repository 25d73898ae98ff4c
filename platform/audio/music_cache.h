#pragma once
// Synthesised music kept on disk between runs (in the user's cache folder), so a later launch
// reads a track in a millisecond instead of spending tens of milliseconds of a core making it.
#include "platform/audio/music_cache_entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The samples kept for `name`, when its file holds exactly `shape`; nullopt when there is none, or
// it is damaged or stale (the caller makes the track again and stores it over the old file).
std::optional<std::vector<std::int16_t>> LoadCachedMusic(const std::filesystem::path& folder, std::string_view name,
                                                         const MusicCacheShape& shape);

// Writes the track's file atomically: a reader sees the old file or the whole new one, never a
// part. On a failure (full disk, read-only folder) the reason is in `error` and nothing is left
// behind; the game goes on. Logs nothing: it runs on worker threads.
bool StoreCachedMusic(const std::filesystem::path& folder, std::string_view name, const MusicCacheShape& shape,
                      std::span<const std::int16_t> samples, std::string& error);

}  // namespace quillet
