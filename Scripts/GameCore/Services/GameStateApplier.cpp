#include "Scripts/GameCore/Services/GameStateApplier.h"

#include "Core/Orvel.Core.Network/Helpers/GameStateExtensions.h"
#include "Platform/Log/Log.h"

#include <string>
#include <utility>

namespace GameCore::Services {

using Orvel::Core::Network::Helpers::GameStateExtensions;

GameStateApplier::GameStateApplier(
    std::shared_ptr<Orvel::Core::State::Repository::PlayerRepository> playerRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerMinersRepository> playerMinersRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerSlotsRepository> playerSlotsRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerBoxRepository> playerBoxRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerShopRepository> playerShopRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerBonusesRepository> playerBonusesRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerFreeGemRepository> playerFreeGemRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerMissionsRepository> playerMissionsRepository,
    std::shared_ptr<Orvel::Core::State::Repository::PlayerSubscriptionRepository> playerSubscriptionRepository,
    std::shared_ptr<Orvel::Core::State::Services::MinerPoolService> minerPoolService,
    std::shared_ptr<Orvel::Core::State::Services::BonusPoolService> bonusPoolService)
    : _playerRepository(std::move(playerRepository)), _playerMinersRepository(std::move(playerMinersRepository)),
      _playerSlotsRepository(std::move(playerSlotsRepository)), _playerBoxRepository(std::move(playerBoxRepository)),
      _playerShopRepository(std::move(playerShopRepository)),
      _playerBonusesRepository(std::move(playerBonusesRepository)),
      _playerFreeGemRepository(std::move(playerFreeGemRepository)),
      _playerMissionsRepository(std::move(playerMissionsRepository)),
      _playerSubscriptionRepository(std::move(playerSubscriptionRepository)),
      _minerPoolService(std::move(minerPoolService)), _bonusPoolService(std::move(bonusPoolService)) {}

void GameStateApplier::Apply(const Orvel::Core::Network::Data::GameState& gameState, const std::string& playerId) {
    GameStateExtensions::Apply(*_playerRepository->Get(playerId), gameState.Player);
    const auto skipped =
        GameStateExtensions::Apply(*_playerMinersRepository->Get(playerId), gameState.Miners, *_minerPoolService);
    for (const auto& entry : skipped) {
        Platform::Log::Warning("The loaded field's slot " + std::to_string(entry.Slot) + " with level " +
                               std::to_string(entry.Level) + " cannot be placed and was skipped");
    }
    GameStateExtensions::Apply(*_playerSlotsRepository->Get(playerId), gameState.Slots);
    GameStateExtensions::Apply(*_playerBoxRepository->Get(playerId), gameState.Box);
    GameStateExtensions::Apply(*_playerShopRepository->Get(playerId), gameState.Shop);
    GameStateExtensions::Apply(*_playerBonusesRepository->Get(playerId), gameState.Bonuses, *_bonusPoolService);
    GameStateExtensions::Apply(*_playerFreeGemRepository->Get(playerId), gameState.FreeGem);
    GameStateExtensions::Apply(*_playerMissionsRepository->Get(playerId), gameState.Missions);
    GameStateExtensions::Apply(*_playerSubscriptionRepository->Get(playerId), gameState.Subscription);
}

} // namespace GameCore::Services
