#pragma once

#include "Core/Orvel.Core.Commands/Base/GameCommand.h"
#include "Core/Orvel.Core.State/Enums/MinerSource.h"

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Commands {

// Places a miner the backend granted: a new miner of the configuration id on the slot.
class AddMinerCommand final : public Orvel::Core::Commands::Base::GameCommand {
public:
    AddMinerCommand(std::string player, std::string minerConfig, std::int32_t slot,
                    Orvel::Core::State::Enums::MinerSource source)
        : GameCommand(std::move(player)), _minerConfig(std::move(minerConfig)), _slot(slot), _source(source) {}

    const std::string& MinerConfig() const { return _minerConfig; }
    std::int32_t Slot() const { return _slot; }
    Orvel::Core::State::Enums::MinerSource Source() const { return _source; }

private:
    std::string _minerConfig;
    std::int32_t _slot;
    Orvel::Core::State::Enums::MinerSource _source;
};

} // namespace GameCore::Commands
