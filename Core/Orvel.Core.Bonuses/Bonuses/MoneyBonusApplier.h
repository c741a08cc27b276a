/*
 * Grants money as a one-off bonus whose size comes from the player's own situation rather than
 * from the request. Apply passes the amount from the helper to the player state service, and that
 * service's result on to the event dispatcher.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Base/InstantBonusApplier.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Bonuses::Bonuses {

// Not final, unlike the gems and time rewind appliers, so a derived class may override the kind or
// the payout.
class MoneyBonusApplier : public Base::InstantBonusApplier {
public:
    State::Data::BoostType BoostType() const override { return State::Data::BoostType::Money; }
    // Callers cannot scale the payout: a power of 1 and a power of 100 lead to the same
    // calculation. Returns no id, as nothing stays active afterwards.
    std::optional<std::string> Apply(const std::string& playerId, std::int32_t duration, std::int32_t power) override;

    using Dependencies = Common::DI::Inject<
        State::Utils::MinersBonusHelper,
        State::Services::State::PlayerStateService,
        State::Services::EventDispatcherService>;
    // Parameters follow the order of the types in Dependencies, and each pointer is moved into its
    // field.
    MoneyBonusApplier(std::shared_ptr<State::Utils::MinersBonusHelper> minersBonusHelper,
                      std::shared_ptr<State::Services::State::PlayerStateService> playerStateService,
                      std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
        : _minersBonusHelper(std::move(minersBonusHelper)),
          _playerStateService(std::move(playerStateService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

private:
    // Source of the amount, asked anew on each application, so nothing is cached between calls.
    std::shared_ptr<State::Utils::MinersBonusHelper> _minersBonusHelper;
    std::shared_ptr<State::Services::State::PlayerStateService> _playerStateService;
    std::shared_ptr<State::Services::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Bonuses::Bonuses
