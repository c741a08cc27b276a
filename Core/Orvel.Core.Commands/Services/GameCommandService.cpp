/*
 * Passes a command to the first processor in the list that applies to it, so list order decides
 * when several would.
 */
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"

#include "Core/Common.Utils/FirstApplicable.h"

namespace Orvel::Core::Commands::Services {

Base::IGameCommandProcessor& GameCommandService::Get(const Base::GameCommand& gameCommand) const {
    return Common::Utils::FirstApplicable(_processors, gameCommand, "game command processor");
}

void GameCommandService::Process(const Base::GameCommand& gameCommand) const {
    Get(gameCommand).Process(gameCommand);
}

} // namespace Orvel::Core::Commands::Services
