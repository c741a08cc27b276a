/*
 * Registers SpinWheelService with the container, which is all this layer adds at start-up.
 */
#include "Core/Orvel.Core.TopLevel/TopLevelLayerBootstrapper.h"

#include "Core/Orvel.Core.TopLevel/Services/SpinWheelService.h"

namespace Orvel::Core::TopLevel {

void TopLevelLayerBootstrapper::Bootstrap() { container->Register<Services::SpinWheelService>(); }

} // namespace Orvel::Core::TopLevel
