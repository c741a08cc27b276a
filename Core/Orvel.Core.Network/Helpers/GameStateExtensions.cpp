/*
 * Copies a decoded snapshot into the player's mutable state records, one overload per part, and
 * none of them reads what another wrote. Most parts are plain setter calls or loops over an
 * optional collection. Miners and bonuses also go through a pool service: the pool hands out a
 * record, and the player's collection stores only that record's id. The miner overload alone
 * returns something, the entries it could not place.
 */
#include "Core/Orvel.Core.Network/Helpers/GameStateExtensions.h"

namespace Orvel::Core::Network::Helpers {

void GameStateExtensions::Apply(State::Data::ModifiablePlayer& player,
                                const std::optional<Data::PlayerState>& playerState) {
    if (!playerState) {
        return;
    }
    player.SetMoney(playerState->Money);
    player.SetGems(playerState->Gems);
    player.SetLastUpdate(playerState->LastUpdate);
}

std::vector<SkippedMinerEntry> GameStateExtensions::Apply(
    State::Data::ModifiablePlayerMiners& miners, const std::optional<Data::PlayerMinersState>& playerMinersState,
    State::Services::MinerPoolService& minerPoolService) {
    std::vector<SkippedMinerEntry> skipped;
    if (!playerMinersState) {
        return skipped;
    }
    // Set before the test on the miner map, so a snapshot with a level but no map still updates
    // it.
    miners.SetMaxLevelAchieved(playerMinersState->MaxLevelAchieved);
    if (!playerMinersState->Miners) {
        return skipped;
    }
    for (const auto& [slot, level] : *playerMinersState->Miners) {
        // Level 0 is tested before the slot range, so an entry such as (70, 0) is dropped without
        // being reported, and the slot keeps what it held.
        if (level == 0) {
            continue;
        }
        // The range test guards the index below, and the kind is checked before a miner is taken.
        // With 64 slots, slot 63 passes and slot 64 is reported.
        if (slot < 0 || slot >= State::Data::PlayerMiners::SlotCount || !minerPoolService.HasMinerKind(level)) {
            skipped.push_back({slot, level});
            continue;
        }
        miners.Miners()[slot] = minerPoolService.TakeMiner(level)->Id();
    }
    return skipped;
}

void GameStateExtensions::Apply(State::Data::ModifiablePlayerSlots& slots,
                                const std::optional<Data::PlayerSlotsState>& playerSlotsState) {
    if (playerSlotsState) {
        slots.SetLevel(playerSlotsState->Level);
    }
}

void GameStateExtensions::Apply(State::Data::ModifiablePlayerBox& playerBox,
                                const std::optional<Data::PlayerBoxState>& playerBoxState) {
    if (playerBoxState) {
        playerBox.SetSpawnTime(playerBoxState->SpawnTime);
    }
}

void GameStateExtensions::Apply(State::Data::ModifiablePlayerShop& playerShop,
                                const std::optional<Data::PlayerShopState>& playerShopState) {
    if (!playerShopState || !playerShopState->BoughtCount) {
        return;
    }
    for (const auto& [level, count] : *playerShopState->BoughtCount) {
        // Add throws on a key already present, so applying the same counts twice to one record
        // fails here; entries added before the throw stay.
        playerShop.BoughtCount().Add(level, count);
    }
}

void GameStateExtensions::Apply(State::Data::ModifiablePlayerBonuses& playerBonuses,
                                const std::optional<Data::PlayerBonusesState>& playerBonusesState,
                                State::Services::BonusPoolService& bonusPoolService) {
    if (!playerBonusesState || !playerBonusesState->Bonuses) {
        return;
    }
    for (const Data::BonusState& held : *playerBonusesState->Bonuses) {
        auto bonus = bonusPoolService.TakeBonus(held.BoostType);
        // The pool is given only the type, so power and end time are filled in before the id is
        // listed.
        bonus->SetPower(held.Power);
        bonus->SetActiveTill(held.ActiveTill);
        playerBonuses.Bonuses().push_back(bonus->Id());
    }
}

void GameStateExtensions::Apply(State::Data::ModifiablePlayerFreeGem& playerFreeGem,
                                const std::optional<Data::PlayerFreeGemState>& playerFreeGemState) {
    if (playerFreeGemState) {
        playerFreeGem.SetUnlockTime(playerFreeGemState->UnlockTime);
    }
}

void GameStateExtensions::Apply(State::Data::ModifiablePlayerMissions& playerMissions,
                                const std::optional<Data::PlayerMissionsState>& playerMissionsState) {
    if (!playerMissionsState) {
        return;
    }
    // Stats and Collected are tested separately, so either one can be applied without the other.
    if (playerMissionsState->Stats) {
        for (const auto& [id, count] : *playerMissionsState->Stats) {
            playerMissions.Stats().Add(id, count);
        }
    }
    if (playerMissionsState->Collected) {
        for (const std::string& id : *playerMissionsState->Collected) {
            // Unlike Add above, push_back does not look for duplicates: an id sent twice is listed
            // twice.
            playerMissions.Collected().push_back(id);
        }
    }
}

void GameStateExtensions::Apply(State::Data::ModifiablePlayerSubscription& playerSubscription,
                                const std::optional<Data::PlayerSubscriptionState>& playerSubscriptionState) {
    if (playerSubscriptionState) {
        playerSubscription.SetActiveTill(playerSubscriptionState->ActiveTill);
    }
}

} // namespace Orvel::Core::Network::Helpers
