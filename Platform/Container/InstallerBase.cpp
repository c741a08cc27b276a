/*
 * Remembers the container weakly, then lets the derived class fill it through Container().
 */
#include "Platform/Container/InstallerBase.h"

#include <stdexcept>

namespace Platform::Container {

void InstallerBase::Install(const std::shared_ptr<DiContainer>& container) {
    if (!container) {
        throw std::invalid_argument("An installer needs a container to fill");
    }
    // Must come before InstallBindings, which reaches the container through this field.
    _container = container;
    InstallBindings();
}

DiContainer& InstallerBase::Container() const {
    auto container = _container.lock();
    if (!container) {
        throw std::logic_error("The installer has no container: it is not installing");
    }
    // The local owner ends here, so the reference lasts only while someone else holds the
    // container.
    return *container;
}

} // namespace Platform::Container
