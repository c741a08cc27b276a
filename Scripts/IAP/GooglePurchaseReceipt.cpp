/*
 * Unpacks a store receipt made of JSON texts nested inside JSON strings and returns the innermost
 * purchase data. Each level is parsed as an object, and the string taken from it becomes the input
 * of the next parse. The helpers report a problem by throwing ReadFailure, which
 * ReadGooglePurchase turns into an empty result and an error text.
 */
#include "Scripts/IAP/GooglePurchaseReceipt.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace IAP {

namespace {

using Json = nlohmann::json;

struct ReadFailure {
    std::string what;
};

Json ParseObject(std::string_view text, const char* what) {
    // With exceptions turned off, malformed text yields a discarded value, so bad syntax and a
    // non-object take the same failure path.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw ReadFailure{std::string(what) + " is not a JSON object"};
    }
    return parsed;
}

// Treats an explicit null like an absent member. The pointer refers into the object, so it must
// not be used after that object is gone.
const Json* Member(const Json& object, const char* name) {
    auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

void ReadString(const Json& object, const char* name, std::string& into, bool required) {
    const Json* member = Member(object, name);
    if (member == nullptr) {
        if (required) {
            throw ReadFailure{std::string("\"") + name + "\" is missing"};
        }
        // An absent optional member leaves the target at the default it had.
        return;
    }
    if (!member->is_string()) {
        throw ReadFailure{std::string("\"") + name + "\" is not a string"};
    }
    into = member->get<std::string>();
}

void ReadBool(const Json& object, const char* name, bool& into) {
    if (const Json* member = Member(object, name)) {
        if (!member->is_boolean()) {
            throw ReadFailure{std::string("\"") + name + "\" is not a boolean"};
        }
        into = member->get<bool>();
    }
}

template <typename Integer>
void ReadInteger(const Json& object, const char* name, Integer& into) {
    const Json* member = Member(object, name);
    if (member == nullptr) {
        return;
    }
    bool fits = false;
    // The parser stores non-negative whole numbers as unsigned, and is_number_integer is true for
    // those as well, so this test comes first. For a 32-bit target 2147483648 exceeds 2147483647
    // and is refused, -1 takes the signed branch and fits, and 1.0 matches neither branch and is
    // refused.
    if (member->is_number_unsigned()) {
        fits = member->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    } else if (member->is_number_integer()) {
        auto value = member->get<std::int64_t>();
        fits = value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max();
    }
    if (!fits) {
        throw ReadFailure{std::string("\"") + name + "\" is not a whole number in range"};
    }
    into = member->get<Integer>();
}

} // namespace

std::optional<GooglePurchaseData> ReadGooglePurchase(std::string_view receipt, std::string& error) {
    try {
        GooglePurchaseReceipt outer;
        // The temporary object lives until the end of this statement, long enough for ReadString
        // to copy the string out.
        ReadString(ParseObject(receipt, "the receipt"), "Payload", outer.Payload, true);

        GooglePurchasePayload payload;
        Json payloadJson = ParseObject(outer.Payload, "the payload");
        ReadString(payloadJson, "json", payload.json, true);
        ReadString(payloadJson, "signature", payload.signature, false);

        GooglePurchaseData data;
        Json dataJson = ParseObject(payload.json, "the purchase data");
        ReadBool(dataJson, "autoRenewing", data.autoRenewing);
        ReadString(dataJson, "orderId", data.orderId, false);
        ReadString(dataJson, "packageName", data.packageName, false);
        ReadString(dataJson, "productId", data.productId, true);
        ReadInteger(dataJson, "purchaseTime", data.purchaseTime);
        ReadInteger(dataJson, "purchaseState", data.purchaseState);
        ReadString(dataJson, "developerPayload", data.developerPayload, false);
        ReadString(dataJson, "purchaseToken", data.purchaseToken, true);
        // A required string only has to be present, so emptiness needs its own check;
        // StoreListener uses the token as its key.
        if (data.purchaseToken.empty()) {
            throw ReadFailure{"\"purchaseToken\" is empty"};
        }
        return data;
    } catch (const ReadFailure& failure) {
        // Written only on failure; a successful read leaves the caller's string as it was.
        error = failure.what;
    }
    return std::nullopt;
}

} // namespace IAP
