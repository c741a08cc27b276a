#pragma once

#include "Core/Common.DI/IServiceCollection.h"

namespace Common::DI {

// Puts one layer of the game core into a service collection.
class IBootstrapper {
public:
    virtual ~IBootstrapper() = default;
    virtual void Bootstrap(IServiceCollection& container) = 0;
};

} // namespace Common::DI
