#include "Tools/TestBackend/BackendStore.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Tools::TestBackend {
namespace {

// Each step brings the schema from the version of its index to the next; a step is never
// changed once released, a new one is added.
constexpr std::array<const char*, BackendStore::SchemaVersion> Migrations = {
    // 1: players by session token, with an optional e-mail binding; devices linked to a player.
    R"sql(
        CREATE TABLE players (
            token TEXT PRIMARY KEY NOT NULL,
            email TEXT UNIQUE,
            password_salt TEXT,
            password_hash TEXT
        );
        CREATE TABLE devices (
            device_id TEXT PRIMARY KEY NOT NULL,
            token TEXT NOT NULL REFERENCES players (token) ON DELETE CASCADE
        );
        CREATE INDEX devices_by_token ON devices (token);
    )sql",
    // 2: the game's records of each player, and the purchase tokens already credited.
    R"sql(
        CREATE TABLE game_records (
            token TEXT PRIMARY KEY NOT NULL,
            state TEXT NOT NULL,
            offline_income REAL,
            referral_code TEXT,
            referrals INTEGER NOT NULL DEFAULT 0,
            referral_rewards INTEGER NOT NULL DEFAULT 0
        );
        CREATE TABLE credited_purchases (
            purchase_token TEXT PRIMARY KEY NOT NULL,
            token TEXT NOT NULL,
            product TEXT NOT NULL
        );
    )sql",
};

void Migrate(SqliteDatabase& database) {
    for (;;) {
        SqliteTransaction transaction(database);
        const auto version = database.UserVersion();
        if (version > BackendStore::SchemaVersion) {
            throw SqliteError("the database has schema version " + std::to_string(version) +
                                  ", newer than this backend's " + std::to_string(BackendStore::SchemaVersion),
                              0);
        }
        if (version == BackendStore::SchemaVersion) {
            transaction.Commit();
            return;
        }
        database.Execute(Migrations[static_cast<std::size_t>(version)]);
        database.SetUserVersion(version + 1);
        transaction.Commit();
    }
}

SqliteDatabase& Opened(SqliteDatabase& database, bool inMemory) {
    if (!inMemory) {
        // Readers of another connection never wait for the writer; a commit costs no sync of
        // the file, and a killed process still loses nothing it committed.
        database.Execute("PRAGMA journal_mode = WAL");
        database.Execute("PRAGMA synchronous = NORMAL");
    }
    database.Execute("PRAGMA foreign_keys = ON");
    Migrate(database);
    return database;
}

// Makes the file's folder, and the file itself readable by its owner alone: it holds session
// tokens. SQLite gives its journal files the same permissions.
std::string Prepared(const std::string& path) {
    if (path != ":memory:" && !path.empty()) {
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
        }
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file >= 0) {
            ::close(file);
        }
    }
    return path;
}

} // namespace

BackendStore::BackendStore(const std::string& path) : _database(Prepared(path)) {
    Opened(_database, path == ":memory:");
}

std::filesystem::path BackendStore::DefaultPath() {
    std::filesystem::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return data / "orvel" / "backend.sqlite3";
}

} // namespace Tools::TestBackend
