#pragma once

#include <memory>
#include <vector>

#include "Core/Common.DI/IBootstrapper.h"
#include "Core/Common.DI/IInstaller.h"
#include "Core/Common.DI/IServiceCollection.h"
#include "Core/Common.DI/IServiceFactory.h"

namespace Common::DI {

// Base of a composition root. Install() runs, in order: Bootstrap(_container) of each
// bootstrapper GetDependencies() gives, InstallBindings(), _container.Verify(); then it returns
// the factory's provider. An error in any step ends Install there and reaches the caller.
// An installer is used once.
class Installer : public IInstaller {
public:
    // The provider shares ownership of the factory, so it stays valid as long as it is held.
    std::shared_ptr<IServiceProvider> Install() override;

protected:
    // Keeps the factory and asks it once for the collection. An empty factory throws
    // std::invalid_argument.
    explicit Installer(std::shared_ptr<IServiceFactory> factory);

    // The bootstrappers to run, in order; none by default.
    virtual std::vector<std::unique_ptr<IBootstrapper>> GetDependencies();
    // The installer's own registrations, through _container.
    virtual void InstallBindings() = 0;

    std::shared_ptr<IServiceFactory> _factory;
    IServiceCollection& _container;
};

} // namespace Common::DI
