#pragma once

#include "Platform/Container/DiContainer.h"

#include <memory>

namespace Platform::Container {

// The base of the installers of the run-wide context and of the scenes. The context calls
// Install(container); during the derived InstallBindings(), Container() is that container.
class InstallerBase {
public:
    virtual ~InstallerBase() = default;

    void Install(const std::shared_ptr<DiContainer>& container);

protected:
    virtual void InstallBindings() = 0;

    // The container being filled (or last filled). Throws std::logic_error before the first
    // Install and once that container is gone.
    DiContainer& Container() const;

private:
    std::weak_ptr<DiContainer> _container;
};

} // namespace Platform::Container
