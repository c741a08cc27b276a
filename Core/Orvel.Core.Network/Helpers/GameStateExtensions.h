#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Data/Player.h"
#include "Core/Orvel.Core.State/Data/PlayerBonuses.h"
#include "Core/Orvel.Core.State/Data/PlayerBox.h"
#include "Core/Orvel.Core.State/Data/PlayerFreeGem.h"
#include "Core/Orvel.Core.State/Data/PlayerMiners.h"
#include "Core/Orvel.Core.State/Data/PlayerMissions.h"
#include "Core/Orvel.Core.State/Data/PlayerShop.h"
#include "Core/Orvel.Core.State/Data/PlayerSlots.h"
#include "Core/Orvel.Core.State/Data/PlayerSubscription.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"

namespace Orvel::Core::Network::Helpers {

// A snapshot field entry that was not placed: its slot lies outside 0..63 or its level has no
// miner kind. The caller logs it.
struct SkippedMinerEntry {
    std::int32_t Slot = 0;
    std::int32_t Level = 0;
    friend bool operator==(const SkippedMinerEntry&, const SkippedMinerEntry&) = default;
};

// Copies each part of the start-up snapshot onto the player's fresh records, raising no events.
// Scalars replace, maps add entry by entry (a key the record already holds throws
// std::invalid_argument), lists append. A part or collection the snapshot lacks is skipped and the
// record keeps its set-up values.
class GameStateExtensions final {
public:
    GameStateExtensions() = delete;

    static void Apply(State::Data::ModifiablePlayer& player, const std::optional<Data::PlayerState>& playerState);
    // MaxLevelAchieved replaces the record's; every (slot, level) entry with a level other than 0
    // gets a new miner record of that level from the pool on that slot. Size is not touched.
    static std::vector<SkippedMinerEntry> Apply(State::Data::ModifiablePlayerMiners& miners,
                                                const std::optional<Data::PlayerMinersState>& playerMinersState,
                                                State::Services::MinerPoolService& minerPoolService);
    static void Apply(State::Data::ModifiablePlayerSlots& slots,
                      const std::optional<Data::PlayerSlotsState>& playerSlotsState);
    static void Apply(State::Data::ModifiablePlayerBox& playerBox, const std::optional<Data::PlayerBoxState>& playerBoxState);
    static void Apply(State::Data::ModifiablePlayerShop& playerShop,
                      const std::optional<Data::PlayerShopState>& playerShopState);
    // Each held bonus, whatever its ActiveTill, becomes a new bonus record appended to the list.
    static void Apply(State::Data::ModifiablePlayerBonuses& playerBonuses,
                      const std::optional<Data::PlayerBonusesState>& playerBonusesState,
                      State::Services::BonusPoolService& bonusPoolService);
    static void Apply(State::Data::ModifiablePlayerFreeGem& playerFreeGem,
                      const std::optional<Data::PlayerFreeGemState>& playerFreeGemState);
    static void Apply(State::Data::ModifiablePlayerMissions& playerMissions,
                      const std::optional<Data::PlayerMissionsState>& playerMissionsState);
    static void Apply(State::Data::ModifiablePlayerSubscription& playerSubscription,
                      const std::optional<Data::PlayerSubscriptionState>& playerSubscriptionState);
};

} // namespace Orvel::Core::Network::Helpers
