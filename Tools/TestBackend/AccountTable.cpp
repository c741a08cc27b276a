/*
 * Keeps players, their devices and their e-mail logins in three steps of SQL at most, with OpenSSL
 * supplying random tokens, salts and password hashes. A device row points at a player row by
 * token, so logging in, restoring and deleting all start from or end at that link. Register writes
 * the e-mail, salt and hash together, and RestoreByEmail hashes the offered password with the
 * stored salt to compare. Public methods reach the database through the store's InTransaction, so
 * a check and the write that depends on it cannot be split by another caller.
 */
#include "Tools/TestBackend/AccountTable.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Tools::TestBackend {
namespace {

// The count is not stored beside the hash. With another value here, passwords hashed earlier no
// longer match in RestoreByEmail.
constexpr int HashRounds = 10000;

// Two lowercase digits for each byte, high half first: 0xA7 gives "a7", and 16 bytes give 32
// characters.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0F];
    }
    return text;
}

std::string RandomHex(std::size_t bytes) {
    std::array<unsigned char, 32> random{};
    // The size check comes first, so a request above 32 bytes throws before anything is written
    // past the array. RAND_bytes reports success with 1 alone.
    if (bytes > random.size() || RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return Hex(random.data(), bytes);
}

// The salt goes in as its hexadecimal text, not as the bytes it stands for. Register and
// RestoreByEmail both pass that same text, and must go on doing so for the hashes to agree.
std::string PasswordHash(const std::string& password, const std::string& salt) {
    std::array<unsigned char, 32> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          HashRounds, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1) {
        throw std::runtime_error("cannot hash a password");
    }
    return Hex(hash.data(), hash.size());
}

bool PlayerExists(SqliteDatabase& database, const std::string& token) {
    auto query = database.Prepare("SELECT 1 FROM players WHERE token = ?");
    query.Bind(1, token);
    return query.Step();
}

} // namespace

AccountTable::AccountTable() : AccountTable(std::make_shared<BackendStore>()) {}

AccountTable::AccountTable(std::shared_ptr<BackendStore> store) : _store(std::move(store)) {}

AccountTable::Login AccountTable::LogIn(const std::string& deviceId) {
    return _store->InTransaction([&](SqliteDatabase& database) {
        auto device = database.Prepare(
            "SELECT players.token, players.email FROM devices JOIN players ON players.token = devices.token "
            "WHERE devices.device_id = ?");
        device.Bind(1, deviceId);
        if (device.Step()) {
            // A known device changes nothing; the e-mail is empty for a player who never
            // registered.
            return Login{device.Text(0), device.OptionalText(1)};
        }
        std::string token;
        // Draws again while the token is taken, since token is the primary key of players.
        do {
            token = RandomHex(16);
        } while (PlayerExists(database, token));
        // The player goes in before the device: devices.token references players, and foreign keys
        // are enforced.
        database.Prepare("INSERT INTO players (token) VALUES (?)").Bind(1, token).Run();
        database.Prepare("INSERT OR REPLACE INTO devices (device_id, token) VALUES (?, ?)")
            .Bind(1, deviceId)
            .Bind(2, token)
            .Run();
        return Login{token, std::nullopt};
    });
}

void AccountTable::AddDevice(const std::string& deviceId, const std::string& token) {
    _store->InTransaction([&](SqliteDatabase& database) {
        // A token that already exists keeps its player row with its e-mail and password; just the
        // device link is replaced.
        database.Prepare("INSERT OR IGNORE INTO players (token) VALUES (?)").Bind(1, token).Run();
        database.Prepare("INSERT OR REPLACE INTO devices (device_id, token) VALUES (?, ?)")
            .Bind(1, deviceId)
            .Bind(2, token)
            .Run();
    });
}

AccountTable::Outcome AccountTable::Register(const std::string& token, const std::string& email,
                                             const std::string& password) {
    if (email.empty() || password.empty()) {
        return Outcome::Invalid;
    }
    return _store->InTransaction([&](SqliteDatabase& database) {
        if (!PlayerExists(database, token)) {
            return Outcome::UnknownPlayer;
        }
        auto owner = database.Prepare("SELECT token FROM players WHERE email = ?");
        owner.Bind(1, email);
        // A player may register its own e-mail again, which sets a new password. Another player's
        // is refused here, before the UNIQUE column would turn the update into an SQL error.
        if (owner.Step() && owner.Text(0) != token) {
            return Outcome::EmailTaken;
        }
        const auto salt = RandomHex(16);
        database.Prepare("UPDATE players SET email = ?, password_salt = ?, password_hash = ? WHERE token = ?")
            .Bind(1, email)
            .Bind(2, salt)
            .Bind(3, PasswordHash(password, salt))
            .Bind(4, token)
            .Run();
        return Outcome::Done;
    });
}

// Reports whether the e-mail is bound to a player and changes nothing.
AccountTable::Outcome AccountTable::Recover(const std::string& email) const {
    return _store->InTransaction([&](SqliteDatabase& database) {
        auto owner = database.Prepare("SELECT 1 FROM players WHERE email = ?");
        owner.Bind(1, email);
        return owner.Step() ? Outcome::Done : Outcome::UnknownEmail;
    });
}

AccountTable::Outcome AccountTable::RestoreByEmail(const std::string& deviceId, const std::string& email,
                                                   const std::string& password, std::string& token) {
    return _store->InTransaction([&](SqliteDatabase& database) {
        auto owner = database.Prepare("SELECT token, password_salt, password_hash FROM players WHERE email = ?");
        owner.Bind(1, email);
        if (!owner.Step()) {
            return Outcome::UnknownEmail;
        }
        // A row found by e-mail has a salt and hash too, because Register sets the three in one
        // update.
        if (PasswordHash(password, owner.Text(1)) != owner.Text(2)) {
            return Outcome::WrongPassword;
        }
        // The caller's token is written after the password matches, so the refusals above leave it
        // as it was.
        token = owner.Text(0);
        database.Prepare("INSERT OR REPLACE INTO devices (device_id, token) VALUES (?, ?)")
            .Bind(1, deviceId)
            .Bind(2, token)
            .Run();
        return Outcome::Done;
    });
}

AccountTable::Outcome AccountTable::Delete(const std::string& deviceId) {
    return _store->InTransaction([&](SqliteDatabase& database) {
        auto device = database.Prepare("SELECT token FROM devices WHERE device_id = ?");
        device.Bind(1, deviceId);
        if (!device.Step()) {
            return Outcome::UnknownPlayer;
        }
        const auto token = device.Text(0);
        // The credited purchase tokens stay: a store receipt counts once, whoever holds it later.
        database.Prepare("DELETE FROM game_records WHERE token = ?").Bind(1, token).Run();
        // Unlinks each device of the player, not just the one that asked.
        database.Prepare("DELETE FROM devices WHERE token = ?").Bind(1, token).Run();
        database.Prepare("DELETE FROM players WHERE token = ?").Bind(1, token).Run();
        return Outcome::Done;
    });
}

bool AccountTable::HasPlayer(const std::string& token) const {
    return _store->InTransaction([&](SqliteDatabase& database) { return PlayerExists(database, token); });
}

} // namespace Tools::TestBackend
