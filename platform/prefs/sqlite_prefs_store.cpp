/*
 * Serves preferences from a map in memory and mirrors changes into one SQLite table. Opening
 * checks the file and copies its rows into the map, so the getters need no disk access; setters
 * mark entries dirty, and a commit writes those entries in one transaction, clearing the marks
 * only once it has succeeded. A damaged file is moved aside and replaced, while one that merely
 * refuses access stays in place. `writable` says the open connection can take writes, `failing`
 * keeps a lasting failure from being logged at each commit, and `sessionOnly` stops commits
 * altogether.
 */
#include "platform/prefs/sqlite_prefs_store.h"

#include "platform/system/paths.h"
#include "platform/system/wall_clock.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <limits>
#include <system_error>

namespace quillet {
namespace {

struct Migration {
    int toVersion;
    const char* sql;
};

// Each step brings the file from the version before it to `toVersion`; new steps go at the end.
constexpr std::array kMigrations{
    Migration{1,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY)"
              " STRICT, WITHOUT ROWID"},
};
// MakeWritable stamps the file with kSchemaVersion after running the steps, so the list has to end
// at exactly that version.
static_assert(kMigrations.back().toVersion == SqlitePrefsStore::kSchemaVersion);

const char* TypeName(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_INTEGER: return "integer";
        case SQLITE_FLOAT: return "real";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "blob";
        default: return "null";
    }
}

// Extends the file name itself instead of adding a path component: "a.db" with "-wal" gives
// "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const SqlitePrefsStoreDef& def) : def(def) {
    dirtyEntries.reserve(64);
    Open(/*atStart=*/true);
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenInDataDir() {
    Paths::EnsureDataDir();
    return std::make_unique<SqlitePrefsStore>(SqlitePrefsStoreDef{Paths::DataDir() / kFileName, {}});
}

// Pending changes get their last try here, before the connection goes; the `committed` callback
// can therefore still run during destruction.
SqlitePrefsStore::~SqlitePrefsStore() {
    CommitIfDirty();
    CloseFile();
}

// ---- reading and writing memory ----

const SqlitePrefsStore::Entry* SqlitePrefsStore::Find(std::string_view key) const {
    // An entry that is not present is a deleted key or an unreadable row; it stays in the map but
    // looks missing to readers.
    auto it = entries.find(key);
    return it != entries.end() && it->second.present ? &it->second : nullptr;
}

// Values are not converted between types: after SetFloat("x", 2), GetInt("x", 7) returns 7.
int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const Entry* entry = Find(key);
    const int* value = entry ? std::get_if<int>(&entry->value) : nullptr;
    return value ? *value : defaultValue;
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* entry = Find(key);
    const float* value = entry ? std::get_if<float>(&entry->value) : nullptr;
    return value ? *value : defaultValue;
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* entry = Find(key);
    const std::string* value = entry ? std::get_if<std::string>(&entry->value) : nullptr;
    return value ? *value : std::string(defaultValue);
}

bool SqlitePrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// The dirty flag keeps each entry in the list at most once, so a key set three times between
// commits is written once, with its last value. CommitIfDirty relies on this when it erases
// through the stored iterators.
void SqlitePrefsStore::MarkDirty(Entries::iterator entry) {
    entry->second.present = true;
    if (entry->second.dirty) return;
    entry->second.dirty = true;
    dirtyEntries.push_back(entry);
}

// Setting the value a key already has still marks it dirty and leads to a write.
void SqlitePrefsStore::SetInt(std::string_view key, int value) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Entry{}).first;
    it->second.value = value;
    MarkDirty(it);
}

void SqlitePrefsStore::SetFloat(std::string_view key, float value) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Entry{}).first;
    it->second.value = value;
    MarkDirty(it);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Entry{}).first;
    // Assigning into the string already there reuses its buffer: a game state saved every frame
    // allocates nothing once it has been stored once.
    if (auto* text = std::get_if<std::string>(&it->second.value))
        text->assign(value);
    else
        it->second.value.emplace<std::string>(value);
    MarkDirty(it);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    auto it = entries.find(key);
    if (it == entries.end()) return;
    // MarkDirty comes first because it sets `present` to true. The entry stays in the map as a
    // deletion mark until a commit has removed its row.
    MarkDirty(it);
    it->second.present = false;
}

// The dirty list holds iterators into `entries`, so both are emptied together. `clearAll` makes
// the next commit delete all rows before it writes newer values, and keeps LoadRows from bringing
// old rows back if the file opens only later.
void SqlitePrefsStore::DeleteAll() {
    entries.clear();
    dirtyEntries.clear();
    clearAll = true;
}

// ---- opening the file ----

void SqlitePrefsStore::Open(bool atStart) {
    OpenOutcome outcome = TryOpen();
    if (outcome == OpenOutcome::Damaged) {
        // The handles must be released before the file is renamed. The second attempt then
        // normally finds no file and creates one; if the rename failed, it meets the same file
        // again and its outcome is handled below.
        CloseFile();
        MoveDamagedFileAside();
        outcome = TryOpen();
    }
    if (outcome == OpenOutcome::Ready) {
        // TryOpen has already copied the readable rows into memory, so they survive closing the
        // connection.
        if (atStart && connection.IsReadOnly()) {
            CloseFile();
            KeepInMemoryOnly("is read-only");
        }
        return;
    }
    // Taken before CloseFile, because the message belongs to the open connection.
    const std::string reason = connection.IsOpen() ? connection.ErrorMessage() : "the file cannot be opened";
    CloseFile();
    std::error_code error;
    // A file whose presence cannot even be checked is taken to hold progress.
    if (atStart && (std::filesystem::exists(def.file, error) || error)) {
        // The result only chooses the log text; either way nothing more is written in this
        // session.
        const bool read = ReadWithoutWriting();
        KeepInMemoryOnly(read ? fmt::format("cannot be opened for writing ({})", reason)
                              : fmt::format("exists but cannot be read ({})", reason));
        return;
    }
    // Reached when no file exists at start or when a later retry fails. `sessionOnly` stays false,
    // so the next dirty commit tries to open the file again.
    if (!failing)
        spdlog::error("Cannot open the preferences file {}: {}. The game goes on with its preferences in memory "
                      "and keeps trying to save them.",
                      def.file.string(), reason);
    failing = true;
}

// Damaged tells Open to move the file aside; Fault leaves it where it is. Ready promises only that
// the rows are loaded: `writable` may still be false. The connection is not closed here on
// failure, so Open can still ask it for the message.
SqlitePrefsStore::OpenOutcome SqlitePrefsStore::TryOpen() {
    std::error_code error;
    if (def.file.has_parent_path()) std::filesystem::create_directories(def.file.parent_path(), error);
    if (error || connection.Open(def.file, def.vfs) != SQLITE_OK) return OpenOutcome::Fault;

    int rc = SQLITE_OK;
    SqliteStatement check = connection.Prepare("PRAGMA quick_check", &rc);
    if (!check) return IsDamagedFileError(rc) ? OpenOutcome::Damaged : OpenOutcome::Fault;
    rc = check.Step();
    // quick_check reports problems as result rows, not as an error code; a sound file gives a
    // single row reading "ok".
    if (rc == SQLITE_ROW && check.ColumnText(0) != "ok") return OpenOutcome::Damaged;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return IsDamagedFileError(rc) ? OpenOutcome::Damaged : OpenOutcome::Fault;
    // Stepped only once, the check is still active and would keep a read open while MakeWritable
    // changes the journal mode.
    check.Finalize();

    const auto version = connection.QueryInt("PRAGMA user_version", 0, &rc);
    if (rc != SQLITE_OK) return IsDamagedFileError(rc) ? OpenOutcome::Damaged : OpenOutcome::Fault;
    if (version > kSchemaVersion)
        spdlog::warn("The preferences file {} has layout {}, newer than this build's {}; reading it as layout {}.",
                     def.file.string(), version, kSchemaVersion, kSchemaVersion);
    // SQLite reports 0 for a file whose version was never set, as in a new one. There is no table
    // to load yet; MakeWritable creates it.
    if (version == 0) {
        // A table of that name in a file without our layout version belongs to some other program:
        // it is left as it was (nothing written) and moved aside whole.
        const auto foreign = connection.QueryInt("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'prefs'", 0, &rc);
        if (rc != SQLITE_OK) return IsDamagedFileError(rc) ? OpenOutcome::Damaged : OpenOutcome::Fault;
        if (foreign > 0) return OpenOutcome::Damaged;
    } else {
        // Loading comes before any attempt to write, so a file that takes no writes still supplies
        // its values.
        if (auto outcome = PrepareStatements(); outcome != OpenOutcome::Ready) return outcome;
        if (auto outcome = LoadRows(); outcome != OpenOutcome::Ready) return outcome;
    }
    // A disk that refuses writes still lets the values be read; writing is retried at each commit.
    const OpenOutcome writableOutcome = MakeWritable();
    return writableOutcome == OpenOutcome::Damaged ? OpenOutcome::Damaged : OpenOutcome::Ready;
}

// Fills only the statements that are still empty, so it can run again on the same connection. Most
// of them name the prefs table and cannot be prepared before it exists: an existing layout
// prepares them before loading, a new file only after its migration.
SqlitePrefsStore::OpenOutcome SqlitePrefsStore::PrepareStatements() {
    struct Wanted {
        SqliteStatement* statement;
        const char* sql;
    };
    const Wanted wanted[] = {
        {&selectAll, "SELECT key, kind, value FROM prefs"},
        {&upsert,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&deleteOne, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteEvery, "DELETE FROM prefs"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : wanted) {
        if (*statement) continue;
        int rc = SQLITE_OK;
        *statement = connection.Prepare(sql, &rc);
        if (!*statement) return IsDamagedFileError(rc) ? OpenOutcome::Damaged : OpenOutcome::Fault;
    }
    return OpenOutcome::Ready;
}

// Copies rows into the map without marking them dirty. A key deleted before the file opened still
// has its entry, so its old row is skipped like that of a newer value.
SqlitePrefsStore::OpenOutcome SqlitePrefsStore::LoadRows() {
    int rc;
    while ((rc = selectAll.Step()) == SQLITE_ROW) {
        if (clearAll || selectAll.ColumnType(0) != SQLITE_TEXT) continue;
        std::string key(selectAll.ColumnText(0));
        // Values set in this run are newer than the file's (the file may open only after a fault).
        if (entries.contains(key)) continue;
        const auto kind = selectAll.ColumnInt(1);
        const int type = selectAll.ColumnType(2);
        Entry entry;
        // The range check comes before the narrowing cast: 2147483647 is accepted, while
        // 2147483648 falls through to the warning.
        if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER &&
            selectAll.ColumnInt(2) >= std::numeric_limits<int>::min() &&
            selectAll.ColumnInt(2) <= std::numeric_limits<int>::max()) {
            entry.value = static_cast<int>(selectAll.ColumnInt(2));
        } else if (kind == static_cast<int>(Kind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
                   std::isfinite(selectAll.ColumnDouble(2))) {
            entry.value = static_cast<float>(selectAll.ColumnDouble(2));
        } else if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
            entry.value = std::string(selectAll.ColumnText(2));
        } else {
            spdlog::warn("Preference \"{}\" cannot be read (kind {}, stored as {}); it reads as its default.", key,
                         kind, TypeName(type));
            // Since it is not in the dirty list, the bad row stays in the file until the key is
            // set or deleted. The entry is kept so that DeleteKey can find it and remove that row.
            entry.present = false;
        }
        entries.emplace(std::move(key), std::move(entry));
    }
    // Ends the read after an error too; `rc` still holds the result of the last Step.
    selectAll.Reset();
    if (rc == SQLITE_DONE) return OpenOutcome::Ready;
    return IsDamagedFileError(rc) ? OpenOutcome::Damaged : OpenOutcome::Fault;
}

// Does nothing once it has succeeded on this connection; after a failure, CommitIfDirty calls it
// again. `writable` is set last, when the layout is current and every statement is prepared.
SqlitePrefsStore::OpenOutcome SqlitePrefsStore::MakeWritable() {
    if (writable) return OpenOutcome::Ready;
    int rc = SQLITE_OK;
    {
        SqliteStatement mode = connection.Prepare("PRAGMA journal_mode=WAL", &rc);
        if (!mode) return OpenOutcome::Fault;
        rc = mode.Step();
        if (rc != SQLITE_ROW || mode.ColumnText(0) != "wal") return OpenOutcome::Fault;
    }
    if (connection.Exec("PRAGMA synchronous=NORMAL") != SQLITE_OK) return OpenOutcome::Fault;

    // Takes the write lock before the version is read, so no other connection can migrate the file
    // between the check and the change.
    if (connection.Exec("BEGIN IMMEDIATE") != SQLITE_OK) return OpenOutcome::Fault;
    const auto version = connection.QueryInt("PRAGMA user_version", 0, &rc);
    if (rc == SQLITE_OK && version < kSchemaVersion) {
        // From version 0 the step to 1 runs and the version becomes 1; at version 1 this block is
        // skipped. Tables and version number share the transaction, so a failure undoes both.
        for (const auto& migration : kMigrations) {
            if (migration.toVersion <= version) continue;
            rc = connection.Exec(migration.sql);
            if (rc != SQLITE_OK) break;
        }
        // The version is our own constant, never outside text, so it may be spelled into the pragma.
        if (rc == SQLITE_OK) rc = connection.Exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
    }
    if (rc == SQLITE_OK) rc = connection.Exec("COMMIT");
    if (rc != SQLITE_OK) {
        // SQLite ends the transaction by itself after some errors, and a ROLLBACK would then fail.
        if (connection.InTransaction()) connection.Exec("ROLLBACK");
        return IsDamagedFileError(rc) ? OpenOutcome::Damaged : OpenOutcome::Fault;
    }
    if (auto outcome = PrepareStatements(); outcome != OpenOutcome::Ready) return outcome;
    writable = true;
    return OpenOutcome::Ready;
}

// Opens the file as immutable to fill the map when a normal open has failed. The entries are
// copies, so they outlive the connection closed here.
bool SqlitePrefsStore::ReadWithoutWriting() {
    const bool read = connection.OpenImmutable(def.file, def.vfs) == SQLITE_OK && PrepareStatements() == OpenOutcome::Ready &&
                      LoadRows() == OpenOutcome::Ready;
    CloseFile();
    return read;
}

void SqlitePrefsStore::KeepInMemoryOnly(const std::string& what) {
    sessionOnly = true;
    spdlog::error("The preferences file {} {}: this session's progress will not be kept. The game goes on, the "
                  "stored progress is left as it is and the next start reads it again. To keep progress, free some "
                  "disk space or make the file and its folder writable.",
                  def.file.string(), what);
}

// Needs the connection closed. If the rename fails, the journal files stay beside the file they
// belong to.
void SqlitePrefsStore::MoveDamagedFileAside() {
    const std::string base = def.file.string() + ".corrupt-" + UtcFileStamp(std::chrono::system_clock::now());
    std::error_code error;
    std::filesystem::path target = base;
    // When the stamped name is taken, "-2" is tried, then "-3", so an earlier damaged copy is not
    // overwritten.
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(def.file, target, error);
    if (error) {
        spdlog::error("The preferences file {} is damaged and cannot be moved aside: {}.", def.file.string(),
                      error.message());
        return;
    }
    // The journal files belong to the damaged file: left in place they would be read into the new one.
    for (std::string_view suffix : {"-wal", "-shm", "-journal"}) {
        const auto companion = WithSuffix(def.file, suffix);
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, WithSuffix(target, suffix), error);
    }
    spdlog::error("The preferences file {} was damaged; it was moved to {} and the game starts with fresh "
                  "preferences.",
                  def.file.string(), target.string());
}

// Statements go first, since SQLite does not fully close a connection that still has some. Entries
// and their dirty marks are untouched, and clearing `writable` sends the next connection through
// MakeWritable.
void SqlitePrefsStore::CloseFile() {
    for (auto* statement : {&selectAll, &upsert, &deleteOne, &deleteEvery, &begin, &commit, &rollback})
        statement->Finalize();
    connection.Close();
    writable = false;
}

// ---- committing ----

void SqlitePrefsStore::CommitIfDirty() {
    if (!IsDirty() || sessionOnly) return;
    if (!connection.IsOpen()) {
        Open(/*atStart=*/false);
        if (!connection.IsOpen()) return;
    }
    if (!writable && MakeWritable() != OpenOutcome::Ready) {
        // MakeWritable returns no SQLite code, so a general one is passed; its text is used only
        // when the message says nothing useful.
        NoteCommitFailure(SQLITE_CANTOPEN, connection.ErrorMessage());
        return;
    }
    if (const int rc = WriteDirtyEntries(); rc != SQLITE_OK) {
        NoteCommitFailure(rc, commitError);
        return;
    }
    // Runs only after COMMIT has succeeded. On the failure paths above, the marks, the list and
    // `clearAll` stay as they are, and the next call writes everything again.
    for (auto it : dirtyEntries) {
        if (it->second.present)
            it->second.dirty = false;
        else
            entries.erase(it);
    }
    dirtyEntries.clear();
    clearAll = false;
    if (failing) {
        failing = false;
        spdlog::info("The preferences are saved to {} again.", def.file.string());
    }
    if (committed) committed();
}

int SqlitePrefsStore::WriteDirtyEntries() {
    // Resetting right after the step frees the statement for the next entry and drops its
    // bindings, which point into the map's own strings instead of copies.
    auto run = [](SqliteStatement& statement) {
        const int rc = statement.Step();
        statement.Reset();
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    int rc = run(begin);
    if (rc != SQLITE_OK) return rc;
    // The rows go before the loop, so values set after DeleteAll are inserted into an empty table
    // and survive.
    if (clearAll) rc = run(deleteEvery);
    for (std::size_t i = 0; rc == SQLITE_OK && i < dirtyEntries.size(); ++i) {
        const auto& [key, entry] = *dirtyEntries[i];
        if (!entry.present) {
            deleteOne.BindText(1, key);
            rc = run(deleteOne);
            continue;
        }
        upsert.BindText(1, key);
        if (const int* number = std::get_if<int>(&entry.value)) {
            upsert.BindInt(2, static_cast<int>(Kind::Int));
            upsert.BindInt(3, *number);
        } else if (const float* real = std::get_if<float>(&entry.value)) {
            upsert.BindInt(2, static_cast<int>(Kind::Float));
            // Widening a float to double is exact, so the cast back in LoadRows gives the same
            // float.
            upsert.BindDouble(3, *real);
        } else {
            upsert.BindInt(2, static_cast<int>(Kind::String));
            upsert.BindText(3, std::get<std::string>(entry.value));
        }
        rc = run(upsert);
    }
    if (rc == SQLITE_OK) rc = run(commit);
    // Taken before the rollback, which would replace it with "not an error".
    if (rc != SQLITE_OK) commitError = connection.ErrorMessage();
    // The check skips the rollback when SQLite has already undone the transaction itself.
    if (rc != SQLITE_OK && connection.InTransaction()) run(rollback);
    return rc;
}

// Logs the first failure only; a successful commit clears `failing` and so allows the next report.
// The low byte of an SQLite result is its primary code: 1032 (SQLITE_READONLY_DBMOVED) & 0xff is
// 8, SQLITE_READONLY, so extended variants are recognised too.
void SqlitePrefsStore::NoteCommitFailure(int rc, const std::string& message) {
    if (failing) return;
    failing = true;
    // SQLite's message for a read-only file reads "attempt to write a readonly database", and one taken
    // after a later call that went well reads "not an error": say it plainly instead.
    const bool readOnly = (rc & 0xff) == SQLITE_READONLY;
    const std::string cause = readOnly                                       ? std::string("the file is read-only")
                              : message.empty() || message == "not an error" ? std::string(sqlite3_errstr(rc))
                                                                             : message;
    spdlog::error("Cannot save the preferences to {}: {}. The game goes on and keeps trying; nothing is lost while "
                  "it runs.",
                  def.file.string(), cause);
}

}  // namespace quillet
