#pragma once

#include "Platform/Store/Product.h"

#include <string>
#include <vector>

namespace Platform::Store {

// The product set to register with the store (the standard store module is the only one).
class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance() { return {}; }

    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        _products.push_back(ProductDefinition{std::move(id), type});
        return *this;
    }
    const std::vector<ProductDefinition>& Products() const { return _products; }

private:
    std::vector<ProductDefinition> _products;
};

} // namespace Platform::Store
