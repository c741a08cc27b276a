/*
 * Fills the container with the action executors and with the service that dispatches to them. The
 * executors share one interface and go in as collection items, matching the All entry in the
 * service's Dependencies, which becomes its vector. At run time the service picks the first
 * executor that applies to an action, so these registrations decide which actions can be handled.
 */
#include "Core/Orvel.Core.PlayerActions/PlayerActionsLayerBootstrapper.h"

#include "Core/Orvel.Core.PlayerActions/Actions/BuyMinerPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/BuyUpgradePlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/CollectMissionPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpawnBoxPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"

namespace Orvel::Core::PlayerActions {

void PlayerActionsLayerBootstrapper::Bootstrap() {
    using Base::IPlayerActionExecutor;
    using ::Common::DI::CollectionItem;
    // Order counts when two executors accept the same action. The class test in
    // PlayerActionExecutor also accepts derived actions, so with B derived from A, an executor for
    // A placed ahead of one for B would take the B actions too.
    container->Register<IPlayerActionExecutor, Actions::BuyMinerPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::BuyUpgradePlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::CollectMissionPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::GetFreeGemPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::OrvelsPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::RelocatePlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::RemoveMinerPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::SpeedUpBlueBoxPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::SpawnBoxPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::SwapMinersPlayerActionExecutor>(CollectionItem);
    container->Register<IPlayerActionExecutor, Actions::UseBonusPlayerActionExecutor>(CollectionItem);
    // Registered under its own type and not as a collection item, because there is one dispatcher.
    // A new executor needs its own line above, or Get throws std::logic_error for its actions.
    container->Register<Services::PlayerActionService>();
}

} // namespace Orvel::Core::PlayerActions
