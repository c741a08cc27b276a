#pragma once

#include "Core/Orvel.Core.Network/Data/GameCoreResponse.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"

#include <string>

namespace Tools::TestBackend {

// The backend's side of the game's transfer records: each member is written under its property's
// name, in the record's order; enumerations as their integer codes, integer-keyed maps as objects
// with decimal member names, an absent optional part as null. The game's reader takes back what
// these write.
std::string WriteJson(const Orvel::Core::Network::Data::GameCoreResponse& response);
std::string WriteJson(const Orvel::Core::Network::Data::SpinResponse& response);
std::string WriteJson(const Orvel::Core::Network::Data::GameState& state);

} // namespace Tools::TestBackend
