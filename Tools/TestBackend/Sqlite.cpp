/*
 * Wraps the SQLite C API in objects that release their handles on destruction and turn failing
 * result codes into SqliteError. A connection prepares statements; each is bound, stepped, then
 * read column by column from its current row. A transaction works through the same connection, so
 * whatever runs there before its commit belongs to it. Statements and transactions only point at
 * the connection and must be gone before it closes.
 */
#include "Tools/TestBackend/Sqlite.h"

#include <sqlite3.h>

#include <limits>

namespace Tools::TestBackend {
namespace {

// Call this before anything else touches the connection, because sqlite3_errmsg describes the
// latest call on it.
[[noreturn]] void Fail(sqlite3* database, int code, const char* what) {
    const char* message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    throw SqliteError(std::string(what) + ": " + (message != nullptr ? message : "unknown error"), code);
}

void Check(sqlite3* database, int code, const char* what) {
    // Fits only calls that succeed with SQLITE_OK; the row and done codes of sqlite3_step would
    // throw here, so Step tests its own.
    if (code != SQLITE_OK) {
        Fail(database, code, what);
    }
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : _database(database) {
    // The length is passed as an int; a larger size could turn negative, which tells SQLite to
    // read up to a zero byte that a string_view need not have.
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw SqliteError("statement too long", SQLITE_TOOBIG);
    }
    Check(_database, sqlite3_prepare_v2(_database, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr),
          "cannot prepare a statement");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _database(other._database), _statement(other._statement) {
    // Finalizing a null statement does nothing, so only the new owner releases the handle.
    other._statement = nullptr;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text may end before
    // the statement is stepped.
    Check(_database,
          sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "cannot bind a value");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(_database, sqlite3_bind_int64(_statement, index, value), "cannot bind a value");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    Check(_database, sqlite3_bind_double(_statement, index, value), "cannot bind a value");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::nullopt_t) {
    Check(_database, sqlite3_bind_null(_statement, index), "cannot bind a value");
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        Fail(_database, code, "a statement failed");
    }
    return false;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(_statement, column);
    // The size is asked after the text, so it counts the bytes of the converted UTF-8 form. NULL
    // comes out as an empty string; OptionalText keeps the two apart.
    const int size = sqlite3_column_bytes(_statement, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                           : std::string();
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    return IsNull(column) ? std::nullopt : std::optional<std::string>(Text(column));
}

std::int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(_statement, column); }

std::optional<double> SqliteStatement::OptionalReal(int column) const {
    return IsNull(column) ? std::nullopt : std::optional<double>(sqlite3_column_double(_statement, column));
}

SqliteDatabase::SqliteDatabase(const std::string& path) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so callers must use it from one
    // thread at a time.
    const int code = sqlite3_open_v2(path.c_str(), &_database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle. Its message is copied before the close
        // frees it, and the close happens here because a throwing constructor never reaches the
        // destructor.
        const std::string message = _database != nullptr ? sqlite3_errmsg(_database) : sqlite3_errstr(code);
        sqlite3_close(_database);
        _database = nullptr;
        throw SqliteError("cannot open the database " + path + ": " + message, code);
    }
    sqlite3_extended_result_codes(_database, 1);
    // Another process on the same file (a second backend) waits its turn instead of failing.
    sqlite3_busy_timeout(_database, 5000);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(_database); }

void SqliteDatabase::Execute(const char* sql) {
    Check(_database, sqlite3_exec(_database, sql, nullptr, nullptr, nullptr), "a statement failed");
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) { return SqliteStatement(_database, sql); }

std::int64_t SqliteDatabase::UserVersion() {
    auto statement = Prepare("PRAGMA user_version");
    return statement.Step() ? statement.Integer(0) : 0;
}

void SqliteDatabase::SetUserVersion(std::int64_t version) {
    // A pragma takes no bound parameter; the number is the program's own.
    Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : _database(database) {
    _database.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (!_done) {
        // A destructor may run while another exception unwinds, and a second one escaping would
        // end the program.
        try {
            _database.Execute("ROLLBACK");
        } catch (const SqliteError&) {
            // SQLite may have rolled back already (a full disk, an interrupted statement).
        }
    }
}

void SqliteTransaction::Commit() {
    _database.Execute("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
    _done = true;
}

} // namespace Tools::TestBackend
