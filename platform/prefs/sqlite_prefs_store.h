#pragma once
// The preferences store on disk: one SQLite file (table `prefs`: key, kind, value) in WAL mode.
//
// Every value is held in memory; Set* changes memory and marks the key dirty, CommitIfDirty writes
// only the dirty keys in one transaction. Faults never stop the game:
// - a file that is not a database, or fails its integrity check, is moved aside to
//   "<file>.corrupt-<UTC time>" and the store starts empty (logged as an error);
// - a file that was there at the start but cannot be opened, or only for reading (a full disk that
//   cannot take WAL mode's shared-memory file, a read-only file or folder), is never written by this
//   session: what can be read of it is read, the session goes on in memory and one error says that
//   its progress will not be kept. Writing a blank start over the player's progress would lose it;
//   the next start reads the file again;
// - a disk that refuses writes (read-only, full) after the file was opened leaves the store running on
//   memory: one error is logged, the changes stay pending and every later commit tries again, so
//   nothing is lost once the disk takes writes again;
// - a value that cannot be read is logged once and reads as its default.
#include "platform/prefs/prefs_store.h"
#include "platform/prefs/sqlite_connection.h"

#include <filesystem>
#include <functional>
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

    // Called after every commit that reached the file (the browser build then copies the data folder
    // to the browser's lasting storage).
    void SetCommitted(std::function<void()> callback) { committed = std::move(callback); }

    // True while the file is open for writing and the last commit reached it.
    bool IsOnDisk() const { return connection.IsOpen() && writable && !failing && !sessionOnly; }
    // False when this session's changes are kept in memory only (see above).
    bool KeepsProgress() const { return !sessionOnly; }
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

    // `atStart`: the file is opened for the first time in this session.
    void Open(bool atStart);
    bool ReadWithoutWriting();
    void KeepInMemoryOnly(const std::string& what);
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
    bool sessionOnly = false;
    std::string commitError;

    Entries entries;
    // Map iterators stay valid while other keys come and go, so the list names each dirty entry once.
    std::vector<Entries::iterator> dirtyEntries;
    std::function<void()> committed;
    bool clearAll = false;
};

}  // namespace quillet
