#pragma once
// Thin owners of SQLite handles: a connection and its prepared statements, closed and finalised
// when they go. Every statement is prepared once and bound with parameters, never built from values.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillet {

class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : statement(statement) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    explicit operator bool() const { return statement != nullptr; }
    sqlite3_stmt* Get() const { return statement; }

    // Parameters are 1-based. Text is not copied: it must stay alive until Reset.
    int BindText(int index, std::string_view text);
    int BindInt(int index, std::int64_t value);
    int BindDouble(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ready to run again, with no bindings left.
    void Reset();

    int ColumnType(int column) const { return sqlite3_column_type(statement, column); }
    std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(statement, column); }
    double ColumnDouble(int column) const { return sqlite3_column_double(statement, column); }
    std::string_view ColumnText(int column) const;

    void Finalize();

private:
    sqlite3_stmt* statement = nullptr;
};

class SqliteConnection {
public:
    SqliteConnection() = default;
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Opens (creating when missing) for reading and writing, with defensive mode on so that no
    // statement can corrupt the file on purpose. `vfs` empty means SQLite's default.
    int Open(const std::filesystem::path& file, const std::string& vfs = {});
    // Opens an existing file for reading only, as a file nobody changes meanwhile: no lock and no
    // shared-memory file is needed, so this works where the folder or the disk takes no writes.
    int OpenImmutable(const std::filesystem::path& file, const std::string& vfs = {});
    void Close();
    bool IsOpen() const { return db != nullptr; }
    sqlite3* Get() const { return db; }

    // Runs statements that take no parameters (pragmas, schema).
    int Exec(const char* sql);
    // A persistent prepared statement; on failure the statement is empty and `*rc` says why.
    SqliteStatement Prepare(std::string_view sql, int* rc);
    // One integer from a pragma or query such as "PRAGMA user_version"; `fallback` when it fails.
    std::int64_t QueryInt(const char* sql, std::int64_t fallback, int* rc);
    std::string ErrorMessage() const;
    bool InTransaction() const { return db && !sqlite3_get_autocommit(db); }
    // True when the file could only be opened for reading (no write permission on it).
    bool IsReadOnly() const { return db && sqlite3_db_readonly(db, "main") == 1; }

private:
    int OpenWith(const char* name, int flags, const std::string& vfs);

    sqlite3* db = nullptr;
};

// Whether an SQLite result says the file itself is damaged or not ours (as opposed to the disk or
// the system refusing an operation for now).
bool IsDamagedFileError(int rc);

}  // namespace quillet
