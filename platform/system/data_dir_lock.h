#pragma once
// Keeps a second copy of the game off a data folder that one copy already uses: two processes
// committing the same preferences would each overwrite the other's progress.
#include <filesystem>
#include <string>

namespace quillet {

class DataDirLock {
public:
    static constexpr const char* kFileName = "quillet.lock";
    // Exit status of a process that was refused the data folder.
    static constexpr int kRefusedExitStatus = 1;

    // Takes the lock on `dir` (created when missing). Check Held(); when it is false, Message() says
    // why in words for the player, and the caller prints it and exits with kRefusedExitStatus.
    static DataDirLock Acquire(const std::filesystem::path& dir);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

    // True also for a folder that cannot be written (ReadOnly()): the game may start on it.
    bool Held() const { return fd >= 0 || readOnly; }
    // The folder takes no writes: the game reads what is there and keeps nothing of this session.
    bool ReadOnly() const { return readOnly; }
    const std::string& Message() const { return message; }
    // Gives the lock up before the object dies.
    void Release();

private:
    DataDirLock(int fd, std::string message, bool readOnly)
        : fd(fd), message(std::move(message)), readOnly(readOnly) {}

    int fd = -1;
    std::string message;
    bool readOnly = false;
};

}  // namespace quillet
