#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvel::Core::Commands::Services {

// Runs a game command through the first registered processor that applies to it. Commands are
// not tested here: their callers test first.
class GameCommandService final {
public:
    // Throws std::logic_error when no processor applies.
    Base::IGameCommandProcessor& Get(const Base::GameCommand& gameCommand) const;
    void Process(const Base::GameCommand& gameCommand) const;

    using Dependencies = Common::DI::Inject<Common::DI::All<Base::IGameCommandProcessor>>;
    explicit GameCommandService(std::vector<std::shared_ptr<Base::IGameCommandProcessor>> processors)
        : _processors(std::move(processors)) {}

private:
    std::vector<std::shared_ptr<Base::IGameCommandProcessor>> _processors;
};

} // namespace Orvel::Core::Commands::Services
