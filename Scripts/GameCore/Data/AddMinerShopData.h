#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Data {

// A shop item that the miner shop strip shows from now on, and the level of its miner.
class AddMinerShopData final {
public:
    AddMinerShopData(std::string id, std::int32_t level) : _id(std::move(id)), _level(level) {}

    const std::string& Id() const { return _id; }
    std::int32_t Level() const { return _level; }

    bool operator==(const AddMinerShopData&) const = default;

private:
    std::string _id;
    std::int32_t _level;
};

} // namespace GameCore::Data
