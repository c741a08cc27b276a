#pragma once

#include "Core/Common.DI/IServiceCollection.h"
#include "Core/Common.DI/IServiceFactory.h"
#include "Core/Common.DI/IServiceProvider.h"
#include "Platform/Container/DiContainer.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace GameCore {

// The game core's service abstraction over a platform container, so that the core's
// registrations land in the scene's container that also injects the screens.
//
// - Transient and single registrations become bindings of the service with that lifetime (a
//   single instance is made on first resolution); an instance registration binds the object.
//   The collection flag is not consulted: repeated bindings of one service form its ordered
//   collection in the container by themselves.
// - Resolution is the container's, falling back to its parent; a missing binding fails there.
// - Verify checks nothing.
// The bindings it makes build their objects from the container that holds them, so they stay
// usable after the adapter is gone.
class ServiceContainerAdapter final : public Common::DI::IServiceFactory,
                                      public Common::DI::IServiceCollection,
                                      public Common::DI::IServiceProvider {
public:
    explicit ServiceContainerAdapter(std::shared_ptr<Platform::Container::DiContainer> container);

    Common::DI::IServiceCollection& GetServiceCollection() override { return *this; }
    Common::DI::IServiceProvider& GetServiceProvider() override { return *this; }

    void AddRegistration(Common::DI::ServiceRegistration registration) override;
    void Verify() override {}

    std::shared_ptr<void> ResolveService(const std::type_info& service) override;
    std::vector<std::shared_ptr<void>> ResolveServices(const std::type_info& service) override;

private:
    std::shared_ptr<Platform::Container::DiContainer> _container;
};

} // namespace GameCore
