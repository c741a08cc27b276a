#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Commands {

// A merge whose result is given: the miners on both slots become one miner with the given id and
// configuration id on the second slot.
class OrvelsCommand final : public Orvel::Core::Commands::Base::GameCommand {
public:
    OrvelsCommand(std::string player, std::int32_t slot1, std::int32_t slot2, std::string miner,
                  std::string minerConfig)
        : GameCommand(std::move(player)), _slot1(slot1), _slot2(slot2), _miner(std::move(miner)),
          _minerConfig(std::move(minerConfig)) {}

    std::int32_t Slot1() const { return _slot1; }
    std::int32_t Slot2() const { return _slot2; }
    const std::string& Miner() const { return _miner; }
    const std::string& MinerConfig() const { return _minerConfig; }

private:
    std::int32_t _slot1;
    std::int32_t _slot2;
    std::string _miner;
    std::string _minerConfig;
};

} // namespace GameCore::Commands
