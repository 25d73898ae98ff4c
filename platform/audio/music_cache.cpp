#include "platform/audio/music_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace quillet {
namespace {

std::filesystem::path EntryPath(const std::filesystem::path& folder, std::string_view name) {
    return folder / (std::string(name) + ".pcm");
}

// Write, flush, fsync, close, rename: the file under its real name is always complete.
bool WriteAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else written += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace

std::optional<std::vector<std::int16_t>> LoadCachedMusic(const std::filesystem::path& folder, std::string_view name,
                                                         const MusicCacheShape& shape) {
    std::ifstream file(EntryPath(folder, name), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    // Larger than any track could be: not ours, and not worth reading.
    const auto expected = static_cast<std::streamoff>(shape.frames * static_cast<std::size_t>(shape.channels) * 2);
    if (size <= 0 || size > expected + 4096) return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return DecodeMusicCacheEntry(bytes, shape);
}

bool StoreCachedMusic(const std::filesystem::path& folder, std::string_view name, const MusicCacheShape& shape,
                      std::span<const std::int16_t> samples, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    const std::filesystem::path path = EntryPath(folder, name);
    if (WriteAtomically(path, EncodeMusicCacheEntry(shape, samples), error)) return true;
    error = path.string() + ": " + error;
    return false;
}

}  // namespace quillet
