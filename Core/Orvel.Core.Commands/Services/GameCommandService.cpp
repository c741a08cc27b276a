#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"

#include "Core/Common.Utils/FirstApplicable.h"

#include <utility>

namespace Orvel::Core::Commands::Services {

GameCommandService::GameCommandService(std::vector<std::shared_ptr<Base::IGameCommandProcessor>> processors)
    : _processors(std::move(processors)) {}

Base::IGameCommandProcessor& GameCommandService::Get(const Base::GameCommand& gameCommand) const {
    return Common::Utils::FirstApplicable(_processors, gameCommand, "game command processor");
}

void GameCommandService::Process(const Base::GameCommand& gameCommand) const {
    Get(gameCommand).Process(gameCommand);
}

} // namespace Orvel::Core::Commands::Services
