#pragma once

#include <memory>

#include "Core/Common.DI/Inject.h"
#include "Scripts/Configs/AssetSets.h"
#include "Scripts/UI/Utils/IResourceHelper.h"

namespace UI::Utils {

// Looks the authored asset sets up by a linear scan; the first match in list order wins. A key
// the sets do not hold yields an empty sprite or text (the image it feeds stays empty) and logs
// an error.
class ResourceHelper final : public IResourceHelper {
public:
    Platform::UI::SpritePtr GetNormalIconByLevel(std::int32_t level) const override;
    Platform::UI::SpritePtr GetPoweredIconByLevel(std::int32_t level) const override;
    Platform::UI::SpritePtr GetLocationImageByLevel(std::int32_t level) const override;
    // None has no box; RandomOpened shows the Random box.
    Platform::UI::SpritePtr GetBoxIconByType(Orvel::Core::State::Enums::MinerSource source) const override;
    Platform::UI::SpritePtr GetBonusIconByType(const std::string& id) const override;
    std::optional<Configs::FlyingBonusData> GetBonusDataById(const std::string& id) const override;
    Platform::UI::SpritePtr GetWheelRewardIcon(std::int32_t reward) const override;
    std::string GetWheelRewardDescription(std::int32_t reward) const override;
    Platform::UI::SpritePtr GetUpgradeIcon(std::int32_t index) const override;

    using Dependencies = Common::DI::Inject<Configs::SetOfMiningDeviceDatas, Configs::SetOfMiningDeviceBoxes,
                                            Configs::SetOfLocations, Configs::SetOfFlyingBonuses,
                                            Configs::SetOfWheelRewards, Configs::SetOfUpgrades>;
    ResourceHelper(std::shared_ptr<Configs::SetOfMiningDeviceDatas> minersConfig,
                   std::shared_ptr<Configs::SetOfMiningDeviceBoxes> minerBoxesConfig,
                   std::shared_ptr<Configs::SetOfLocations> locationsConfig,
                   std::shared_ptr<Configs::SetOfFlyingBonuses> flyingBonusesConfig,
                   std::shared_ptr<Configs::SetOfWheelRewards> wheelRewards,
                   std::shared_ptr<Configs::SetOfUpgrades> upgrades);

private:
    const Configs::MiningDeviceData* FindMiner(std::int32_t level) const;
    const Configs::WheelReward* FindWheelReward(std::int32_t reward) const;

    std::shared_ptr<Configs::SetOfMiningDeviceDatas> _minersConfig;
    std::shared_ptr<Configs::SetOfMiningDeviceBoxes> _minerBoxesConfig;
    std::shared_ptr<Configs::SetOfLocations> _locationsConfig;
    std::shared_ptr<Configs::SetOfFlyingBonuses> _flyingBonusesConfig;
    std::shared_ptr<Configs::SetOfWheelRewards> _wheelRewards;
    std::shared_ptr<Configs::SetOfUpgrades> _upgrades;
};

} // namespace UI::Utils
