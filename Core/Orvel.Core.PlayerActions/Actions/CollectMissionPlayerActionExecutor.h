/*
 * Handles CollectMissionPlayerAction with the player missions repository, the missions config and
 * the player state service. PlayerActionService finds this executor through AppliesTo, then
 * reaches the typed test and effect through the base class.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/CollectMissionPlayerAction.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Config/MissionsConfig.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

// The using declarations keep the PlayerAction overloads visible on this type, since the typed
// overrides below would otherwise hide them by name. Calls made through the interface would work
// either way.
class CollectMissionPlayerActionExecutor final : public Base::PlayerActionExecutor<CollectMissionPlayerAction> {
public:
    using Base::PlayerActionExecutor<CollectMissionPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<CollectMissionPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        Repository::PlayerMissionsRepository,
        Config::MissionsConfig,
        PlayerStateServices::PlayerStateService>;
    CollectMissionPlayerActionExecutor(std::shared_ptr<Repository::PlayerMissionsRepository> playerMissionsRepository,
                                       std::shared_ptr<Config::MissionsConfig> missionsConfig,
                                       std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService)
        : _playerMissionsRepository(std::move(playerMissionsRepository)),
          _missionsConfig(std::move(missionsConfig)),
          _playerStateService(std::move(playerStateService)) {}

protected:
    // No validator is injected here, unlike in the miner executors, so the test has the
    // repository, the config and the state service to draw on.
    bool CanExecute(const CollectMissionPlayerAction& playerAction) override;
    void Execute(const CollectMissionPlayerAction& playerAction) override;

private:
    std::shared_ptr<Repository::PlayerMissionsRepository> _playerMissionsRepository;
    std::shared_ptr<Config::MissionsConfig> _missionsConfig;
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
};

} // namespace Orvel::Core::PlayerActions::Actions
