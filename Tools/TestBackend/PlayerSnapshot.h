#pragma once

#include "Core/Common.DI/IServiceProvider.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"

#include <cstdint>
#include <string>

namespace Tools::TestBackend {

// The player's records on the backend's copy of the game core, read into the snapshot the game
// loads at launch. Referral figures are not game state: the snapshot leaves them empty.
Orvel::Core::Network::Data::GameState TakeSnapshot(Common::DI::IServiceProvider& core, const std::string& player,
                                                   std::int64_t now);

// Makes the player's records from a snapshot as the game does at the start of play: records
// created, set up at the snapshot's location (`defaultLevel` when it names none), then every part
// copied onto them. A snapshot entry the field cannot hold is left out.
void CreateFromSnapshot(Common::DI::IServiceProvider& core, const std::string& player,
                        const Orvel::Core::Network::Data::GameState& snapshot, std::int32_t defaultLevel);

// The snapshot with every moment in it moved by the same amount, so that its Time becomes `now`:
// a stored snapshot then starts as it stood when it was taken. One without a Time is unchanged.
Orvel::Core::Network::Data::GameState MovedTo(Orvel::Core::Network::Data::GameState snapshot, std::int64_t now);

} // namespace Tools::TestBackend
