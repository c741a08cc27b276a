#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/Repository.h"

namespace Orvel::Core::State::Config {

// One miner the shop sells; its id is the miner config id.
class MinerShopConfigItem final : public Common::Utils::IRepositoryItem {
public:
    MinerShopConfigItem(std::string id, std::string minerConfig, std::int32_t unlockLevel, std::int32_t unlockLevelAds,
                        std::int32_t unlockLevelGems)
        : _id(std::move(id)), _minerConfig(std::move(minerConfig)), _unlockLevel(unlockLevel),
          _unlockLevelAds(unlockLevelAds), _unlockLevelGems(unlockLevelGems) {}

    const std::string& Id() const override { return _id; }
    const std::string& MinerConfig() const { return _minerConfig; }
    // Highest miner level from which the miner is sold for money.
    std::int32_t UnlockLevel() const { return _unlockLevel; }
    // The highest miner level at which it is sold for watching an advertisement.
    std::int32_t UnlockLevelAds() const { return _unlockLevelAds; }
    // The highest miner level at which it is sold for gems.
    std::int32_t UnlockLevelGems() const { return _unlockLevelGems; }

private:
    std::string _id;
    std::string _minerConfig;
    std::int32_t _unlockLevel;
    std::int32_t _unlockLevelAds;
    std::int32_t _unlockLevelGems;
};

class MinerShopConfig final : public Common::Utils::Repository<MinerShopConfigItem> {
public:
    MinerShopConfig() = default;
};

} // namespace Orvel::Core::State::Config
