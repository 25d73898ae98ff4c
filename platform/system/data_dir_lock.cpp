#include "platform/system/data_dir_lock.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace quillet {

DataDirLock DataDirLock::Acquire(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return {-1, fmt::format("Cannot create the data folder {}: {}. Pass a writable folder with --data-dir DIR.",
                                dir.string(), error.message())};

    const auto file = dir / kFileName;
    // Close-on-exec: a browser started through xdg-open must not carry the lock past our exit.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return {-1, fmt::format("Cannot open the lock file {}: {}.", file.string(), std::strerror(errno))};

    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK)
            return {-1, fmt::format("Quillet is already running with the data folder {}. Close the other copy "
                                    "first, or start this one with --data-dir DIR.",
                                    dir.string())};
        return {-1, fmt::format("Cannot lock the data folder {}: {}.", dir.string(), std::strerror(cause))};
    }
    // The pid in the file only helps a person find the other copy; the flock is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) < 0)
        spdlog::debug("Could not write the pid into {}", file.string());
    return {fd, {}};
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), message(std::move(other.message)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd = std::exchange(other.fd, -1);
        message = std::move(other.message);
    }
    return *this;
}

DataDirLock::~DataDirLock() { Release(); }

void DataDirLock::Release() {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

}  // namespace quillet
