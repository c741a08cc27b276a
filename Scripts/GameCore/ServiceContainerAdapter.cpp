/*
 * Translates the core's service registrations and lookups into calls on one shared platform
 * container. The adapter keeps no registrations itself, so several adapters over the same
 * container see the same bindings.
 */
#include "Scripts/GameCore/ServiceContainerAdapter.h"

#include <stdexcept>
#include <typeindex>
#include <utility>

namespace GameCore {

using Common::DI::Lifetime;

ServiceContainerAdapter::ServiceContainerAdapter(std::shared_ptr<Platform::Container::DiContainer> container)
    : _container(std::move(container)) {
    if (!_container) {
        throw std::invalid_argument("ServiceContainerAdapter needs a container");
    }
}

void ServiceContainerAdapter::AddRegistration(Common::DI::ServiceRegistration registration) {
    // The service pointer is dereferenced unchecked, so a registration must name its type.
    const std::type_index service(*registration.service);
    if (registration.lifetime == Lifetime::Instance) {
        _container->RegisterInstance(service, std::move(registration.instance));
        return;
    }
    // Instance has already returned above, so whatever is not Single becomes Transient.
    const auto lifetime = registration.lifetime == Lifetime::Single ? Platform::Container::Lifetime::Single
                                                                    : Platform::Container::Lifetime::Transient;
    // The factory expects a service provider, so each build wraps the owning container in a
    // short-lived adapter. Capturing this instead would dangle once the adapter is destroyed.
    // shared_from_this needs the container to be held by a shared_ptr, as the constructor's
    // parameter already implies.
    _container->Register(service, lifetime,
                         [factory = std::move(registration.factory)](Platform::Container::DiContainer& owner) {
                             ServiceContainerAdapter provider(owner.shared_from_this());
                             return factory(provider);
                         });
}

std::shared_ptr<void> ServiceContainerAdapter::ResolveService(const std::type_info& service) {
    return _container->Resolve(std::type_index(service));
}

std::vector<std::shared_ptr<void>> ServiceContainerAdapter::ResolveServices(const std::type_info& service) {
    return _container->ResolveAll(std::type_index(service));
}

} // namespace GameCore
