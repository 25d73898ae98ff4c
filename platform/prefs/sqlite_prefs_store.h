#pragma once
// The preferences store on disk: one SQLite file (table `prefs`: key, kind, value) in WAL mode.
//
// Every value is held in memory; Set* changes memory and marks the key dirty, CommitIfDirty writes
// only the dirty keys in one transaction. Faults never stop the game:
// - a file that is not a database, or fails its integrity check, is moved aside to
//   "<file>.corrupt-<UTC time>" and the store starts empty (logged as an error);
// - a disk that refuses writes (read-only, full) leaves the store running on memory: one error is
//   logged, the changes stay pending and every later commit tries again, so nothing is lost once the
//   disk takes writes again;
// - a value that cannot be read is logged once and reads as its default.
#include "platform/prefs/prefs_store.h"
#include "platform/prefs/sqlite_connection.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quillet {

struct SqlitePrefsStoreDef {
    std::filesystem::path file;
    // SQLite VFS to open the file with; empty for the default. Tests pass one that fails on command.
    std::string vfs;
};

class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    // Version of the file layout, kept in PRAGMA user_version.
    static constexpr int kSchemaVersion = 1;

    explicit SqlitePrefsStore(const SqlitePrefsStoreDef& def);
    // The store file in Paths::DataDir().
    static std::unique_ptr<SqlitePrefsStore> OpenInDataDir();
    // Commits what is pending.
    ~SqlitePrefsStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool IsDirty() const override { return !dirtyEntries.empty() || clearAll; }
    void CommitIfDirty() override;

    // True while the file is open for writing and the last commit reached it.
    bool IsOnDisk() const { return connection.IsOpen() && writable && !failing; }
    const std::filesystem::path& File() const { return def.file; }

private:
    enum class Kind : int { Int = 1, Float = 2, String = 3 };
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        bool present = true;  // false: deleted, or a stored value that could not be read
        bool dirty = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;
    enum class OpenOutcome { Ready, Damaged, Fault };

    template <class T>
    void Set(std::string_view key, T&& value);
    void MarkDirty(Entries::iterator entry);
    const Entry* Find(std::string_view key) const;

    void Open();
    OpenOutcome TryOpen();
    OpenOutcome PrepareStatements();
    OpenOutcome LoadRows();
    OpenOutcome MakeWritable();
    void MoveDamagedFileAside();
    void CloseFile();
    int WriteDirtyEntries();
    void NoteCommitFailure(int rc, const std::string& message);

    SqlitePrefsStoreDef def;
    SqliteConnection connection;
    SqliteStatement selectAll, upsert, deleteOne, deleteEvery, begin, commit, rollback;
    bool writable = false;
    bool failing = false;

    Entries entries;
    // Map iterators stay valid while other keys come and go, so the list names each dirty entry once.
    std::vector<Entries::iterator> dirtyEntries;
    bool clearAll = false;
};

}  // namespace quillet
