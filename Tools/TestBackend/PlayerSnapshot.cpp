/*
 * Carries a player between a game core's repositories and a GameState record. TakeSnapshot reads
 * the player's repositories into a new record, CreateFromSnapshot makes a player in a core and
 * applies a record to it, and MovedTo shifts a record's moments to another current time. The
 * record describes miners and bonuses by plain values such as level, type and power, not by the
 * ids they have in the core's repositories.
 */
#include "Tools/TestBackend/PlayerSnapshot.h"

#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Network/Helpers/GameStateExtensions.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"

namespace Tools::TestBackend {
namespace {

namespace Data = Orvel::Core::Network::Data;
namespace Repository = Orvel::Core::State::Repository;
using Orvel::Core::Network::Helpers::GameStateExtensions;

} // namespace

// The player must already exist in core, as the records found are used directly. The referral
// members are not filled in and keep their defaults.
Data::GameState TakeSnapshot(Common::DI::IServiceProvider& core, const std::string& player, std::int64_t now) {
    const auto config = core.Resolve<Orvel::Core::State::Config::GameConfig>();
    Data::GameState snapshot;
    snapshot.Time = now;

    const auto record = core.Resolve<Repository::PlayerRepository>()->Get(player);
    snapshot.Player = Data::PlayerState{record->Money(), record->Gems(), record->LastUpdate()};
    snapshot.Slots = Data::PlayerSlotsState{core.Resolve<Repository::PlayerSlotsRepository>()->Get(player)->Level()};

    const auto miners = core.Resolve<Repository::PlayerMinersRepository>()->Get(player);
    const auto minerRecords = core.Resolve<Repository::MinerRepository>();
    Common::Utils::OrderedMap<std::int32_t, std::int32_t> field;
    // An occupied slot gives the level of its miner's configuration, an empty one below Size gives
    // 0, and an empty one from Size on is left out. With Size 3, a count of 5 and a level 4 miner
    // in slot 1, the map is 0:0, 1:4, 2:0.
    for (std::int32_t slot = 0; slot < miners->Miners().Count(); ++slot) {
        const auto& id = miners->Miners()[slot];
        if (id) {
            field.Set(slot, config->Miners()->Get(minerRecords->Get(*id)->ConfigId())->Level());
        } else if (slot < miners->Size()) {
            field.Set(slot, 0);
        }
    }
    snapshot.Miners = Data::PlayerMinersState{std::move(field), miners->MaxLevelAchieved()};

    snapshot.Box = Data::PlayerBoxState{core.Resolve<Repository::PlayerBoxRepository>()->Get(player)->SpawnTime()};
    snapshot.Shop = Data::PlayerShopState{core.Resolve<Repository::PlayerShopRepository>()->Get(player)->BoughtCount()};

    const auto bonusRecords = core.Resolve<Repository::BonusRepository>();
    std::vector<Data::BonusState> held;
    for (const auto& id : core.Resolve<Repository::PlayerBonusesRepository>()->Get(player)->Bonuses()) {
        const auto bonus = bonusRecords->Get(id);
        held.push_back({bonus->Type(), bonus->ActiveTill(), bonus->Power()});
    }
    // The list is present even when empty, so a player without bonuses differs from a record whose
    // list is absent.
    snapshot.Bonuses = Data::PlayerBonusesState{std::move(held)};

    snapshot.FreeGem = Data::PlayerFreeGemState{core.Resolve<Repository::PlayerFreeGemRepository>()->Get(player)->UnlockTime()};
    const auto missions = core.Resolve<Repository::PlayerMissionsRepository>()->Get(player);
    snapshot.Missions = Data::PlayerMissionsState{missions->Stats(), missions->Collected()};
    snapshot.Subscription =
        Data::PlayerSubscriptionState{core.Resolve<Repository::PlayerSubscriptionRepository>()->Get(player)->ActiveTill()};
    return snapshot;
}

void CreateFromSnapshot(Common::DI::IServiceProvider& core, const std::string& player, const Data::GameState& snapshot,
                        std::int32_t defaultLevel) {
    const auto creation = core.Resolve<Orvel::Core::Commands::Services::CreatePlayerService>();
    // Creation and setup come first, because the Apply calls below work on the player's records
    // fetched from the repositories. The level is taken from the snapshot's slots, or is
    // defaultLevel when that part is absent.
    creation->CreatePlayer(player);
    creation->SetupPlayer(player, snapshot.Slots ? snapshot.Slots->Level : defaultLevel);

    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerRepository>()->Get(player), snapshot.Player);
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerMinersRepository>()->Get(player), snapshot.Miners,
                               *core.Resolve<Orvel::Core::State::Services::MinerPoolService>());
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerSlotsRepository>()->Get(player), snapshot.Slots);
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerBoxRepository>()->Get(player), snapshot.Box);
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerShopRepository>()->Get(player), snapshot.Shop);
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerBonusesRepository>()->Get(player), snapshot.Bonuses,
                               *core.Resolve<Orvel::Core::State::Services::BonusPoolService>());
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerFreeGemRepository>()->Get(player), snapshot.FreeGem);
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerMissionsRepository>()->Get(player), snapshot.Missions);
    GameStateExtensions::Apply(*core.Resolve<Repository::PlayerSubscriptionRepository>()->Get(player),
                               snapshot.Subscription);
}

// Works on its own copy and keeps each moved moment's distance from the snapshot's time. With Time
// 1000 and now 5000 the shift is 4000, so a bonus active till 1600 ends at 5600, still 600 ahead.
Data::GameState MovedTo(Data::GameState snapshot, std::int64_t now) {
    // A zero Time gives no base to measure from; the shift would be the whole of now.
    if (snapshot.Time == 0) {
        return snapshot;
    }
    const std::int64_t shift = now - snapshot.Time;
    auto move = [shift](std::int64_t& moment) {
        // Zero stays zero rather than turning into a real moment.
        if (moment != 0) {
            moment += shift;
        }
    };
    // Set only after the shift is computed, which needs the old Time.
    snapshot.Time = now;
    if (snapshot.Player) {
        move(snapshot.Player->LastUpdate);
    }
    if (snapshot.Box) {
        move(snapshot.Box->SpawnTime);
    }
    // The part and its list are optional separately, so both are checked before the loop.
    if (snapshot.Bonuses && snapshot.Bonuses->Bonuses) {
        for (auto& bonus : *snapshot.Bonuses->Bonuses) {
            move(bonus.ActiveTill);
        }
    }
    if (snapshot.FreeGem) {
        move(snapshot.FreeGem->UnlockTime);
    }
    if (snapshot.Subscription) {
        move(snapshot.Subscription->ActiveTill);
    }
    return snapshot;
}

} // namespace Tools::TestBackend
