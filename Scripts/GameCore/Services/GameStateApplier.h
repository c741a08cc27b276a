#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"

#include <memory>
#include <string>

namespace GameCore::Services {

// Writes the state loaded from the backend onto the player's fresh records, part by part
// (player, miners, slots, box, shop, bonuses, free gem, missions, subscription), raising no
// events. A field entry that cannot be placed (slot outside the field, level without a miner
// kind) is skipped and logged. A player without records fails with the repository's message.
class GameStateApplier final {
public:
    using Dependencies = Common::DI::Inject<
        Orvel::Core::State::Repository::PlayerRepository, Orvel::Core::State::Repository::PlayerMinersRepository,
        Orvel::Core::State::Repository::PlayerSlotsRepository, Orvel::Core::State::Repository::PlayerBoxRepository,
        Orvel::Core::State::Repository::PlayerShopRepository, Orvel::Core::State::Repository::PlayerBonusesRepository,
        Orvel::Core::State::Repository::PlayerFreeGemRepository,
        Orvel::Core::State::Repository::PlayerMissionsRepository,
        Orvel::Core::State::Repository::PlayerSubscriptionRepository, Orvel::Core::State::Services::MinerPoolService,
        Orvel::Core::State::Services::BonusPoolService>;

    GameStateApplier(std::shared_ptr<Orvel::Core::State::Repository::PlayerRepository> playerRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerMinersRepository> playerMinersRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerSlotsRepository> playerSlotsRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerBoxRepository> playerBoxRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerShopRepository> playerShopRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerBonusesRepository> playerBonusesRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerFreeGemRepository> playerFreeGemRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerMissionsRepository> playerMissionsRepository,
                     std::shared_ptr<Orvel::Core::State::Repository::PlayerSubscriptionRepository>
                         playerSubscriptionRepository,
                     std::shared_ptr<Orvel::Core::State::Services::MinerPoolService> minerPoolService,
                     std::shared_ptr<Orvel::Core::State::Services::BonusPoolService> bonusPoolService);

    void Apply(const Orvel::Core::Network::Data::GameState& gameState, const std::string& playerId);

private:
    std::shared_ptr<Orvel::Core::State::Repository::PlayerRepository> _playerRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerBoxRepository> _playerBoxRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerShopRepository> _playerShopRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerBonusesRepository> _playerBonusesRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerFreeGemRepository> _playerFreeGemRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerMissionsRepository> _playerMissionsRepository;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerSubscriptionRepository> _playerSubscriptionRepository;
    std::shared_ptr<Orvel::Core::State::Services::MinerPoolService> _minerPoolService;
    std::shared_ptr<Orvel::Core::State::Services::BonusPoolService> _bonusPoolService;
};

} // namespace GameCore::Services
