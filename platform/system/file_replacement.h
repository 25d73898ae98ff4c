#pragma once
// Replaces a file whole or not at all. The new content goes to "<file>.tmp" beside it; every step is
// checked (each write, the sync to the disk, the close) and only then is the temporary renamed over
// the file. When anything fails the temporary is removed and the old file stays as it was, so a full
// disk never leaves an empty or cut-short file in place of a good one.
#include <filesystem>
#include <string>
#include <string_view>

namespace quillet {

// The steps of a replacement, in the order they run.
enum class ReplacementStep { Create, Write, Sync, Close, Rename };

class FileReplacement {
public:
    // Creates the temporary (and the folders above it); a failure shows in Failed() and Error().
    explicit FileReplacement(std::filesystem::path file);
    // Removes the temporary unless the replacement was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Appends to the temporary; false once any step has failed.
    bool Write(std::string_view bytes);
    // Syncs and closes the temporary, then renames it over the file. False (the old file untouched)
    // when this or any earlier step failed.
    bool Commit();
    // Gives up: the temporary is removed, the old file stays.
    void Abandon();

    bool Failed() const { return !error.empty(); }
    // What failed, as "cannot write /path/file.tmp: No space left on device".
    const std::string& Error() const { return error; }
    const std::filesystem::path& File() const { return file; }
    const std::filesystem::path& Temporary() const { return temporary; }

private:
    bool Fail(ReplacementStep step, int errorNumber);
    void CloseQuietly();

    std::filesystem::path file;
    std::filesystem::path temporary;
    int fd = -1;
    bool committed = false;
    std::string error;
};

// Replaces `file` with `content`; false with the reason in `error` (the old file is kept).
bool ReplaceFile(const std::filesystem::path& file, std::string_view content, std::string& error);

// Makes one step of every replacement fail with `errorNumber` (an errno value such as ENOSPC) until
// cleared, as a full or read-only disk would: for tests, where a real full disk cannot be had.
class ReplacementFault {
public:
    static void Set(ReplacementStep step, int errorNumber);
    static void Clear();
};

}  // namespace quillet
