#pragma once
#include "Scripts/GameCore/CoreNamespaces.h"

#include <string>
#include <utility>

namespace GameCore::Data {

// The e-mail and password of an account to restore on this device (not the backend's login
// answer, which is NetworkData::LoginData).
struct LoginData {
    LoginData(std::string email, std::string password) : Email(std::move(email)), Password(std::move(password)) {}

    std::string Email;
    std::string Password;
};

} // namespace GameCore::Data
