#pragma once

#include <optional>
#include <string>
#include <utility>

namespace IAP {

// A completed store purchase: the store product id (none for a subscription) and the store's
// purchase token.
class PurchaseResult final {
public:
    PurchaseResult(std::optional<std::string> product, std::string token)
        : _product(std::move(product)), _token(std::move(token)) {}

    const std::optional<std::string>& Product() const { return _product; }
    const std::string& Token() const { return _token; }

    bool operator==(const PurchaseResult&) const = default;

private:
    std::optional<std::string> _product;
    std::string _token;
};

} // namespace IAP
