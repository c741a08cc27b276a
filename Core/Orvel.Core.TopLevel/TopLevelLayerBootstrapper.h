#pragma once

#include "Core/Common.DI/Bootstrapper.h"

namespace Orvel::Core::TopLevel {

// The top level: the wheel.
class TopLevelLayerBootstrapper final : public Common::DI::Bootstrapper {
public:
    TopLevelLayerBootstrapper() = default;

protected:
    void Bootstrap() override;
};

} // namespace Orvel::Core::TopLevel
