#pragma once

#include "Core/Common.DI/Bootstrapper.h"

namespace Orvel::Core::Commands {

// The command layer: the six command processors (in this order) and the rule services.
class CommandsLayerBootstrapper final : public Common::DI::Bootstrapper {
public:
    CommandsLayerBootstrapper() = default;

protected:
    void Bootstrap() override;
};

} // namespace Orvel::Core::Commands
