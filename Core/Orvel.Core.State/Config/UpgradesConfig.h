/*
 * Describes the purchasable boosts as read-only records in a repository keyed by id. Each joins
 * what is paid, a price and its currency, with what is gained, a boost type, its duration and its
 * power.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/Repository.h"
#include "Core/Orvel.Core.State/Data/BoostType.h"
#include "Core/Orvel.Core.State/Data/Currency.h"

namespace Orvel::Core::State::Config {

// One purchasable boost; its price is a whole number in its own currency.
class UpgradesConfigItem final : public Common::Utils::IRepositoryItem {
public:
    // Price comes before the two enums, duration and power after them; those last two share a type
    // and can be swapped unnoticed.
    UpgradesConfigItem(std::string id, std::int32_t price, Data::Currency currency, Data::BoostType type,
                       std::int32_t duration, std::int32_t power)
        : _id(std::move(id)), _price(price), _currency(currency), _type(type), _duration(duration), _power(power) {}

    const std::string& Id() const override { return _id; }
    // Read it together with Currency: 50 is fifty gems under Gems but fifty money under Money.
    std::int32_t Price() const { return _price; }
    Data::Currency Currency() const { return _currency; }
    Data::BoostType Type() const { return _type; }
    // Seconds.
    std::int32_t Duration() const { return _duration; }
    // Its meaning depends on Type, so powers of different types are not comparable.
    std::int32_t Power() const { return _power; }

private:
    std::string _id;
    std::int32_t _price;
    Data::Currency _currency;
    Data::BoostType _type;
    std::int32_t _duration;
    std::int32_t _power;
};

class UpgradesConfig final : public Common::Utils::Repository<UpgradesConfigItem> {
public:
    UpgradesConfig() = default;
};

} // namespace Orvel::Core::State::Config
