#pragma once

#include "Platform/Store/Product.h"

#include <string>
#include <vector>

namespace Platform::Store {

// Handed to the listener once the store is initialised.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<Product>& Products() const = 0;
    // Starts the store's purchase dialogue; the listener hears the outcome later.
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

} // namespace Platform::Store
