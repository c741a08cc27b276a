#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace GameCore::Data {

// The miner level just reached and the one before it, each as (miner configuration id, level,
// money per second).
class NewMinerPopupData final {
public:
    using Miner = std::tuple<std::string, std::int32_t, double>;

    NewMinerPopupData(Miner previousMiner, Miner newMiner)
        : _previousMiner(std::move(previousMiner)), _newMiner(std::move(newMiner)) {}

    const Miner& PreviousMiner() const { return _previousMiner; }
    const Miner& NewMiner() const { return _newMiner; }

    bool operator==(const NewMinerPopupData&) const = default;

private:
    Miner _previousMiner;
    Miner _newMiner;
};

} // namespace GameCore::Data
