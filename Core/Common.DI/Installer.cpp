/*
 * Runs a composition root's registrations against the collection of the factory it holds, then
 * hands out that factory's provider.
 */
#include "Core/Common.DI/Installer.h"

#include <stdexcept>
#include <utility>

namespace Common::DI {

namespace {
// Checks inside the initializer list, because the _container reference must be bound there.
IServiceCollection& CollectionOf(const std::shared_ptr<IServiceFactory>& factory) {
    if (!factory) {
        throw std::invalid_argument("Installer needs a service factory");
    }
    return factory->GetServiceCollection();
}
} // namespace

Installer::Installer(std::shared_ptr<IServiceFactory> factory)
    : _factory(std::move(factory)), _container(CollectionOf(_factory)) {}

std::vector<std::unique_ptr<IBootstrapper>> Installer::GetDependencies() {
    return {};
}

std::shared_ptr<IServiceProvider> Installer::Install() {
    for (const std::unique_ptr<IBootstrapper>& bootstrapper : GetDependencies()) {
        bootstrapper->Bootstrap(_container);
    }
    InstallBindings();
    _container.Verify();
    // The aliasing constructor points at the provider but counts references on the factory.
    return std::shared_ptr<IServiceProvider>(_factory, &_factory->GetServiceProvider());
}

} // namespace Common::DI
