#pragma once

#include "Tools/TestBackend/BackendStore.h"

#include <memory>
#include <optional>
#include <string>

namespace Tools::TestBackend {

// The backend's players and e-mail accounts, kept in the backend's database. A device logs in to
// its player; a player may bind one e-mail and password; restoring by e-mail moves the device to
// that player. Passwords are kept as salted hashes. Each call is one transaction.
class AccountTable final {
public:
    struct Login {
        std::string Token;
        std::optional<std::string> Email;
    };

    enum class Outcome { Done, UnknownPlayer, UnknownEmail, EmailTaken, WrongPassword, Invalid };

    // On a database of its own, in memory.
    AccountTable();
    explicit AccountTable(std::shared_ptr<BackendStore> store);

    // The device's player, made with a fresh token on its first login.
    Login LogIn(const std::string& deviceId);
    // Binds a device to a player with a chosen token before its first login (tests use tokens
    // with characters that need encoding).
    void AddDevice(const std::string& deviceId, const std::string& token);

    Outcome Register(const std::string& token, const std::string& email, const std::string& password);
    Outcome Recover(const std::string& email) const;
    // The restored player's token, or why there is none.
    Outcome RestoreByEmail(const std::string& deviceId, const std::string& email, const std::string& password,
                           std::string& token);
    // Forgets the device's player, its e-mail account and its game records; the device logs in
    // afresh next time.
    Outcome Delete(const std::string& deviceId);

    bool HasPlayer(const std::string& token) const;

private:
    std::shared_ptr<BackendStore> _store;
};

} // namespace Tools::TestBackend
