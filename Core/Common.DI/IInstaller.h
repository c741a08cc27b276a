#pragma once

#include <memory>

#include "Core/Common.DI/IServiceProvider.h"

namespace Common::DI {

class IInstaller {
public:
    virtual ~IInstaller() = default;
    // Makes every registration and returns the provider over them.
    virtual std::shared_ptr<IServiceProvider> Install() = 0;
};

} // namespace Common::DI
