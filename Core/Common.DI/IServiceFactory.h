#pragma once

#include "Core/Common.DI/IServiceCollection.h"
#include "Core/Common.DI/IServiceProvider.h"

namespace Common::DI {

// Hands out the registration and the resolution side of one set of registrations.
class IServiceFactory {
public:
    virtual ~IServiceFactory() = default;
    virtual IServiceCollection& GetServiceCollection() = 0;
    virtual IServiceProvider& GetServiceProvider() = 0;
};

} // namespace Common::DI
