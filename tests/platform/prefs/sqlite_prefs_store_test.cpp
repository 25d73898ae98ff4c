// The store on disk: what survives a restart, what a commit writes, and damaged files.
#include "platform/engine/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace quillet {
namespace {

// A second, independent connection that sees only what was committed.
class RawFile {
public:
    explicit RawFile(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~RawFile() { sqlite3_close(db); }
    // ASSERT_EQ needs a function that returns void. On failure it leaves only Exec, and the
    // calling test goes on.
    void Exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // The condition is pasted into the query as it is, so "1" counts the whole table. A query that
    // fails leaves the count at -1, which keeps an error from passing as "no rows".
    int Count(const std::string& where) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM prefs WHERE " + where).c_str(), -1, &statement, nullptr);
        int count = -1;
        if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return count;
    }
    // user_version is a number in the database header that SQLite leaves to the application. The
    // store keeps its layout number there.
    int UserVersion() {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
        sqlite3_step(statement);
        const int version = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return version;
    }

private:
    sqlite3* db = nullptr;
};

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
    }
    std::unique_ptr<SqlitePrefsStore> OpenStore() {
        return std::make_unique<SqlitePrefsStore>(SqlitePrefsStoreDef{file, {}});
    }
    // Leaves out names ending in -wal and -shm, which SQLite uses for its companion files, so one
    // damaged database counts as one copy.
    std::vector<std::filesystem::path> CorruptCopies() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-") &&
                !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
                found.push_back(entry.path());
        return found;
    }

    // Declared before file, whose initialiser builds its path from dir.
    testing::ScratchDir dir;
    std::filesystem::path file = dir / SqlitePrefsStore::kFileName;
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveARestart) {
    const std::string state(200, 'x');
    {
        // This store lives only in the inner scope. The one opened after it can therefore know the
        // values from the file alone.
        auto store = OpenStore();
        EXPECT_TRUE(store->IsOnDisk());
        store->SetInt("Coin", 1250);
        store->SetInt("HapticOff", 2);
        store->SetFloat("VolumeEffect", 0.4f);
        store->SetString("UserProgress", state);
        store->SetString("Unicode", "星 ★ ü");
        store->SetInt("Gone", 1);
        store->Save();
        // Gone was written by the Save above, so this deletion must remove a row from the file and
        // not just drop a pending change.
        store->DeleteKey("Gone");
        store->SetInt("Coin", 1300);  // pending at shutdown: committed as the store closes
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Coin"), 1300);
    EXPECT_EQ(store->GetInt("HapticOff"), 2);
    EXPECT_FLOAT_EQ(store->GetFloat("VolumeEffect"), 0.4f);
    EXPECT_EQ(store->GetString("UserProgress"), state);
    EXPECT_EQ(store->GetString("Unicode"), "星 ★ ü");
    EXPECT_FALSE(store->HasKey("Gone"));
    // Loading values from the file must not count as changing them.
    EXPECT_FALSE(store->IsDirty());

    // GetBool is asked through the facade, so the store is handed over to it; store is null from
    // here on.
    PlayerPrefs::Use(std::move(store));
    EXPECT_FALSE(PlayerPrefs::GetBool("HapticOff", true));  // a stored 2 is not true
    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(Log::ErrorCount() + Log::WarningCount(), 0u);
}

TEST_F(SqlitePrefsStoreTest, NothingReachesTheFileBeforeTheCommit) {
    auto store = OpenStore();
    RawFile raw(file);
    EXPECT_EQ(raw.UserVersion(), SqlitePrefsStore::kSchemaVersion);
    store->SetInt("BestScore", 10);
    store->SetString("NickName", "ann");
    // The result is 0 and not -1: opening the store has already created the table, and only the
    // row is missing.
    EXPECT_EQ(raw.Count("key = 'BestScore'"), 0);
    store->CommitIfDirty();
    // An int is stored as kind 1 and a string as kind 3, with the value in its natural SQL type.
    EXPECT_EQ(raw.Count("key = 'BestScore' AND kind = 1 AND value = 10"), 1);
    EXPECT_EQ(raw.Count("key = 'NickName' AND kind = 3 AND value = 'ann'"), 1);

    store->DeleteAll();
    store->SetInt("Gem", 3);
    // The clear and the new key wait together: the file still has its two old rows here and only
    // Gem after the commit. Applying the two in the wrong order would lose Gem.
    EXPECT_EQ(raw.Count("1"), 2);
    store->CommitIfDirty();
    EXPECT_EQ(raw.Count("1"), 1);
    EXPECT_EQ(raw.Count("key = 'Gem' AND value = 3"), 1);
}

TEST_F(SqlitePrefsStoreTest, UnreadableValuesReadAsDefaultsAndAreLogged) {
    OpenStore().reset();  // makes the file and its table
    {
        RawFile raw(file);
        raw.Exec("INSERT INTO prefs VALUES ('good', 1, 5)");
        raw.Exec("INSERT INTO prefs VALUES ('int-as-text', 1, 'abc')");
        // 4294967296 is 2^32, one more than 32 bits can hold. Cut down to 32 bits it would become
        // 0, which looks like a real value, so the row must be refused.
        raw.Exec("INSERT INTO prefs VALUES ('too-large', 1, 4294967296)");
        raw.Exec("INSERT INTO prefs VALUES ('unknown-kind', 9, 1)");
        raw.Exec("INSERT INTO prefs VALUES ('string-as-blob', 3, x'00ff')");
        raw.Exec("INSERT INTO prefs VALUES ('float-null', 2, NULL)");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("good"), 5);
    // Each bad row must behave like a missing key and be named in a warning, without spoiling the
    // good row beside it.
    for (const char* key : {"int-as-text", "too-large", "unknown-kind", "string-as-blob", "float-null"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, 77), 77) << key;
        EXPECT_TRUE(Log::Contains(std::string("Preference \"") + key + "\" cannot be read", spdlog::level::warn)) << key;
    }
    // Deleting or overwriting an unreadable value replaces it in the file.
    store->DeleteKey("int-as-text");
    store->SetInt("too-large", 8);
    // Closing the store commits both changes, so the raw connection opened next can see them.
    store.reset();
    RawFile raw(file);
    EXPECT_EQ(raw.Count("key = 'int-as-text'"), 0);
    EXPECT_EQ(raw.Count("key = 'too-large' AND value = 8"), 1);
}

// A way to leave a file that the store cannot use; make puts it at the given path before the store
// is opened.
struct DamagedFile {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

// This text lacks the header that every SQLite database starts with.
void WriteText(const std::filesystem::path& file) { testing::WriteAll(file, "this is not a database\n"); }

// Damages a real database but leaves its first 4096 bytes, header included, as they were. The
// trouble therefore lies in the later content and not in the file's start.
void ZeroedPages(const std::filesystem::path& file) {
    {
        SqlitePrefsStore store({file, {}});
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }  // closing the last connection folds the WAL into the file
    std::string bytes = testing::ReadAll(file);
    // 400 values of 100 bytes come to 40,000 bytes, well above the 12,288 required here. The check
    // makes sure there is enough data past the first 4096 bytes to overwrite.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
    testing::WriteAll(file, bytes);
}

// A sound SQLite database whose prefs table has other columns. The store must treat it like a
// damaged file, since its own statements do not fit that table.
void ForeignTable(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class DamagedFileTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsMovedAsideAndTheStoreStartsFresh) {
    GetParam().make(file);
    // Read before the store touches the file, to compare with the moved copy byte for byte.
    const std::string original = testing::ReadAll(file);
    // ZeroedPages opens a store of its own while preparing the file, so whatever that logged is
    // dropped first.
    Log::ClearRecent();
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->IsOnDisk());
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetInt("Coin", 9);
    }
    EXPECT_TRUE(Log::Contains("was damaged; it was moved to", spdlog::level::err));
    const auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(testing::ReadAll(copies[0]) == original) << "the moved copy differs from the damaged file";

    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Coin"), 9);
    // The second start finds the fresh file in good order, so nothing more is moved aside.
    EXPECT_EQ(CorruptCopies().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
                         ::testing::Values(DamagedFile{"Text", WriteText}, DamagedFile{"ZeroedPages", ZeroedPages},
                                           DamagedFile{"ForeignTable", ForeignTable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsStoreTest, TwoDamagedFilesInOneSecondKeepBothCopies) {
    for (int i = 0; i < 2; ++i) {
        // In the second round this overwrites the fresh database left by the first. Both rounds
        // can fall within the same second, so a copy's name must not depend on that time alone.
        WriteText(file);
        OpenStore().reset();
    }
    EXPECT_EQ(CorruptCopies().size(), 2u);
}

TEST_F(SqlitePrefsStoreTest, ANewerLayoutIsReadWithAWarning) {
    // The temporary store is destroyed at the end of the statement. Coin is therefore committed
    // and the file closed before the next line changes the layout number.
    OpenStore()->SetInt("Coin", 4);
    // The number only has to be higher than kSchemaVersion; should the schema ever reach 7, this
    // test needs a higher one.
    RawFile(file).Exec("PRAGMA user_version = 7");
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Coin"), 4);
    EXPECT_TRUE(Log::Contains("has layout 7, newer than this build's", spdlog::level::warn));
}

}  // namespace
}  // namespace quillet
