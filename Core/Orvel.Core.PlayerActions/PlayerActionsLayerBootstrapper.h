#pragma once

#include "Core/Common.DI/Bootstrapper.h"

namespace Orvel::Core::PlayerActions {

// The action layer: the eleven executors (in this order) and their registry.
class PlayerActionsLayerBootstrapper final : public Common::DI::Bootstrapper {
public:
    PlayerActionsLayerBootstrapper() = default;

protected:
    void Bootstrap() override;
};

} // namespace Orvel::Core::PlayerActions
