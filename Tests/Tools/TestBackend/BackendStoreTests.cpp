/*
 * Tests the backend's SQLite store and the account table on top of it against real files in a
 * temporary folder. A test prepares or fills a database through one object, lets that object go
 * out of scope, then opens the same path again to see what was really kept on disk. This covers
 * older and newer schemas, actions that throw half way, logins from several threads, and what is
 * written for a registered player. The test of the default path opens no database; it changes
 * environment variables and puts them back.
 */
#include "Tools/TestBackend/BackendStore.h"

#include "Tools/TestBackend/AccountTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Tools::TestBackend;

namespace {

// A folder of the test's own, removed with the object.
class BackendStoreTest : public ::testing::Test {
protected:
    // mkdtemp writes the final name over the six X characters, so the template has to be a
    // writable local array and not a pointer to a literal. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override {
        char name[] = "/tmp/orvel-store-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        // With an error code given, a folder that cannot be removed is reported in `error` and
        // ignored, where the other overload would throw out of the tear-down.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    // A database file as an older or newer backend left it: the statements run as they stand.
    static void Write(const std::string& path, std::int64_t version, const char* sql) {
        // The connection lives for this function, so the store under test later opens the file by
        // itself. A null `sql` writes the version alone and leaves a database without tables.
        SqliteDatabase database(path);
        if (sql != nullptr) {
            database.Execute(sql);
        }
        database.SetUserVersion(version);
    }

    // Opens a connection of its own, so the number comes from the file and not from a store that
    // is still in memory.
    static std::int64_t VersionOf(const std::string& path) { return SqliteDatabase(path).UserVersion(); }

    std::filesystem::path folder;
};

// The first schema, as the first backend that kept its players wrote it.
constexpr const char* FirstSchema = R"sql(
    CREATE TABLE players (token TEXT PRIMARY KEY NOT NULL, email TEXT UNIQUE, password_salt TEXT, password_hash TEXT);
    CREATE TABLE devices (device_id TEXT PRIMARY KEY NOT NULL,
                          token TEXT NOT NULL REFERENCES players (token) ON DELETE CASCADE);
    CREATE INDEX devices_by_token ON devices (token);
    INSERT INTO players (token) VALUES ('old-token');
    INSERT INTO devices (device_id, token) VALUES ('old-device', 'old-token');
)sql";

// Sets an environment variable for the scope, or unsets it; the old value comes back after.
class ScopedVariable {
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object; string
    // literals do. The old value is copied into a string before the change, because setenv may
    // invalidate what getenv returned.
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was unset before is unset again, while one that was set to an empty text
    // gets that empty text back.
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    // A copy would restore the variable a second time when it is destroyed, possibly in the middle
    // of another scope.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST_F(BackendStoreTest, OpensEveryEarlierSchemaAtTheCurrentVersionKeepingItsPlayers) {
    struct Case {
        const char* name;
        std::int64_t version;
        const char* sql;
        bool hasOldPlayer;
    };
    const std::vector<Case> cases = {
        {"a new file", 0, nullptr, false},
        {"the first schema", 1, FirstSchema, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name is part of the file name, so no case opens a database that another one has
        // upgraded.
        const auto path = PathOf(std::string(c.name) + ".sqlite3");
        Write(path, c.version, c.sql);
        {
            // The store and the table end with this block, before the version is read through a
            // separate connection.
            auto store = std::make_shared<BackendStore>(path);
            AccountTable accounts(store);
            EXPECT_EQ(accounts.HasPlayer("old-token"), c.hasOldPlayer);
            if (c.hasOldPlayer) {
                // The old token comes back only if the row in `devices` was kept along with the
                // one in `players`. The check is limited to the old player because a device not
                // yet known gets a new player on login.
                EXPECT_EQ(accounts.LogIn("old-device").Token, "old-token");
            }
            // The later tables are there and take records.
            store->InTransaction([](SqliteDatabase& database) {
                database.Execute("INSERT INTO game_records (token, state) VALUES ('t', '{}')");
                database.Execute("INSERT INTO credited_purchases (purchase_token, token, product) VALUES ('r', 't', 'p')");
            });
        }
        EXPECT_EQ(VersionOf(path), BackendStore::SchemaVersion);
        // Opening it again changes nothing.
        EXPECT_NO_THROW(BackendStore{path});
    }
}

TEST_F(BackendStoreTest, RefusesADatabaseOfANewerSchemaAndLeavesItAsItWas) {
    const auto path = PathOf("newer.sqlite3");
    // One above the constant, so the file stays newer than the store when the schema version is
    // raised.
    Write(path, BackendStore::SchemaVersion + 1, "CREATE TABLE future (x INTEGER)");
    // The braces matter: `BackendStore(path);` as a statement would declare a variable called
    // `path` instead of opening the file.
    EXPECT_THROW(BackendStore{path}, SqliteError);
    EXPECT_EQ(VersionOf(path), BackendStore::SchemaVersion + 1);
}

TEST_F(BackendStoreTest, AnActionThatFailsHalfWayLeavesNothingOfItBehind) {
    const auto path = PathOf("actions.sqlite3");
    {
        auto store = std::make_shared<BackendStore>(path);
        // The insert has already run when the action throws, so the row can disappear only through
        // a rollback. The exception must also reach the caller rather than end inside
        // InTransaction.
        EXPECT_THROW(store->InTransaction([](SqliteDatabase& database) {
            database.Execute("INSERT INTO players (token) VALUES ('half')");
            throw std::runtime_error("the action failed");
        }),
                     std::runtime_error);
        EXPECT_FALSE(AccountTable(store).HasPlayer("half"));
    }
    // Asks again through a newly opened store, so the answer comes from the file and not from what
    // the first store held.
    EXPECT_FALSE(AccountTable(std::make_shared<BackendStore>(path)).HasPlayer("half"));
}

TEST_F(BackendStoreTest, ConcurrentLoginsEachGetOnePlayerOfTheirOwn) {
    AccountTable accounts(std::make_shared<BackendStore>(PathOf("busy.sqlite3")));
    constexpr int Threads = 4;
    constexpr int Devices = 50;
    // Sized before the threads start and not resized after. Each thread appends to its own
    // element, so the lists need no lock and `accounts` is what the threads contend for.
    std::vector<std::vector<std::string>> tokens(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // `t` is captured by value because the loop goes on changing it; the other names are
        // captured by reference and outlive the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int d = 0; d < Devices; ++d) {
                tokens[t].push_back(accounts.LogIn("device-" + std::to_string(t) + "-" + std::to_string(d)).Token);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<std::string> distinct;
    for (int t = 0; t < Threads; ++t) {
        for (int d = 0; d < Devices; ++d) {
            distinct.insert(tokens[t][d]);
            // A second login of the same device must return the first token and not make another
            // player.
            EXPECT_EQ(accounts.LogIn("device-" + std::to_string(t) + "-" + std::to_string(d)).Token, tokens[t][d]);
        }
    }
    // 4 threads with 50 devices make 200 logins, so 200 different tokens show that no two devices
    // share a player.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(Threads * Devices));
}

TEST_F(BackendStoreTest, TheDefaultDatabaseLivesUnderXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // A relative XDG_DATA_HOME counts as unset and the home folder is used, as in the third row.
    // With neither variable there is no place to choose and the path is empty.
    const std::vector<Case> cases = {
        {"/data", "/home/player", "/data/orvel/backend.sqlite3"},
        {nullptr, "/home/player", "/home/player/.local/share/orvel/backend.sqlite3"},
        {"relative", "/home/player", "/home/player/.local/share/orvel/backend.sqlite3"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Both variables are restored at the end of the pass, so a row starts from the real
        // environment and not from the row before.
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(BackendStore::DefaultPath(), c.expected);
    }
}

TEST_F(BackendStoreTest, MakesTheDatabasesFolderKeepsTheFileToItsOwnerAndPasswordsOnlyAsHashes) {
    // Neither `deep` nor `er` exists yet, so opening the store has to create both levels.
    const auto path = PathOf("deep/er/backend.sqlite3");
    {
        AccountTable accounts(std::make_shared<BackendStore>(path));
        const auto token = accounts.LogIn("device").Token;
        ASSERT_EQ(accounts.Register(token, "me@example.org", "plain-secret"), AccountTable::Outcome::Done);
    }
    // It holds session tokens: only its owner may read it.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    SqliteDatabase database(path);
    auto row = database.Prepare("SELECT password_salt, password_hash FROM players WHERE email = ?");
    // Parameters are numbered from 1, while the columns read below are numbered from 0.
    row.Bind(1, "me@example.org");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Text(0).size(), 32u);
    // The stored text has 64 characters for a password of 12, and the search below makes sure the
    // password is not contained in it.
    EXPECT_EQ(row.Text(1).size(), 64u);
    EXPECT_EQ(row.Text(1).find("plain-secret"), std::string::npos);
}
