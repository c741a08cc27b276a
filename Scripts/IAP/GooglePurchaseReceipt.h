#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace IAP {

// The nesting of a Google Play receipt as the store delivers it: the outer receipt's "Payload"
// is a JSON text with "json" and "signature", and "json" is a JSON text of the purchase data.
struct GooglePurchaseReceipt {
    std::string Payload;
};

struct GooglePurchasePayload {
    std::string json;
    std::string signature;
};

struct GooglePurchaseData {
    bool autoRenewing = false;
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::string developerPayload;
    std::string purchaseToken;
};

// Reads the three levels by exact member name. Members the game does not use may be absent; a
// text that is not JSON, a member of the wrong type, or an absent "Payload", "json",
// "productId" or "purchaseToken" (or an empty token) makes the receipt unreadable: the result
// is none and `error` says which part failed, without quoting the receipt.
std::optional<GooglePurchaseData> ReadGooglePurchase(std::string_view receipt, std::string& error);

} // namespace IAP
