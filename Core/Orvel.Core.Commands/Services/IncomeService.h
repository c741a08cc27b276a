/*
 * Declares the calculation of a player's income over a span of time, with a plain and a limited
 * form. The rate of a single miner comes from MoneyPerSecond, which is backed by three arrays
 * indexed by slot. Those arrays belong to the object and outlive a call, so unlike the
 * repositories and configs they are state of this class alone.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class IncomeService final {
public:
    // The start of the span comes before its end; both are 64-bit integers, so swapping them still
    // compiles. The result is a double, the same type as the player's money.
    double CalculateIncome(const std::string& playerId, std::int64_t from, std::int64_t to);
    double CalculateIncomeLimited(const std::string& playerId, std::int64_t from, std::int64_t to);

    using Dependencies = Common::DI::Inject<
        Repository::PlayerSlotsRepository,
        Repository::PlayerMinersRepository,
        Repository::MinerRepository,
        Config::LocationConfig,
        Config::MinerConfig,
        StateUtils::BonusHelper,
        Config::GameConfig>;
    IncomeService(std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                  std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                  std::shared_ptr<Repository::MinerRepository> minerRepository,
                  std::shared_ptr<Config::LocationConfig> locationConfig,
                  std::shared_ptr<Config::MinerConfig> minerConfig,
                  std::shared_ptr<StateUtils::BonusHelper> bonusHelper,
                  std::shared_ptr<Config::GameConfig> gameConfig)
        : _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerMinersRepository(std::move(playerMinersRepository)),
          _minerRepository(std::move(minerRepository)),
          _locationConfig(std::move(locationConfig)),
          _minerConfig(std::move(minerConfig)),
          _bonusHelper(std::move(bonusHelper)),
          _gameConfig(std::move(gameConfig)) {}

private:
    // Has no player id, so anything that depends on the player must stay out of the remembered
    // rate. The miner id is needed beside the slot: if slot 3 held one miner and now holds
    // another, the rate kept for slot 3 no longer applies.
    double MoneyPerSecond(std::int32_t slot, const std::string& minerId);

    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<StateUtils::BonusHelper> _bonusHelper;
    std::shared_ptr<Config::GameConfig> _gameConfig;

    // The earning of the miner last seen on each slot. A miner id always names the same record
    // and a record never changes its kind, so a remembered rate never goes stale; it spares the
    // two table lookups per slot that would otherwise run every frame.
    std::array<std::string, 64> _seenMiner;
    // Shares its index with the other two arrays, so the entries at 5 describe slot 5 together.
    // With 64 entries the valid slots are 0 to 63, and indexing a std::array with 64 would run
    // past its end.
    std::array<double, 64> _seenRate{};
    // Starts as all false, which tells a slot never looked up from one whose remembered rate
    // really is 0.
    std::array<bool, 64> _seen{};
};

} // namespace Orvel::Core::Commands::Services
