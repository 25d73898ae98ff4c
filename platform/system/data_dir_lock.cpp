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
namespace {

std::string AlreadyRunning(const std::filesystem::path& dir) {
    return fmt::format("Quillet is already running with the data folder {}. Close the other copy first, or start "
                       "this one with --data-dir DIR.",
                       dir.string());
}

}  // namespace

DataDirLock DataDirLock::Acquire(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return {-1,
                fmt::format("Cannot create the data folder {}: {}. Pass a writable folder with --data-dir DIR.",
                            dir.string(), error.message()),
                false};

    const auto file = dir / kFileName;
    // Close-on-exec: a browser started through xdg-open must not carry the lock past our exit.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder nobody may write: no copy can save progress there, so two copies cannot overwrite
        // each other's. The game starts and reads what is there; the store says that progress will
        // not be kept. A lock file already there is still honoured.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return {-1, {}, /*readOnly=*/true};
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            return {-1, AlreadyRunning(dir), false};
        }
        return {fd, {}, /*readOnly=*/true};
    }
    if (fd < 0)
        return {-1, fmt::format("Cannot open the lock file {}: {}.", file.string(), std::strerror(errno)), false};

    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) return {-1, AlreadyRunning(dir), false};
        return {-1, fmt::format("Cannot lock the data folder {}: {}.", dir.string(), std::strerror(cause)), false};
    }
    // The pid in the file only helps a person find the other copy; the flock is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) < 0)
        spdlog::debug("Could not write the pid into {}", file.string());
    return {fd, {}, false};
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), message(std::move(other.message)), readOnly(std::exchange(other.readOnly, false)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd = std::exchange(other.fd, -1);
        message = std::move(other.message);
        readOnly = std::exchange(other.readOnly, false);
    }
    return *this;
}

DataDirLock::~DataDirLock() { Release(); }

void DataDirLock::Release() {
    readOnly = false;
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

}  // namespace quillet
