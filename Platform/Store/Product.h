#pragma once

#include <string>

namespace Platform::Store {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A store product; after a purchase it carries the store's receipt text.
struct Product {
    ProductDefinition definition;
    std::string receipt;
};

} // namespace Platform::Store
