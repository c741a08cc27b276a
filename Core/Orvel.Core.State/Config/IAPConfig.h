#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/Repository.h"

namespace Orvel::Core::State::Config {

// One gem pack sold through the store; the id is the store's product id.
class IAPConfigItem final : public Common::Utils::IRepositoryItem {
public:
    IAPConfigItem(std::string id, std::int32_t gems, double price) : _id(std::move(id)), _gems(gems), _price(price) {}

    const std::string& Id() const override { return _id; }
    std::int32_t Gems() const { return _gems; }
    // The price shown.
    double Price() const { return _price; }

private:
    std::string _id;
    std::int32_t _gems;
    double _price;
};

class IAPConfig final : public Common::Utils::Repository<IAPConfigItem> {
public:
    IAPConfig() = default;
};

} // namespace Orvel::Core::State::Config
