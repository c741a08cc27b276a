/*
 * Decides which miner kind a box holds and has the pool service supply the record. Roll makes the
 * choice and reports through source which branch it took; the SpawnBox overload without a player
 * skips the roll.
 */
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"

namespace Orvel::Core::State::Services {

std::string SpawnBoxService::Roll(const std::string& player, std::optional<bool> random,
                                  Enums::MinerSource& source) {
    // A given value short-circuits the roll, so forced boxes leave the executor's random sequence
    // untouched.
    bool randomKind = random.has_value() ? *random : _randomExecutor->RollChance(_minerConfig->RandomBoxChance());
    if (randomKind) {
        source = Enums::MinerSource::Random;
        return _randomMinerService->GetRandomMiner(player);
    }
    source = Enums::MinerSource::Common;
    // GetBoxLevel has already capped the level, so a heavily upgraded box asks for the highest
    // kind, not one past it.
    return _minerConfig->GetMiner(_randomMinerService->GetBoxLevel(player));
}

std::shared_ptr<Data::ModifiableMiner> SpawnBoxService::SpawnBox(const std::string& player, std::optional<bool> random,
                                                                 Enums::MinerSource& source) {
    return _minerPoolService->TakeMiner(Roll(player, random, source));
}

std::shared_ptr<Data::ModifiableMiner> SpawnBoxService::SpawnBox(const std::string& minerConfig) {
    return _minerPoolService->TakeMiner(minerConfig);
}

} // namespace Orvel::Core::State::Services
