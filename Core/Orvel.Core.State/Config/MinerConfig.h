#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Common.Utils/Repository.h"

namespace Orvel::Core::State::Config {

// One miner kind; there is one per level.
class MinerConfigItem final : public Common::Utils::IRepositoryItem {
public:
    MinerConfigItem(std::string id, std::int32_t level, double moneyPerSecond, double price, float priceMultiplier,
                    std::int32_t priceInGems, double bonus)
        : _id(std::move(id)), _level(level), _moneyPerSecond(moneyPerSecond), _price(price),
          _priceMultiplier(priceMultiplier), _priceInGems(priceInGems), _bonus(bonus) {}

    const std::string& Id() const override { return _id; }
    std::int32_t Level() const { return _level; }
    // Income of one such miner on a powered slot.
    double MoneyPerSecond() const { return _moneyPerSecond; }
    // First money price in the shop.
    double Price() const { return _price; }
    // Factor applied to the money price per purchase already made; single precision.
    float PriceMultiplier() const { return _priceMultiplier; }
    std::int32_t PriceInGems() const { return _priceInGems; }
    // What the Money flying bonus pays when this is the best miner on the field.
    double Bonus() const { return _bonus; }

private:
    std::string _id;
    std::int32_t _level;
    double _moneyPerSecond;
    double _price;
    float _priceMultiplier;
    std::int32_t _priceInGems;
    double _bonus;
};

// Miner kinds by id, and by level through the level map.
class MinerConfig final : public Common::Utils::Repository<MinerConfigItem> {
public:
    MinerConfig(Common::Utils::OrderedMap<std::int32_t, std::string> minerByLevel, std::int32_t randomBoxChance)
        : _minerByLevel(std::move(minerByLevel)), _randomBoxChance(randomBoxChance) {}

    // Percent chance that a box delivers a random miner instead of the common one.
    std::int32_t RandomBoxChance() const { return _randomBoxChance; }
    // The miner config id of that level; a level without one throws std::out_of_range.
    const std::string& GetMiner(std::int32_t level) const;
    bool HasMiner(std::int32_t level) const { return _minerByLevel.Contains(level); }

private:
    Common::Utils::OrderedMap<std::int32_t, std::string> _minerByLevel;
    std::int32_t _randomBoxChance;
};

} // namespace Orvel::Core::State::Config
