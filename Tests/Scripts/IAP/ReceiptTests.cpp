/*
 * Checks the reading of a store receipt in which JSON is nested as text: the receipt holds a
 * payload string, the payload holds a "json" string, and that holds the purchase data. One helper
 * supplies complete purchase data and another wraps it in the two outer levels, so a case can
 * spoil a single member and leave the rest valid. A failed read must give both an empty result and
 * the exact error text, which names the level or member at fault.
 */
#include "Scripts/IAP/GooglePurchaseReceipt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

// Dumps at every level, because the reader expects strings inside strings and not nested objects.
// Members of payloadExtra overwrite those of the same name; its default is an empty object because
// update() throws on a null value.
std::string Wrap(const json& data, const json& payloadExtra = json::object()) {
    json payload = {{"json", data.dump()}, {"signature", "c2ln"}};
    payload.update(payloadExtra);
    return json{{"Store", "GooglePlay"}, {"Payload", payload.dump()}}.dump();
}

// The purchaseTime does not fit in 32 bits, so reading it back unchanged also shows that it is not
// cut short.
json GoodData() {
    return {{"autoRenewing", false},   {"orderId", "GPA.1"},     {"packageName", "com.example"},
            {"productId", "gems.100"}, {"purchaseTime", 1767225600000LL}, {"purchaseState", 0},
            {"developerPayload", ""},  {"purchaseToken", "token-abcdef"}};
}

TEST(GooglePurchaseReceiptTest, ReadsAllThreeLevels) {
    std::string error;
    auto data = IAP::ReadGooglePurchase(Wrap(GoodData()), error);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_EQ(data->productId, "gems.100");
    EXPECT_EQ(data->purchaseToken, "token-abcdef");
    EXPECT_EQ(data->orderId, "GPA.1");
    EXPECT_EQ(data->purchaseTime, 1767225600000LL);
    EXPECT_FALSE(data->autoRenewing);
}

TEST(GooglePurchaseReceiptTest, UnusedMembersMayBeAbsent) {
    // Only the product id and the token are given, with neither a signature nor a store name
    // around them. The absent purchaseState reads as 0.
    json data = {{"productId", "gems.100"}, {"purchaseToken", "token-abcdef"}};
    std::string error;
    auto read = IAP::ReadGooglePurchase(json{{"Payload", json{{"json", data.dump()}}.dump()}}.dump(), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->purchaseToken, "token-abcdef");
    EXPECT_EQ(read->purchaseState, 0);
}

TEST(GooglePurchaseReceiptTest, MalformedOrPartialReceiptsAreUnreadable) {
    auto without = [](const char* member) {
        json data = GoodData();
        data.erase(member);
        return Wrap(data);
    };
    // Sets one member to a wrong value, where the helper above removes one. Absent and wrong are
    // different cases: purchaseTime may be missing, but if present it must be a whole number.
    auto with = [](const char* member, json value) {
        json data = GoodData();
        data[member] = std::move(value);
        return Wrap(data);
    };
    struct Case {
        const char* name;
        std::string receipt;
        const char* error;
    };
    // Ordered from the outermost level inwards, then member by member. The state 1LL << 40 has
    // only zeros in its low 32 bits, so cutting it to 32 bits would turn it into the valid state
    // 0; it has to be refused instead.
    const Case cases[] = {
        {"empty text", "", "the receipt is not a JSON object"},
        {"not JSON", "{\"Payload\":", "the receipt is not a JSON object"},
        {"an array", "[1,2]", "the receipt is not a JSON object"},
        {"no Payload", json{{"Store", "GooglePlay"}}.dump(), "\"Payload\" is missing"},
        {"Payload null", json{{"Payload", nullptr}}.dump(), "\"Payload\" is missing"},
        {"Payload an object", json{{"Payload", json::object()}}.dump(), "\"Payload\" is not a string"},
        {"Payload not JSON", json{{"Payload", "oops"}}.dump(), "the payload is not a JSON object"},
        {"no json", json{{"Payload", json{{"signature", "s"}}.dump()}}.dump(), "\"json\" is missing"},
        {"json not JSON", json{{"Payload", json{{"json", "{"}}.dump()}}.dump(), "the purchase data is not a JSON object"},
        {"no productId", without("productId"), "\"productId\" is missing"},
        {"no purchaseToken", without("purchaseToken"), "\"purchaseToken\" is missing"},
        {"empty purchaseToken", with("purchaseToken", ""), "\"purchaseToken\" is empty"},
        {"token a number", with("purchaseToken", 5), "\"purchaseToken\" is not a string"},
        {"time a text", with("purchaseTime", "soon"), "\"purchaseTime\" is not a whole number in range"},
        {"state out of range", with("purchaseState", 1LL << 40), "\"purchaseState\" is not a whole number in range"},
        {"renewing a number", with("autoRenewing", 1), "\"autoRenewing\" is not a boolean"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a text left by one case cannot pass for the error of
        // the next.
        std::string error;
        EXPECT_FALSE(IAP::ReadGooglePurchase(c.receipt, error).has_value()) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

} // namespace
