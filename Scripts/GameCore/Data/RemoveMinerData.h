#pragma once

#include <string>
#include <utility>

namespace GameCore::Data {

// The miner that left the field.
class RemoveMinerData final {
public:
    explicit RemoveMinerData(std::string miner) : _miner(std::move(miner)) {}

    const std::string& Miner() const { return _miner; }

    bool operator==(const RemoveMinerData&) const = default;

private:
    std::string _miner;
};

} // namespace GameCore::Data
