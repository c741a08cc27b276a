/*
 * Registers the command layer in two groups: processors, which share the IGameCommandProcessor
 * interface, and services, which are each registered under their own class. Appliers in the bonus
 * layer reach the processors indirectly, by giving a command object to GameCommandService.
 */
#include "Core/Orvel.Core.Commands/CommandsLayerBootstrapper.h"

#include "Core/Orvel.Core.Commands/GameCommands/BuyMinerGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/OrvelsGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/SpawnBoxGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/Services/BoxService.h"
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Commands/Services/FreeGemService.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.Commands/Services/RelocateService.h"
#include "Core/Orvel.Core.Commands/Services/SlotsService.h"
#include "Core/Orvel.Core.Commands/Services/StatsService.h"

namespace Orvel::Core::Commands {

// Only registrations happen here; no command is run.
void CommandsLayerBootstrapper::Bootstrap() {
    using Base::IGameCommandProcessor;
    using ::Common::DI::CollectionItem;
    // Each processor is one item of a collection, so adding another does not replace those already
    // there. They are told apart at run time by AppliesTo, which tests the class of the command.
    container->Register<IGameCommandProcessor, GameCommands::BuyMinerGameCommandProcessor>(CollectionItem);
    container->Register<IGameCommandProcessor, GameCommands::CalculateGameCommandProcessor>(CollectionItem);
    container->Register<IGameCommandProcessor, GameCommands::CheckBonusesGameCommandProcessor>(CollectionItem);
    container->Register<IGameCommandProcessor, GameCommands::OrvelsGameCommandProcessor>(CollectionItem);
    container->Register<IGameCommandProcessor, GameCommands::RemoveMinerGameCommandProcessor>(CollectionItem);
    // A new command class needs its processor added to this group to become part of the
    // collection.
    container->Register<IGameCommandProcessor, GameCommands::SpawnBoxGameCommandProcessor>(CollectionItem);
    // The entry point for callers: MinersBonusApplier and TimeRewindBonusApplier take it as a
    // constructor argument, so the bonus layer cannot build them without this line.
    container->Register<Services::GameCommandService>();
    // From here on the services have no interface and no CollectionItem tag, so a dependent names
    // the concrete class in its Dependencies.
    container->Register<Services::BoxService>();
    container->Register<Services::CreatePlayerService>();
    container->Register<Services::FreeGemService>();
    container->Register<Services::RelocateService>();
    container->Register<Services::IncomeService>();
    container->Register<Services::SlotsService>();
    container->Register<Services::StatsService>();
}

} // namespace Orvel::Core::Commands
