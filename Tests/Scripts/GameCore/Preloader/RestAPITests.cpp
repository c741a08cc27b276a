/*
 * Calls RestAPI against a running test backend and checks both directions: what goes out over HTTP
 * and what comes back as a result. The API is built on the client from BackendFixture, so recorded
 * requests, accounts and canned game answers are reached through that fixture's members. Request
 * checks go through Sent, which clears the record, runs a call to its end and hands back the one
 * request seen. The remaining tests look at login and restore results and at what the log shows.
 */
#include "Scripts/GameCore/Preloader/RestAPI.h"

#include "Platform/Log/LogCapture.h"
#include "RestTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace GameCore::Preloader;
using namespace RestTestSupport;
using Orvel::Core::State::Data::Currency;
using Tools::TestBackend::FormFields;

namespace {

class RestAPITest : public BackendFixture {
protected:
    void SetUp() override {
        // Must come first: the base set-up starts the backend and creates the client that the API
        // is built on.
        BackendFixture::SetUp();
        api = std::make_shared<RestAPI>(client);
    }

    // Runs one operation to its end and returns what the backend received.
    Tools::TestBackend::RecordedRequest Sent(const std::function<void()>& call) {
        // Drops requests left by earlier calls, so the count below belongs to this call alone.
        backend->ClearRequests();
        call();
        const auto requests = backend->Requests();
        // Guards the index below and catches an operation that sends nothing or sends twice. It
        // throws because gtest's ASSERT macros cannot be used in a function that returns a value.
        if (requests.size() != 1) {
            throw std::runtime_error("expected one request, got " + std::to_string(requests.size()));
        }
        return requests[0];
    }

    template <typename T>
    static void Finish(const Platform::Tasks::Task<T>& task) {
        // Waits without reading the result, so a call may end in any result type and its request
        // can still be checked.
        RunUntilDone(task);
    }

    std::shared_ptr<RestAPI> api;
};

// A token that would break out of its path segment if it were inserted raw.
const std::string Token = "tok/../status?x=1#frag";

} // namespace

TEST_F(RestAPITest, EveryEndpointHasItsMethodPathAndFieldsInOrder) {
    struct Case {
        const char* name;
        std::function<void(RestAPI&)> call;
        const char* method;
        std::vector<std::string> segments;
        FormFields form;
    };
    // Expected form values are the decoded texts: numbers in decimal, currencies by name, and the
    // truth value false as "False". An empty referralCode still counts as a field.
    const std::vector<Case> cases = {
        {"Version", [](RestAPI& a) { Finish(a.Version()); }, "GET", {"version"}, {}},
        {"Status", [](RestAPI& a) { Finish(a.Status()); }, "GET", {"status"}, {}},
        {"Register", [](RestAPI& a) { Finish(a.Register(Token, "e@x.io", "p w", "")); }, "POST",
         {"user", "registerEmail"}, {{"token", Token}, {"email", "e@x.io"}, {"password", "p w"}, {"referralCode", ""}}},
        {"Recover", [](RestAPI& a) { Finish(a.Recover("e@x.io")); }, "POST", {"user", "recoverEmail"},
         {{"email", "e@x.io"}}},
        {"Delete", [](RestAPI& a) { Finish(a.Delete("dev-1")); }, "POST", {"user", "delete"}, {{"deviceId", "dev-1"}}},
        {"RestoreByEmail", [](RestAPI& a) { Finish(a.RestoreByEmail("dev-1", "e@x.io", "pw")); }, "POST",
         {"user", "restoreByEmail"}, {{"deviceId", "dev-1"}, {"email", "e@x.io"}, {"password", "pw"}}},
        {"GetConfig", [](RestAPI& a) { Finish(a.GetConfig(Token)); }, "GET", {"game", Token, "getConfig"}, {}},
        {"GetState", [](RestAPI& a) { Finish(a.GetState(Token)); }, "GET", {"game", Token, "getState"}, {}},
        {"SpawnBox", [](RestAPI& a) { Finish(a.SpawnBox(Token)); }, "POST", {"game", Token, "spawnBox"}, {}},
        {"BuyMiner", [](RestAPI& a) { Finish(a.BuyMiner(Token, 5, Currency::Gems)); }, "POST",
         {"game", Token, "buyMiner"}, {{"level", "5"}, {"currency", "Gems"}}},
        {"Orvels", [](RestAPI& a) { Finish(a.Orvels(Token, 3, 12)); }, "POST", {"game", Token, "orvels"},
         {{"slot1", "3"}, {"slot2", "12"}}},
        {"SwapMiners", [](RestAPI& a) { Finish(a.SwapMiners(Token, 0, 63)); }, "POST", {"game", Token, "swapMiners"},
         {{"slot1", "0"}, {"slot2", "63"}}},
        {"RemoveMiner", [](RestAPI& a) { Finish(a.RemoveMiner(Token, 7)); }, "POST", {"game", Token, "removeMiner"},
         {{"slot", "7"}}},
        {"GetFreeGem", [](RestAPI& a) { Finish(a.GetFreeGem(Token)); }, "POST", {"game", Token, "getFreeGem"}, {}},
        {"Relocate", [](RestAPI& a) { Finish(a.Relocate(Token)); }, "POST", {"game", Token, "relocate"}, {}},
        {"SpeedUpBlueBox", [](RestAPI& a) { Finish(a.SpeedUpBlueBox(Token)); }, "POST",
         {"game", Token, "speedUpBlueBox"}, {}},
        {"UseBonus", [](RestAPI& a) { Finish(a.UseBonus(Token, "b-1")); }, "POST", {"game", Token, "useBonus"},
         {{"id", "b-1"}}},
        {"SpinWheel", [](RestAPI& a) { Finish(a.SpinWheel(Token, Currency::Ads)); }, "POST",
         {"game", Token, "spinWheel"}, {{"currency", "Ads"}}},
        {"GetOfflineIncome", [](RestAPI& a) { Finish(a.GetOfflineIncome(Token, false)); }, "POST",
         {"game", Token, "getOfflineIncome"}, {{"multiply", "False"}}},
        {"BuyUpgrade", [](RestAPI& a) { Finish(a.BuyUpgrade(Token, "u-1")); }, "POST", {"game", Token, "buyUpgrade"},
         {{"id", "u-1"}}},
        {"CollectMission", [](RestAPI& a) { Finish(a.CollectMission(Token, "m-1")); }, "POST",
         {"game", Token, "collectMission"}, {{"id", "m-1"}}},
        {"Purchase", [](RestAPI& a) { Finish(a.Purchase(Token, "gems_100", "receipt")); }, "POST",
         {"purchase", Token, "purchase"}, {{"id", "gems_100"}, {"purchaseToken", "receipt"}}},
        {"Subscription", [](RestAPI& a) { Finish(a.Subscription(Token, "sub", "receipt")); }, "POST",
         {"purchase", Token, "subscription"}, {{"subscriptionId", "sub"}, {"purchaseToken", "receipt"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sent = Sent([&] { c.call(*api); });
        EXPECT_EQ(sent.Method, c.method);
        // Segments are compared with the raw token. Its slashes, question mark and hash must have
        // been escaped in the path, or "tok/../status?x=1#frag" would not come back as the single
        // middle entry of three.
        EXPECT_EQ(sent.Segments, c.segments);
        EXPECT_EQ(sent.Form, c.form);
        // Covers the GET calls and also POSTs without fields, such as spawnBox: no form means
        // neither a body nor a content type.
        if (c.form.empty()) {
            EXPECT_EQ(sent.Body, "");
            EXPECT_EQ(sent.ContentType, std::nullopt);
        }
        // The token travels in the path of game and purchase calls only, never in their body.
        if (c.segments.size() == 3) {
            // "tok%2F" is how the token would begin in a form-encoded body. Register does send the
            // token as a field, but its path has two segments, so this check passes it by.
            EXPECT_EQ(sent.Body.find("tok%2F"), std::string::npos);
        }
    }
}

TEST_F(RestAPITest, ADeviceIdentifierArrivesAsOneQueryValue) {
    // Holds characters with a meaning of their own in a query: & and = separate fields, # ends the
    // query, + can stand for a space and % starts an escape.
    const std::string deviceId = "a&b=c #d+e%";
    const auto sent = Sent([&] { Finish(api->UserLogin(deviceId)); });
    EXPECT_EQ(sent.Segments, (std::vector<std::string>{"user", "login"}));
    // The space becomes %20 rather than +, the real + becomes %2B and the % itself %25, so
    // decoding gives back exactly the original text.
    EXPECT_EQ(sent.Target, "/user/login?deviceId=a%26b%3Dc%20%23d%2Be%25");
    // The endpoint name leaves the query out, so it is the same for whatever device logs in.
    EXPECT_EQ(sent.Endpoint, "user/login");

    // Decoded, it is the same identifier: the backend finds the device's player by it.
    backend->Accounts().AddDevice(deviceId, "token-of-odd-device");
    const auto login = Await(api->UserLogin(deviceId));
    // Stops here on an empty result, since the next line dereferences it.
    ASSERT_TRUE(login.Result().has_value());
    EXPECT_EQ(login.Result()->Token, "token-of-odd-device");
}

TEST_F(RestAPITest, LoginAndRestoreAnswerWithTheAccountsToken) {
    backend->Accounts().AddDevice("phone-1", "token-of-phone-1");
    const auto login = Await(api->UserLogin("phone-1"));
    ASSERT_EQ(login.ResultType(), RestResultType::Success);
    EXPECT_EQ(login.Result()->Token, "token-of-phone-1");
    // The device was added with a token alone, so there is no email to report yet.
    EXPECT_EQ(login.Result()->Email, std::nullopt);

    // Ties the email and password to phone-1's token. The restore below depends on it: phone-2 was
    // not added as a device and gets the token through these credentials.
    EXPECT_EQ(Await(api->Register("token-of-phone-1", "a@example.com", "pw", "")).ResultType(),
              RestResultType::Success);
    const auto restored = Await(api->RestoreByEmail("phone-2", "a@example.com", "pw"));
    EXPECT_EQ(restored.ResultType(), RestResultType::Success);
    EXPECT_EQ(restored.Result(), "token-of-phone-1");
    // A wrong password yields the same result type as a lost connection, so callers cannot tell
    // the two apart by it.
    EXPECT_EQ(Await(api->RestoreByEmail("phone-2", "a@example.com", "wrong")).ResultType(),
              RestResultType::Disconnected);
}

TEST_F(RestAPITest, TokensAndDeviceIdsNeverReachTheLogEvenInAnswers) {
    // The canned answer repeats the token, so a log line quoting the answer body would give it
    // away even if the URL were masked.
    game->Set("getState", "{\"ReferralCode\":\"token-secret-77\"}");
    Platform::LogCapture capture;
    Finish(api->UserLogin("device-secret-77"));
    Finish(api->GetState("token-secret-77"));
    Finish(api->Delete("device-secret-77"));
    // Written straight to the log, not through the API, so the check below also covers masking of
    // text that is no part of a request.
    Platform::Log::Error("oops with device-secret-77");
    // Without captured lines the loop would pass while checking nothing.
    ASSERT_FALSE(capture.Lines().empty());
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.find("secret-77"), std::string::npos) << line;
    }
}
