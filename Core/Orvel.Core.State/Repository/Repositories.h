#pragma once

#include "Core/Common.Utils/Repository.h"
#include "Core/Orvel.Core.State/Data/Bonus.h"
#include "Core/Orvel.Core.State/Data/Miner.h"
#include "Core/Orvel.Core.State/Data/Player.h"
#include "Core/Orvel.Core.State/Data/PlayerBonuses.h"
#include "Core/Orvel.Core.State/Data/PlayerBox.h"
#include "Core/Orvel.Core.State/Data/PlayerFreeGem.h"
#include "Core/Orvel.Core.State/Data/PlayerMiners.h"
#include "Core/Orvel.Core.State/Data/PlayerMissions.h"
#include "Core/Orvel.Core.State/Data/PlayerShop.h"
#include "Core/Orvel.Core.State/Data/PlayerSlots.h"
#include "Core/Orvel.Core.State/Data/PlayerSubscription.h"

namespace Orvel::Core::State::Repository {

// The stores of the running state, one shared instance each. They hold the modifiable records;
// nothing is removed from them during a run.

// Keyed by player id.
class PlayerRepository final : public Common::Utils::Repository<Data::ModifiablePlayer> {};
class PlayerSlotsRepository final : public Common::Utils::Repository<Data::ModifiablePlayerSlots> {};
class PlayerMinersRepository final : public Common::Utils::Repository<Data::ModifiablePlayerMiners> {};
class PlayerBoxRepository final : public Common::Utils::Repository<Data::ModifiablePlayerBox> {};
class PlayerShopRepository final : public Common::Utils::Repository<Data::ModifiablePlayerShop> {};
class PlayerBonusesRepository final : public Common::Utils::Repository<Data::ModifiablePlayerBonuses> {};
class PlayerFreeGemRepository final : public Common::Utils::Repository<Data::ModifiablePlayerFreeGem> {};
class PlayerMissionsRepository final : public Common::Utils::Repository<Data::ModifiablePlayerMissions> {};
class PlayerSubscriptionRepository final : public Common::Utils::Repository<Data::ModifiablePlayerSubscription> {};

// Keyed by miner id and by bonus id.
class MinerRepository final : public Common::Utils::Repository<Data::ModifiableMiner> {};
class BonusRepository final : public Common::Utils::Repository<Data::ModifiableBonus> {};

} // namespace Orvel::Core::State::Repository
