/*
 * Wraps an SQLite connection and its prepared statements in move-only owners that release their
 * handle on destruction or reassignment. Both ways of opening go through OpenWith, which drops an
 * earlier connection first and then applies the same protective settings. Prepare hands out
 * statements that the caller binds, steps and resets before running them again. Results travel as
 * SQLite codes rather than exceptions, and IsDamagedFileError sorts those codes for callers that
 * must choose between replacing a file and retrying.
 */
#include "platform/prefs/sqlite_connection.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

namespace quillet {

// The source is left null, so its destructor finalises nothing and the handle keeps one owner.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        Finalize();
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { Finalize(); }

int SqliteStatement::BindText(int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int SqliteStatement::BindInt(int index, std::int64_t value) { return sqlite3_bind_int64(statement, index, value); }

int SqliteStatement::BindDouble(int index, double value) { return sqlite3_bind_double(statement, index, value); }

int SqliteStatement::Step() { return sqlite3_step(statement); }

void SqliteStatement::Reset() {
    // sqlite3_reset alone keeps the old bindings, so they are cleared separately; after that no
    // pointer to bound text remains in the statement.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its length because this call may convert the value, and the byte
    // count must describe the converted form. The view points into SQLite's memory and ends with
    // the next Step, Reset or Finalize.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

void SqliteStatement::Finalize() {
    if (statement) sqlite3_finalize(statement);
    statement = nullptr;
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept : db(std::exchange(other.db, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        Close();
        db = std::exchange(other.db, nullptr);
    }
    return *this;
}

SqliteConnection::~SqliteConnection() { Close(); }

int SqliteConnection::Open(const std::filesystem::path& file, const std::string& vfs) {
    return OpenWith(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, vfs);
}

int SqliteConnection::OpenImmutable(const std::filesystem::path& file, const std::string& vfs) {
    // The path goes into a URI: every byte but the unreserved ones and '/' is percent-encoded.
    std::string uri = "file:";
    // The bytes are unsigned because std::isalnum is undefined for negative values. A space
    // becomes %20 and a '?' becomes %3F, so a file name cannot start the query part early.
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    uri += "?immutable=1";
    return OpenWith(uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, vfs);
}

int SqliteConnection::OpenWith(const char* name, int flags, const std::string& vfs) {
    Close();
    int rc = sqlite3_open_v2(name, &db, flags, vfs.empty() ? nullptr : vfs.c_str());
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed too.
        // ErrorMessage then answers "not open", so the returned code is what tells the cause.
        Close();
        return rc;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return SQLITE_OK;
}

void SqliteConnection::Close() {
    // sqlite3_close_v2 defers the close until every statement of the connection is finalised.
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

int SqliteConnection::Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

SqliteStatement SqliteConnection::Prepare(std::string_view sql, int* rc) {
    sqlite3_stmt* statement = nullptr;
    *rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                             nullptr);
    if (*rc != SQLITE_OK) {
        if (statement) sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(statement);
}

std::int64_t SqliteConnection::QueryInt(const char* sql, std::int64_t fallback, int* rc) {
    SqliteStatement statement = Prepare(sql, rc);
    if (!statement) return fallback;
    const int step = statement.Step();
    // A row is success here, so SQLITE_ROW is turned into SQLITE_OK. A query without rows also
    // reports SQLITE_OK but gives the fallback; callers tell failure by *rc, not by the value.
    if (step == SQLITE_ROW) {
        *rc = SQLITE_OK;
        return statement.ColumnInt(0);
    }
    *rc = step == SQLITE_DONE ? SQLITE_OK : step;
    return fallback;
}

std::string SqliteConnection::ErrorMessage() const { return db ? sqlite3_errmsg(db) : "not open"; }

bool IsDamagedFileError(int rc) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a schema that is not ours: missing or differently shaped table
            return true;
        default:
            return false;
    }
}

}  // namespace quillet
