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
    // Tells the store that a purchase left pending was delivered; until then the store delivers
    // it again at every initialisation. A purchase not pending is ignored.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

} // namespace Platform::Store
