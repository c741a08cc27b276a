#pragma once

#include <string>
#include <vector>

#include "Scripts/Configs/AssetRecords.h"
#include "Scripts/Configs/FlyingBonusData.h"

// The authored asset sets of the gameplay scene: ordered lists, read-only once loaded.
namespace Configs {

struct SetOfMiningDeviceDatas {
    std::vector<MiningDeviceData> MiningDeviceDatas;
};

struct SetOfMiningDeviceBoxes {
    std::vector<MiningDeviceBoxSprite> MiningDeviceBoxSprites;
};

struct SetOfLocations {
    std::vector<LocationData> LocationDatas;
};

struct SetOfFlyingBonuses {
    std::vector<FlyingBonusData> FlyingBonuses;

    // The first bonus with this id (ordinal comparison), or nullptr.
    const FlyingBonusData* operator[](const std::string& id) const;
};

// Element i is the icon of the i-th upgrade of the configuration.
struct SetOfUpgrades {
    std::vector<UpgradeOffer> Upgrades;
};

struct SetOfWheelRewards {
    std::vector<WheelReward> Rewards;
};

} // namespace Configs
