/*
 * Keeps two product lists apart and hands them out as read-only references.
 */
#pragma once

#include "Scripts/GameCore/Data/ProductData.h"

#include <utility>
#include <vector>

namespace GameCore::Data {

// The store's products: the gem packs and the subscriptions.
class ProductsData final {
public:
    // Both lists have the same type, so swapping them would still compile.
    ProductsData(std::vector<ProductData> products, std::vector<ProductData> subscriptions)
        : _products(std::move(products)), _subscriptions(std::move(subscriptions)) {}

    const std::vector<ProductData>& Products() const { return _products; }
    const std::vector<ProductData>& Subscriptions() const { return _subscriptions; }

    // Order matters: the same products in another sequence compare as unequal.
    bool operator==(const ProductsData&) const = default;

private:
    std::vector<ProductData> _products;
    std::vector<ProductData> _subscriptions;
};

} // namespace GameCore::Data
