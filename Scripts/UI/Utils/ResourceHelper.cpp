/*
 * Answers display queries from six shared asset sets, which the constructor demands up front so
 * that the lookups can dereference them unchecked. Miner and wheel queries go through FindMiner
 * and FindWheelReward, which log a miss and return null; the public methods turn that null into an
 * empty sprite or text. Locations and boxes are scanned in place, flying bonuses use their set's
 * own index operator, and upgrades are addressed by position.
 */
#include "Scripts/UI/Utils/ResourceHelper.h"

#include <stdexcept>
#include <utility>

#include "Platform/Log/Log.h"

namespace UI::Utils {
namespace {

using Orvel::Core::State::Enums::MinerSource;

// Passes the pointer through or throws std::invalid_argument naming the set, so a missing
// dependency fails at construction and not at the first lookup.
template <typename T>
std::shared_ptr<T> Required(std::shared_ptr<T> set, const char* name) {
    if (set == nullptr) {
        throw std::invalid_argument(std::string("ResourceHelper needs the asset set ") + name);
    }
    return set;
}

void LogMissing(const std::string& what) {
    Platform::Log::Error("No authored asset for " + what);
}

} // namespace

// Each argument is checked while its member is initialised, so the first null set in member order
// is the one reported.
ResourceHelper::ResourceHelper(std::shared_ptr<Configs::SetOfMiningDeviceDatas> minersConfig,
                               std::shared_ptr<Configs::SetOfMiningDeviceBoxes> minerBoxesConfig,
                               std::shared_ptr<Configs::SetOfLocations> locationsConfig,
                               std::shared_ptr<Configs::SetOfFlyingBonuses> flyingBonusesConfig,
                               std::shared_ptr<Configs::SetOfWheelRewards> wheelRewards,
                               std::shared_ptr<Configs::SetOfUpgrades> upgrades)
    : _minersConfig(Required(std::move(minersConfig), "SetOfMiningDeviceDatas")),
      _minerBoxesConfig(Required(std::move(minerBoxesConfig), "SetOfMiningDeviceBoxes")),
      _locationsConfig(Required(std::move(locationsConfig), "SetOfLocations")),
      _flyingBonusesConfig(Required(std::move(flyingBonusesConfig), "SetOfFlyingBonuses")),
      _wheelRewards(Required(std::move(wheelRewards), "SetOfWheelRewards")),
      _upgrades(Required(std::move(upgrades), "SetOfUpgrades")) {}

// The result points into the shared set's own list, so it is valid only while that list is
// unchanged; callers here copy a field out at once.
const Configs::MiningDeviceData* ResourceHelper::FindMiner(std::int32_t level) const {
    for (const auto& miner : _minersConfig->MiningDeviceDatas) {
        if (miner.Level == level) {
            return &miner;
        }
    }
    LogMissing("miner level " + std::to_string(level));
    return nullptr;
}

const Configs::WheelReward* ResourceHelper::FindWheelReward(std::int32_t reward) const {
    for (const auto& prize : _wheelRewards->Rewards) {
        if (prize.Id == reward) {
            return &prize;
        }
    }
    LogMissing("wheel prize " + std::to_string(reward));
    return nullptr;
}

Platform::UI::SpritePtr ResourceHelper::GetNormalIconByLevel(std::int32_t level) const {
    const auto* miner = FindMiner(level);
    return miner != nullptr ? miner->Sprite : nullptr;
}

Platform::UI::SpritePtr ResourceHelper::GetPoweredIconByLevel(std::int32_t level) const {
    const auto* miner = FindMiner(level);
    return miner != nullptr ? miner->SpriteWithOutline : nullptr;
}

Platform::UI::SpritePtr ResourceHelper::GetLocationImageByLevel(std::int32_t level) const {
    for (const auto& location : _locationsConfig->LocationDatas) {
        if (location.Level == level) {
            return location.Sprite;
        }
    }
    LogMissing("location level " + std::to_string(level));
    return nullptr;
}

Platform::UI::SpritePtr ResourceHelper::GetBoxIconByType(MinerSource source) const {
    // None is an expected value, so it returns before the scan and logs no error.
    if (source == MinerSource::None) {
        return nullptr;
    }
    // Both random states share one box entry. The mapped value is also the one logged on a miss,
    // so a failed RandomOpened lookup reports the number of Random.
    const MinerSource shown = source == MinerSource::RandomOpened ? MinerSource::Random : source;
    for (const auto& box : _minerBoxesConfig->MiningDeviceBoxSprites) {
        if (box.Type == shown) {
            return box.Sprite;
        }
    }
    LogMissing("box source " + std::to_string(static_cast<std::int32_t>(shown)));
    return nullptr;
}

Platform::UI::SpritePtr ResourceHelper::GetBonusIconByType(const std::string& id) const {
    const auto* bonus = (*_flyingBonusesConfig)[id];
    if (bonus == nullptr) {
        LogMissing("flying bonus " + id);
        return nullptr;
    }
    return bonus->Sprite;
}

// Returns a copy of the record, independent of the set. Unlike GetBonusIconByType, an unknown id
// is not logged here, as the empty optional already tells the caller.
std::optional<Configs::FlyingBonusData> ResourceHelper::GetBonusDataById(const std::string& id) const {
    const auto* bonus = (*_flyingBonusesConfig)[id];
    if (bonus == nullptr) {
        return std::nullopt;
    }
    return *bonus;
}

Platform::UI::SpritePtr ResourceHelper::GetWheelRewardIcon(std::int32_t reward) const {
    const auto* prize = FindWheelReward(reward);
    return prize != nullptr ? prize->Sprite : nullptr;
}

std::string ResourceHelper::GetWheelRewardDescription(std::int32_t reward) const {
    const auto* prize = FindWheelReward(reward);
    return prize != nullptr ? prize->Description : std::string();
}

Platform::UI::SpritePtr ResourceHelper::GetUpgradeIcon(std::int32_t index) const {
    const auto& upgrades = _upgrades->Upgrades;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With three upgrades, 0 to 2 are valid, while -1 and 3 are logged and give an empty
    // sprite.
    if (index < 0 || static_cast<std::size_t>(index) >= upgrades.size()) {
        LogMissing("upgrade position " + std::to_string(index));
        return nullptr;
    }
    return upgrades[static_cast<std::size_t>(index)].Sprite;
}

} // namespace UI::Utils
