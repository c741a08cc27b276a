/*
 * Serves the TimeRewind kind by handing the work to the command layer instead of changing player
 * state itself.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Base/InstantBonusApplier.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Orvel::Core::Bonuses::Bonuses {

class TimeRewindBonusApplier final : public Base::InstantBonusApplier {
public:
    // Matched by the inherited AppliesTo when the applier for a request is looked up.
    State::Data::BoostType BoostType() const override { return State::Data::BoostType::TimeRewind; }
    // Only power reaches the command; duration is ignored. The result is empty, since no bonus
    // record is created.
    std::optional<std::string> Apply(const std::string& playerId, std::int32_t duration, std::int32_t power) override;

    using Dependencies = Common::DI::Inject<Commands::Services::GameCommandService>;
    // The service is the one dependency, so the bonus layer needs the command layer's
    // registrations to build this applier.
    explicit TimeRewindBonusApplier(std::shared_ptr<Commands::Services::GameCommandService> gameCommandService)
        : _gameCommandService(std::move(gameCommandService)) {}

private:
    std::shared_ptr<Commands::Services::GameCommandService> _gameCommandService;
};

} // namespace Orvel::Core::Bonuses::Bonuses
