/*
 * Declares the step that turns a loaded state into a player's live records. It holds no state of
 * its own between calls, only shared handles to nine repositories, one for each part of the state,
 * and to two pool services that the miners and bonuses parts need in addition. The container list
 * and the constructor name the same eleven services, so a new state part needs a repository in
 * both, a field and a line in Apply.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <memory>
#include <string>
#include <utility>

namespace GameCore::Services {

// Writes the state loaded from the backend onto the player's fresh records, part by part
// (player, miners, slots, box, shop, bonuses, free gem, missions, subscription), raising no
// events. A field entry that cannot be placed (slot outside the field, level without a miner
// kind) is skipped and logged. A player without records fails with the repository's message.
class GameStateApplier final {
public:
    // The id selects the record in each repository, so the same value must have been used when the
    // records were created. The state is only read, and skipped miner entries show up in the log
    // rather than in a return value.
    void Apply(const NetworkData::GameState& gameState, const std::string& playerId);

    using Dependencies = Common::DI::Inject<
        Repository::PlayerRepository,
        Repository::PlayerMinersRepository,
        Repository::PlayerSlotsRepository,
        Repository::PlayerBoxRepository,
        Repository::PlayerShopRepository,
        Repository::PlayerBonusesRepository,
        Repository::PlayerFreeGemRepository,
        Repository::PlayerMissionsRepository,
        Repository::PlayerSubscriptionRepository,
        StateServices::MinerPoolService,
        StateServices::BonusPoolService>;
    // The parameters stand in the same order as the types in Dependencies, and the two lists
    // should change together. Each pointer is moved into its field without a null check, while
    // Apply dereferences all of them, so every argument must be set.
    GameStateApplier(std::shared_ptr<Repository::PlayerRepository> playerRepository,
                     std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                     std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                     std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository,
                     std::shared_ptr<Repository::PlayerShopRepository> playerShopRepository,
                     std::shared_ptr<Repository::PlayerBonusesRepository> playerBonusesRepository,
                     std::shared_ptr<Repository::PlayerFreeGemRepository> playerFreeGemRepository,
                     std::shared_ptr<Repository::PlayerMissionsRepository> playerMissionsRepository,
                     std::shared_ptr<Repository::PlayerSubscriptionRepository> playerSubscriptionRepository,
                     std::shared_ptr<StateServices::MinerPoolService> minerPoolService,
                     std::shared_ptr<StateServices::BonusPoolService> bonusPoolService)
        : _playerRepository(std::move(playerRepository)),
          _playerMinersRepository(std::move(playerMinersRepository)),
          _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerBoxRepository(std::move(playerBoxRepository)),
          _playerShopRepository(std::move(playerShopRepository)),
          _playerBonusesRepository(std::move(playerBonusesRepository)),
          _playerFreeGemRepository(std::move(playerFreeGemRepository)),
          _playerMissionsRepository(std::move(playerMissionsRepository)),
          _playerSubscriptionRepository(std::move(playerSubscriptionRepository)),
          _minerPoolService(std::move(minerPoolService)),
          _bonusPoolService(std::move(bonusPoolService)) {}

private:
    // Shared ownership keeps each repository alive at least as long as this object, so Apply needs
    // no lifetime checks.
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Repository::PlayerBoxRepository> _playerBoxRepository;
    std::shared_ptr<Repository::PlayerShopRepository> _playerShopRepository;
    std::shared_ptr<Repository::PlayerBonusesRepository> _playerBonusesRepository;
    std::shared_ptr<Repository::PlayerFreeGemRepository> _playerFreeGemRepository;
    std::shared_ptr<Repository::PlayerMissionsRepository> _playerMissionsRepository;
    std::shared_ptr<Repository::PlayerSubscriptionRepository> _playerSubscriptionRepository;
    // Handed to the miners step alone, next to the record and the loaded entries.
    std::shared_ptr<StateServices::MinerPoolService> _minerPoolService;
    // Handed to the bonuses step alone, in the same way.
    std::shared_ptr<StateServices::BonusPoolService> _bonusPoolService;
};

} // namespace GameCore::Services
