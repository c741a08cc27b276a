/*
 * Gathers the game's tuning in one object that is built once and then only read. The whole numbers
 * are held by value, while each table is a separate object held through a shared pointer. A reader
 * takes a table from its accessor and looks up records there, by id or, for locations and miners,
 * also by level. The subscription is the exception: it is a plain list to walk, not a keyed table.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Core/Orvel.Core.State/Config/BonusConfig.h"
#include "Core/Orvel.Core.State/Config/IAPConfig.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Config/MinerShopConfig.h"
#include "Core/Orvel.Core.State/Config/MissionsConfig.h"
#include "Core/Orvel.Core.State/Config/SubscriptionConfig.h"
#include "Core/Orvel.Core.State/Config/UpgradesConfig.h"
#include "Core/Orvel.Core.State/Config/WheelConfig.h"

namespace Orvel::Core::State::Config {

// The game's tuning, fixed for the run: seven constants and nine tables. Durations are seconds.
class GameConfig final {
public:
    // The first seven arguments share one type, so two swapped values still compile; check their
    // order at the call. The table pointers are moved in without a null test, and a null one is
    // handed out by its accessor as it is.
    GameConfig(std::int32_t freeGemsCooldown, std::int32_t freeGems, std::int32_t wheelGemsCost,
               std::int32_t offlineIncomeMultiplier, std::int32_t offlineTimeLimit, std::int32_t referralReward,
               std::int32_t balanceUnlockLevel, std::shared_ptr<LocationConfig> locations,
               std::shared_ptr<MinerConfig> miners, std::shared_ptr<MinerShopConfig> shop,
               std::shared_ptr<BonusConfig> bonuses, std::shared_ptr<UpgradesConfig> upgrades,
               std::shared_ptr<MissionsConfig> missions, std::shared_ptr<WheelConfig> wheel,
               std::shared_ptr<IAPConfig> iaps, std::shared_ptr<SubscriptionConfig> subscription)
        : _freeGemsCooldown(freeGemsCooldown), _freeGems(freeGems), _wheelGemsCost(wheelGemsCost),
          _offlineIncomeMultiplier(offlineIncomeMultiplier), _offlineTimeLimit(offlineTimeLimit),
          _referralReward(referralReward), _balanceUnlockLevel(balanceUnlockLevel), _locations(std::move(locations)),
          _miners(std::move(miners)), _shop(std::move(shop)), _bonuses(std::move(bonuses)),
          _upgrades(std::move(upgrades)), _missions(std::move(missions)), _wheel(std::move(wheel)),
          _iaps(std::move(iaps)), _subscription(std::move(subscription)) {}

    // Seconds, as is the offline time limit; the other constants here are not durations.
    std::int32_t FreeGemsCooldown() const { return _freeGemsCooldown; }
    std::int32_t FreeGems() const { return _freeGems; }
    std::int32_t WheelGemsCost() const { return _wheelGemsCost; }
    // A whole factor: 2 can be held, 1.5 cannot.
    std::int32_t OfflineIncomeMultiplier() const { return _offlineIncomeMultiplier; }
    std::int32_t OfflineTimeLimit() const { return _offlineTimeLimit; }
    std::int32_t ReferralReward() const { return _referralReward; }
    std::int32_t BalanceUnlockLevel() const { return _balanceUnlockLevel; }

    // The table accessors return a reference to the stored pointer, which spares a reference count
    // change per read. Copy the pointer if the table must outlive this object. The const covers
    // the pointer and not the table behind it, so a change made through it is seen by every
    // holder.
    const std::shared_ptr<LocationConfig>& Locations() const { return _locations; }
    const std::shared_ptr<MinerConfig>& Miners() const { return _miners; }
    const std::shared_ptr<MinerShopConfig>& Shop() const { return _shop; }
    const std::shared_ptr<BonusConfig>& Bonuses() const { return _bonuses; }
    const std::shared_ptr<UpgradesConfig>& Upgrades() const { return _upgrades; }
    const std::shared_ptr<MissionsConfig>& Missions() const { return _missions; }
    const std::shared_ptr<WheelConfig>& Wheel() const { return _wheel; }
    const std::shared_ptr<IAPConfig>& IAPs() const { return _iaps; }
    const std::shared_ptr<SubscriptionConfig>& Subscription() const { return _subscription; }

private:
    // Members are initialised in the order declared here, whatever the constructor's list says, so
    // keep the two in step when adding one.
    std::int32_t _freeGemsCooldown;
    std::int32_t _freeGems;
    std::int32_t _wheelGemsCost;
    std::int32_t _offlineIncomeMultiplier;
    std::int32_t _offlineTimeLimit;
    std::int32_t _referralReward;
    std::int32_t _balanceUnlockLevel;
    // Shared ownership: a table lives until its last holder lets go.
    std::shared_ptr<LocationConfig> _locations;
    std::shared_ptr<MinerConfig> _miners;
    std::shared_ptr<MinerShopConfig> _shop;
    std::shared_ptr<BonusConfig> _bonuses;
    std::shared_ptr<UpgradesConfig> _upgrades;
    std::shared_ptr<MissionsConfig> _missions;
    std::shared_ptr<WheelConfig> _wheel;
    std::shared_ptr<IAPConfig> _iaps;
    std::shared_ptr<SubscriptionConfig> _subscription;
};

} // namespace Orvel::Core::State::Config
