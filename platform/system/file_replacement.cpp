#include "platform/system/file_replacement.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace quillet {
namespace {

struct InjectedFault {
    ReplacementStep step;
    int errorNumber;
};

// Set only by tests, before the code under test runs; read on whatever thread replaces a file.
std::atomic<bool> faultSet{false};
InjectedFault fault{ReplacementStep::Create, 0};

// The errno the step should fail with instead of running, or 0.
int InjectedError(ReplacementStep step) {
    if (!faultSet.load(std::memory_order_acquire) || fault.step != step) return 0;
    return fault.errorNumber;
}

const char* Verb(ReplacementStep step) {
    switch (step) {
        case ReplacementStep::Create: return "create";
        case ReplacementStep::Write: return "write";
        case ReplacementStep::Sync: return "sync";
        case ReplacementStep::Close: return "close";
        case ReplacementStep::Rename: return "rename";
    }
    return "replace";
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path target) : file(std::move(target)) {
    temporary = file;
    temporary += ".tmp";
    std::error_code folderError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
    if (const int injected = InjectedError(ReplacementStep::Create)) {
        Fail(ReplacementStep::Create, injected);
        return;
    }
    // A temporary left by a run that died is removed, and the new one made afresh: whatever was in its
    // place (a link above all) is never written through.
    std::error_code stale;
    std::filesystem::remove(temporary, stale);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Fail(ReplacementStep::Create, errno);
}

FileReplacement::~FileReplacement() {
    if (!committed) Abandon();
}

bool FileReplacement::Write(std::string_view bytes) {
    if (Failed()) return false;
    if (const int injected = InjectedError(ReplacementStep::Write)) return Fail(ReplacementStep::Write, injected);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail(ReplacementStep::Write, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileReplacement::Commit() {
    if (Failed() || committed) return !Failed();
    // The data must be on the disk before the name points at it, or a crash could leave an empty file.
    int injected = InjectedError(ReplacementStep::Sync);
    if (injected || ::fsync(fd) != 0) return Fail(ReplacementStep::Sync, injected ? injected : errno);
    // A network or quota-limited file system may report a failed write only at close.
    injected = InjectedError(ReplacementStep::Close);
    const int closed = injected ? 0 : ::close(fd);
    if (!injected) fd = -1;
    if (injected || closed != 0) return Fail(ReplacementStep::Close, injected ? injected : errno);
    injected = InjectedError(ReplacementStep::Rename);
    if (injected || std::rename(temporary.c_str(), file.c_str()) != 0)
        return Fail(ReplacementStep::Rename, injected ? injected : errno);
    committed = true;
    return true;
}

void FileReplacement::Abandon() {
    CloseQuietly();
    if (committed) return;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
}

bool FileReplacement::Fail(ReplacementStep step, int errorNumber) {
    if (error.empty())
        error = fmt::format("cannot {} {}: {}", Verb(step), step == ReplacementStep::Rename ? file.string() : temporary.string(),
                            std::strerror(errorNumber));
    Abandon();
    return false;
}

void FileReplacement::CloseQuietly() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content, std::string& error) {
    FileReplacement replacement(file);
    replacement.Write(content);
    if (replacement.Commit()) return true;
    error = replacement.Error();
    return false;
}

void ReplacementFault::Set(ReplacementStep step, int errorNumber) {
    fault = {step, errorNumber};
    faultSet.store(true, std::memory_order_release);
}

void ReplacementFault::Clear() { faultSet.store(false, std::memory_order_release); }

}  // namespace quillet
