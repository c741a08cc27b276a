#pragma once

#include "Core/Common.DI/Bootstrapper.h"

namespace Orvel::Core::State {

// Makes the one game event bus and registers it as both dispatcher and listener, then the
// subscription and dispatcher services (one shared instance each).
class EventsLayerBootstrapper final : public Common::DI::Bootstrapper {
public:
    using Common::DI::Bootstrapper::Bootstrap;

protected:
    void Bootstrap() override;
};

} // namespace Orvel::Core::State
