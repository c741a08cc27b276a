/*
 * Binds the timed behaviour of ContinuousBonusApplier to the BoxFilling kind. Apply is inherited
 * unchanged, so each application adds another held record and this class decides nothing about its
 * length or power.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Base/ContinuousBonusApplier.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <memory>
#include <utility>

namespace Orvel::Core::Bonuses::Bonuses {

class BoxFillingBonusApplier final : public Base::ContinuousBonusApplier {
public:
    State::Data::BoostType BoostType() const override { return State::Data::BoostType::BoxFilling; }

    using Dependencies = Common::DI::Inject<PlayerStateServices::PlayerBonusesStateService,
        StateServices::BonusPoolService, Common::Utils::TimeService>;
    // The base constructor is protected, so this public one makes the kind constructible. Its
    // parameters keep the order of Dependencies.
    BoxFillingBonusApplier(std::shared_ptr<PlayerStateServices::PlayerBonusesStateService> playerBonusesStateService,
        std::shared_ptr<StateServices::BonusPoolService> bonusPoolService,
        std::shared_ptr<Common::Utils::TimeService> timeService)
        : ContinuousBonusApplier(std::move(playerBonusesStateService), std::move(bonusPoolService), std::move(timeService)) {}
};

} // namespace Orvel::Core::Bonuses::Bonuses
