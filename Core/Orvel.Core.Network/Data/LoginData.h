#pragma once

#include <optional>
#include <string>

#include "Core/Orvel.Core.Network/Json/JsonReader.h"

namespace Orvel::Core::Network::Data {

// The device login's answer. Token is the session token, which is also the player id for the run;
// Email is empty when no address is linked to the account.
struct LoginData {
    std::optional<std::string> Token;
    std::optional<std::string> Email;
};

void Describe(Json::RecordSchema<LoginData>& schema);

} // namespace Orvel::Core::Network::Data
