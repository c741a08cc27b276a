#pragma once

#include "Tools/TestBackend/Sqlite.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <type_traits>

namespace Tools::TestBackend {

// The backend's database: accounts, device links, e-mail bindings, the players' game records and
// the purchase tokens credited. One connection, used by one caller at a time; every action of the
// backend is one transaction, so a reader never sees half of one and a killed process loses at
// most the one in flight. The schema carries its version (user_version) and is brought up to
// date when the store opens.
class BackendStore final {
public:
    static constexpr std::int64_t SchemaVersion = 2;

    // A file (its folder made when missing) or ":memory:" for a database that ends with the
    // store. Throws SqliteError when the file cannot be opened or was written by a newer schema.
    explicit BackendStore(const std::string& path = ":memory:");

    // $XDG_DATA_HOME/orvel/backend.sqlite3, with ~/.local/share when XDG_DATA_HOME is unset or
    // not absolute; empty when neither it nor HOME is known.
    static std::filesystem::path DefaultPath();

    // Runs `action(database)` in one transaction under the store's lock and commits when it
    // returns; an exception rolls everything back and goes on to the caller.
    template <typename Action>
    auto InTransaction(Action&& action) {
        std::lock_guard lock(_mutex);
        SqliteTransaction transaction(_database);
        if constexpr (std::is_void_v<std::invoke_result_t<Action, SqliteDatabase&>>) {
            action(_database);
            transaction.Commit();
        } else {
            auto result = action(_database);
            transaction.Commit();
            return result;
        }
    }

private:
    std::mutex _mutex;
    SqliteDatabase _database;
};

} // namespace Tools::TestBackend
