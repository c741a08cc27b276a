#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace Orvel::Core::Commands::Services {

GameCommandService::GameCommandService(std::vector<std::shared_ptr<Base::IGameCommandProcessor>> processors)
    : _processors(std::move(processors)) {}

Base::IGameCommandProcessor& GameCommandService::Get(const Base::GameCommand& gameCommand) const {
    for (const auto& processor : _processors) {
        if (processor && processor->AppliesTo(gameCommand)) {
            return *processor;
        }
    }
    throw std::logic_error(std::string("No game command processor applies to ") + typeid(gameCommand).name());
}

void GameCommandService::Process(const Base::GameCommand& gameCommand) const {
    Get(gameCommand).Process(gameCommand);
}

} // namespace Orvel::Core::Commands::Services
