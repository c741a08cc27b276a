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
    container->Register<IPlayerActionExecutor, Actions::BuyMinerPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::BuyUpgradePlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::CollectMissionPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::GetFreeGemPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::OrvelsPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::RelocatePlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::RemoveMinerPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::SpeedUpBlueBoxPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::SpawnBoxPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::SwapMinersPlayerActionExecutor>(true);
    container->Register<IPlayerActionExecutor, Actions::UseBonusPlayerActionExecutor>(true);
    container->Register<Services::PlayerActionService>();
}

} // namespace Orvel::Core::PlayerActions
