#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Core/Common.DI/IServiceCollection.h"
#include "Core/Common.DI/IServiceFactory.h"
#include "Core/Common.DI/IServiceProvider.h"
#include "Core/Common.DI/ServiceException.h"
#include "Core/Common.Utils/OrderedMap.h"

namespace Common::DI {

// A plain service container: the core's own registrations and resolutions, for headless runs and
// tests (the shell composes through the platform container instead).
//
//     auto container = std::make_shared<ServiceContainer>();
//     GameInstaller installer(container, config);
//     std::shared_ptr<IServiceProvider> provider = installer.Install();
//
// - Transient: a new object per resolution; Single: made on first resolution, then shared;
//   Instance: the given object.
// - Resolve<T> needs exactly one registration of T; ResolveAll<T> gives every registration of T
//   in registration order (the collection flag is recorded, not needed).
// - Dependencies are resolved in their declaration order, depth first, so creation order is fixed.
// - A missing or ambiguous service, and a class that needs itself, fail with ServiceException
//   naming the types; Verify() reports the first unsatisfiable constructor dependency before
//   anything is made.
// Not copyable: the objects it made may be held by what resolved them, never the container.
class ServiceContainer final : public IServiceFactory, public IServiceCollection, public IServiceProvider {
public:
    ServiceContainer() = default;
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;

    IServiceCollection& GetServiceCollection() override { return *this; }
    IServiceProvider& GetServiceProvider() override { return *this; }

    void AddRegistration(ServiceRegistration registration) override;
    void Verify() override;

    std::shared_ptr<void> ResolveService(const std::type_info& service) override;
    std::vector<std::shared_ptr<void>> ResolveServices(const std::type_info& service) override;

    // The number of registrations of the service.
    std::size_t RegistrationCount(const std::type_info& service) const;

private:
    struct Entry {
        ServiceRegistration registration;
        std::shared_ptr<void> single; // the shared object, once made
    };

    std::shared_ptr<void> Make(std::size_t index);
    const std::vector<std::size_t>* RegistrationsOf(const std::type_info& service) const;

    std::vector<Entry> _entries;
    Common::Utils::OrderedMap<std::type_index, std::vector<std::size_t>> _byService;
    std::vector<std::size_t> _resolving; // the registrations being made, outermost first
};

} // namespace Common::DI
