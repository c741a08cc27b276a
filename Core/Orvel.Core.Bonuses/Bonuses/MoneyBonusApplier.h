/*
 * Declares the Money bonus, an instant kind that does its work inside Apply and leaves nothing to
 * expire later. It is built on a miners' bonus helper, the player state service and an event
 * dispatcher.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Base/InstantBonusApplier.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Bonuses::Bonuses {

class MoneyBonusApplier final : public Base::InstantBonusApplier {
public:
    State::Data::BoostType BoostType() const override { return State::Data::BoostType::Money; }
    // The result is none, so a caller gets no id by which to find or end this bonus afterwards.
    std::optional<std::string> Apply(const std::string& playerId, std::int32_t duration, std::int32_t power) override;

    using Dependencies = Common::DI::Inject<
        StateUtils::MinersBonusHelper,
        PlayerStateServices::PlayerStateService,
        StateServices::EventDispatcherService>;
    // Each pointer is taken by value and moved into its field, so the applier shares ownership of
    // the services.
    MoneyBonusApplier(std::shared_ptr<StateUtils::MinersBonusHelper> minersBonusHelper,
                      std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                      std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _minersBonusHelper(std::move(minersBonusHelper)),
          _playerStateService(std::move(playerStateService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

private:
    std::shared_ptr<StateUtils::MinersBonusHelper> _minersBonusHelper;
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    // Separate from the dispatcher use in BonusApplierService, which sends UseBonusEvent for a
    // bonus of any kind.
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Bonuses::Bonuses
