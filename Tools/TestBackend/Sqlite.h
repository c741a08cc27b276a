#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Tools::TestBackend {

// A failed SQLite call. The text is SQLite's own message and never holds a bound value.
class SqliteError final : public std::runtime_error {
public:
    SqliteError(const std::string& what, int code) : std::runtime_error(what), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

// One prepared statement. Values are bound by position (from 1), never written into the SQL.
class SqliteStatement final {
public:
    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::nullopt_t);
    template <typename T>
    SqliteStatement& Bind(int index, const std::optional<T>& value) {
        return value ? Bind(index, *value) : Bind(index, std::nullopt);
    }

    // Runs to the next row: true while there is one.
    bool Step();
    // Runs a statement that answers no rows.
    void Run();

    bool IsNull(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::int64_t Integer(int column) const;
    std::optional<double> OptionalReal(int column) const;

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

// An open database connection; closed with the object.
class SqliteDatabase final {
public:
    // Opens or creates the file (":memory:" for a database of this connection only).
    // Throws SqliteError when it cannot.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs fixed SQL of this program's own, without parameters (schema, pragmas).
    void Execute(const char* sql);
    SqliteStatement Prepare(std::string_view sql);

    std::int64_t UserVersion();
    void SetUserVersion(std::int64_t version);

private:
    sqlite3* _database = nullptr;
};

// BEGIN IMMEDIATE on construction: the write lock is taken at once, so a transaction never has to
// give way half-way. Rolled back on destruction unless committed.
class SqliteTransaction final {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& _database;
    bool _done = false;
};

} // namespace Tools::TestBackend
