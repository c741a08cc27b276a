#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

namespace Orvel::Core::State::Services {

// The usable slots of a player's field and a random empty one among them. The usable slots are
// the first Size, plus the location's Width more while a Slots bonus is held, never beyond 64.
class RandomSlotService final {
public:
    // The number of usable slots, from 0 to 64.
    std::int32_t UsableSlotCount(const std::string& player) const;
    // The contents of the usable slots, in slot order.
    std::vector<std::optional<std::string>> GetSlots(const std::string& player) const;
    bool HasEmptySlot(const std::string& player) const;
    // One of the empty usable slots, picked uniformly with the list helpers' generator; nothing,
    // and no draw, when there is none.
    std::optional<std::int32_t> GetRandomSlot(const std::string& player) const;

    using Dependencies = Common::DI::Inject<Repository::PlayerMinersRepository, Repository::PlayerSlotsRepository,
                                            Config::LocationConfig, Utils::BonusHelper>;
    RandomSlotService(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                      std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                      std::shared_ptr<Config::LocationConfig> locationConfig,
                      std::shared_ptr<Utils::BonusHelper> bonusHelper)
        : _playerMinersRepository(std::move(playerMinersRepository)),
          _playerSlotsRepository(std::move(playerSlotsRepository)), _locationConfig(std::move(locationConfig)),
          _bonusHelper(std::move(bonusHelper)) {}

private:
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Utils::BonusHelper> _bonusHelper;
};

} // namespace Orvel::Core::State::Services
