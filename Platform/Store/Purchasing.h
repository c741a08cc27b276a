#pragma once

#include "Platform/Store/ConfigurationBuilder.h"
#include "Platform/Store/IStoreListener.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <string>

namespace Platform::Store {

struct InitializationOptions {
    std::string environmentName;
};

// Initialises the platform services the store needs; the task fails when they cannot start.
Tasks::Task<void> InitializeServicesAsync(const InitializationOptions& options);

// Starts the store with the products; the listener hears OnInitialized or OnInitializeFailed
// later. The store keeps only a weak reference to the listener.
void InitializePurchasing(const std::shared_ptr<IStoreListener>& listener, const ConfigurationBuilder& builder);

} // namespace Platform::Store
