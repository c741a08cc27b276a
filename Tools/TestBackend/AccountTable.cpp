/*
 * Keeps players in three maps guarded by one mutex: device to token, token to player, and e-mail
 * to token. A device or an e-mail leads to a token, and the token to the player's record. Each
 * public method holds the mutex for its whole run, so no caller sees the maps half updated.
 * Register and Delete change a player's Email and the e-mail map together, so that the two agree.
 */
#include "Tools/TestBackend/AccountTable.h"

#include <random>

namespace Tools::TestBackend {

// The caller must hold _mutex: this reads _players without locking, and one thread cannot lock the
// mutex twice. Draws 32 hexadecimal digits, and draws again if the token is already a player's.
std::string AccountTable::NewToken() {
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device device;
    std::mt19937_64 generator(device());
    std::uniform_int_distribution<int> digit(0, 15);
    std::string token;
    do {
        token.clear();
        for (int i = 0; i < 32; ++i) {
            token += Hex[digit(generator)];
        }
    } while (_players.count(token) != 0);
    return token;
}

AccountTable::Login AccountTable::LogIn(const std::string& deviceId) {
    std::lock_guard lock(_mutex);
    auto found = _tokenByDevice.find(deviceId);
    if (found == _tokenByDevice.end()) {
        const auto token = NewToken();
        _players[token] = {};
        found = _tokenByDevice.emplace(deviceId, token).first;
    }
    return {found->second, _players[found->second].Email};
}

void AccountTable::AddDevice(const std::string& deviceId, const std::string& token) {
    std::lock_guard lock(_mutex);
    _tokenByDevice[deviceId] = token;
    // An existing player under this token keeps its e-mail and password.
    _players.try_emplace(token);
}

AccountTable::Outcome AccountTable::Register(const std::string& token, const std::string& email,
                                             const std::string& password) {
    std::lock_guard lock(_mutex);
    if (email.empty() || password.empty()) {
        return Outcome::Invalid;
    }
    const auto player = _players.find(token);
    if (player == _players.end()) {
        return Outcome::UnknownPlayer;
    }
    const auto owner = _tokenByEmail.find(email);
    // A player may register its own address again, which then just replaces the password.
    if (owner != _tokenByEmail.end() && owner->second != token) {
        return Outcome::EmailTaken;
    }
    // Must come before Email is overwritten, as the old address is the key to release.
    if (player->second.Email) {
        _tokenByEmail.erase(*player->second.Email);
    }
    player->second.Email = email;
    player->second.Password = password;
    _tokenByEmail[email] = token;
    return Outcome::Done;
}

AccountTable::Outcome AccountTable::Recover(const std::string& email) const {
    std::lock_guard lock(_mutex);
    return _tokenByEmail.count(email) != 0 ? Outcome::Done : Outcome::UnknownEmail;
}

AccountTable::Outcome AccountTable::RestoreByEmail(const std::string& deviceId, const std::string& email,
                                                   const std::string& password, std::string& token) {
    std::lock_guard lock(_mutex);
    const auto owner = _tokenByEmail.find(email);
    if (owner == _tokenByEmail.end()) {
        return Outcome::UnknownEmail;
    }
    if (_players[owner->second].Password != password) {
        return Outcome::WrongPassword;
    }
    _tokenByDevice[deviceId] = owner->second;
    token = owner->second;
    return Outcome::Done;
}

AccountTable::Outcome AccountTable::Delete(const std::string& deviceId) {
    std::lock_guard lock(_mutex);
    const auto device = _tokenByDevice.find(deviceId);
    if (device == _tokenByDevice.end()) {
        return Outcome::UnknownPlayer;
    }
    // A copy, because the loop below erases the map node that device points to.
    const auto token = device->second;
    const auto player = _players.find(token);
    if (player != _players.end() && player->second.Email) {
        _tokenByEmail.erase(*player->second.Email);
    }
    _players.erase(token);
    // Several devices can share a token after RestoreByEmail or AddDevice, so every binding to it
    // goes.
    for (auto it = _tokenByDevice.begin(); it != _tokenByDevice.end();) {
        it = it->second == token ? _tokenByDevice.erase(it) : std::next(it);
    }
    return Outcome::Done;
}

bool AccountTable::HasPlayer(const std::string& token) const {
    std::lock_guard lock(_mutex);
    return _players.count(token) != 0;
}

} // namespace Tools::TestBackend
