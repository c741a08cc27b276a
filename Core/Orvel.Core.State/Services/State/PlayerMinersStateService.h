#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services::State {

// The player's field. Slot numbers come from outside (snapshots, backend answers, drops), so each
// one is checked: a slot outside 0..63 throws std::out_of_range and changes nothing.
class PlayerMinersStateService final {
public:
    // Stores a level above the highest reached; true when it did.
    bool SetMaxLevelAchieved(const std::string& playerId, std::int32_t level);
    // The usable field size; the 64 slots and their miners stay.
    void Resize(const std::string& playerId, std::int32_t size);
    // Puts the miner id on the slot, whatever it held.
    void SetMiner(const std::string& playerId, const std::string& minerId, std::int32_t slot);
    // Empties the first slot holding the miner and returns its number. A miner that is not on the
    // field throws std::invalid_argument and changes nothing.
    std::int32_t RemoveMiner(const std::string& playerId, const std::string& minerId);
    void RemoveMiner(const std::string& playerId, std::int32_t slot);
    // Exchanges the two slots; either may be empty.
    void SwapMiners(const std::string& playerId, std::int32_t slot1, std::int32_t slot2);

    // Throws std::out_of_range for a slot outside 0..63.
    static void CheckSlot(std::int32_t slot);

    using Dependencies = Common::DI::Inject<Repository::PlayerMinersRepository>;
    explicit PlayerMinersStateService(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository)
        : _playerMinersRepository(std::move(playerMinersRepository)) {}

private:
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
};

} // namespace Orvel::Core::State::Services::State
