/*
 * Checks how RestClient turns HTTP exchanges into typed responses, how it encodes forms and what
 * it logs. Canned answers and faults are set on the test backend from BackendFixture, then calls
 * are awaited and their result types and values compared. A body that does not fit the requested
 * type counts as Disconnected, just as a failed exchange does, while an untyped POST does not
 * judge the body. The last test needs no backend, as it looks at the base URL check in the
 * constructor.
 */
#include "Scripts/GameCore/Preloader/RestClient.h"

#include "Core/Orvel.Core.Network/Data/LoginData.h"
#include "Platform/Log/LogCapture.h"
#include "RestTestSupport.h"

#include <gtest/gtest.h>

using namespace GameCore::Preloader;
using namespace RestTestSupport;
using Orvel::Core::Network::Data::LoginData;
using Orvel::Core::State::Data::Currency;

namespace {

class RestClientTest : public BackendFixture {
protected:
    // One call of each kind on the same canned answer: a record, a text, a truth value, and an
    // untyped POST.
    struct Outcomes {
        RestResponse<LoginData> record;
        RestResponse<std::string> text;
        RestResponse<bool> truth;
        RestResponse<> untyped;
    };

    Outcomes CallEachKind(RestClient& restClient) {
        // A braced list is evaluated from left to right, so the calls run one after another in the
        // order of the fields.
        return {Await(restClient.Get<LoginData>("game/tok/record")), Await(restClient.Get<std::string>("game/tok/text")),
                Await(restClient.Get<bool>("game/tok/truth")), Await(restClient.Post("game/tok/untyped", std::nullopt))};
    }

    void AnswerEveryKindWith(const std::string& body) {
        // Canned answers are keyed by the last path segment alone; the "tok" part of the path
        // plays no role here.
        for (const char* action : {"record", "text", "truth", "untyped"}) {
            game->Set(action, body);
        }
    }
};

constexpr auto S = RestResultType::Success;
constexpr auto D = RestResultType::Disconnected;

// Three calls, each made when the one before has answered, as the launch makes them.
Platform::Tasks::Task<int> ThreeCallsInTurn(RestClient& client) {
    // Counts successes, so a result of 3 means that no call in the chain failed.
    int succeeded = 0;
    succeeded += (co_await client.Get<bool>("status")).ResultType() == S ? 1 : 0;
    succeeded += (co_await client.Get<std::string>("version")).ResultType() == S ? 1 : 0;
    succeeded += (co_await client.Get<LoginData>("user/login?deviceId=d1")).ResultType() == S ? 1 : 0;
    co_return succeeded;
}

} // namespace

// The time between two frames is spent on the transport: an answer is read when it arrives and
// its continuation runs at once, sending the next call, so a chain of calls needs no frame at
// all rather than a few frames per call.
TEST_F(RestClientTest, AChainOfCallsCompletesWithinTheIdleTimeBetweenTwoFrames) {
    const auto chain = ThreeCallsInTurn(*client);
    // A single wait of up to one second stands for the idle time. The chain has to finish inside
    // it, with no further frame phase to help.
    Platform::Tasks::MainThread::Instance().WaitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    ASSERT_TRUE(chain.IsCompleted());
    EXPECT_EQ(chain.Result(), 3);
    EXPECT_EQ(backend->Requests().size(), 3u);
}

TEST_F(RestClientTest, EveryOutcomeOfAnExchangeBecomesItsResultType) {
    struct Case {
        const char* fault; // on every endpoint; nullptr: none
        const char* body;  // the canned answer
        RestResultType record, text, truth, untyped;
        bool recordHasValue, textHasValue;
    };
    // The first three rows show that a body succeeds for the type it fits: an object for the
    // record, a quoted text for the text, a bare true for the truth value. With "null" and
    // "empty", record and text succeed without a value, but a truth value has no such empty form
    // and is Disconnected. The last three rows fail for the untyped POST too.
    const Case cases[] = {
        {nullptr, "{\"Token\":\"t1\"}", S, D, D, S, true, false},
        {nullptr, "\"1.2.5\"", D, S, D, S, false, true},
        {nullptr, "true", D, D, S, S, false, false},
        {"malformed", "", D, D, D, S, false, false},
        {"null", "", S, S, D, S, false, false},
        {"empty", "", S, S, D, S, false, false},
        {"status:404", "", D, D, D, D, false, false},
        {"status:500", "", D, D, D, D, false, false},
        {"drop", "", D, D, D, D, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fault ? c.fault : "no fault") + ", body " + c.body);
        AnswerEveryKindWith(c.body);
        // Removes the faults of the previous row, so rows do not depend on their order.
        backend->Faults().ClearAll();
        if (c.fault) {
            // Faults are keyed by endpoint name, which leaves out the token: a call to
            // game/tok/record is hit by the fault on "game/record".
            for (const char* endpoint : {"game/record", "game/text", "game/truth", "game/untyped"}) {
                backend->Faults().Set(endpoint, FaultOf(c.fault));
            }
        }
        const auto outcomes = CallEachKind(*client);
        EXPECT_EQ(outcomes.record.ResultType(), c.record);
        EXPECT_EQ(outcomes.text.ResultType(), c.text);
        EXPECT_EQ(outcomes.truth.ResultType(), c.truth);
        EXPECT_EQ(outcomes.untyped.ResultType(), c.untyped);
        // Tells a Success that carries a value from one that came with nothing, which the result
        // type alone does not show.
        EXPECT_EQ(outcomes.record.Result().has_value(), c.recordHasValue);
        EXPECT_EQ(outcomes.text.Result().has_value(), c.textHasValue);
    }
}

TEST_F(RestClientTest, ParsedValuesArriveWithSuccess) {
    // Field names match whatever their letter case, so "token" fills Token and "EMAIL" fills
    // Email, and the unknown "Extra" does not spoil the parse.
    game->Set("record", "{\"token\":\"abc\",\"EMAIL\":\"a@example.com\",\"Extra\":[1,2]}");
    const auto login = Await(client->Get<LoginData>("game/tok/record"));
    ASSERT_EQ(login.ResultType(), S);
    ASSERT_TRUE(login.Result().has_value());
    EXPECT_EQ(login.Result()->Token, "abc");
    EXPECT_EQ(login.Result()->Email, "a@example.com");

    const auto status = Await(client->Get<bool>("status"));
    EXPECT_EQ(status.ResultType(), S);
    EXPECT_EQ(status.Result(), true);
    // The same endpoint now answers false, so the value has to follow the body and not merely the
    // success.
    backend->Faults().Set("status", FaultOf("false"));
    EXPECT_EQ(Await(client->Get<bool>("status")).Result(), false);
}

TEST_F(RestClientTest, ARefusedPortAndALateAnswerAreDisconnected) {
    // The answer comes 400 ms after the 3000 ms limit. The fixture's own client gives up at 1500
    // ms and would say nothing about the longer limit, hence a second client.
    backend->Faults().Set("version", FaultOf("delay:3400"));
    auto standard = MakeClient(std::chrono::milliseconds(3000));
    EXPECT_EQ(Await(standard->Get<std::string>("version")).ResultType(), D);

    // The client keeps the old base URL, where nothing listens any more. Even the untyped POST
    // must now fail, as there is no answer at all.
    backend->Stop();
    EXPECT_EQ(Await(client->Get<bool>("status")).ResultType(), D);
    EXPECT_EQ(Await(client->Post("user/delete", RestFormData{{"deviceId", "d"}})).ResultType(), D);
}

TEST_F(RestClientTest, FormValuesAreSentInOrderInTheirTextForms) {
    // One value of each supported kind: truth values become "True" and "False" with a capital, the
    // currency its name, and -7 keeps its sign. The & in "a b&c" must not split the field, and an
    // empty text still travels as a field.
    const RestFormData data = {{"level", 3}, {"multiply", true}, {"currency", Currency::Gems}, {"slot", -7},
                               {"off", false}, {"id", "a b&c"}, {"empty", ""}};
    Await(client->Post("game/tok/form", data));
    const auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Tools::TestBackend::FormFields expected = {{"level", "3"}, {"multiply", "True"}, {"currency", "Gems"},
                                                      {"slot", "-7"}, {"off", "False"}, {"id", "a b&c"},
                                                      {"empty", ""}};
    EXPECT_EQ(requests[0].Form, expected);
}

TEST_F(RestClientTest, AnAbsentFormAndAnEmptyOneSendNoBody) {
    Await(client->Post("game/tok/spawnBox", std::nullopt));
    // The typed POST with an empty list must look the same on the wire as the untyped one with no
    // list.
    Await(client->Post<LoginData>("game/tok/spawnBox", RestFormData{}));
    for (const auto& request : backend->Requests()) {
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Body, "");
        EXPECT_EQ(request.ContentType, std::nullopt);
    }
}

TEST_F(RestClientTest, TheLogMasksCredentialsAndNeverShowsAnswersOfUserCalls) {
    // Device and token share their digits, so one search over the log finds either of them.
    backend->Accounts().AddDevice("device-4711", "token-4711");
    game->Set("getState", "{\"Time\":5}");
    Platform::LogCapture capture;
    Await(client->Get<LoginData>("user/login?deviceId=device-4711"));
    Await(client->Get<LoginData>("game/token-4711/getState"));
    Await(client->Post("purchase/token-4711/purchase", RestFormData{{"purchaseToken", "receipt-secret"}}));

    const auto base = backend->BaseUrl();
    EXPECT_TRUE(capture.Contains("GET " + base + "user/login?deviceId=***"));
    EXPECT_TRUE(capture.Contains("GET " + base + "game/***/getState"));
    EXPECT_TRUE(capture.Contains("POST " + base + "purchase/***/purchase"));
    // Bodies of game answers do appear in the log; the login answer must not, since it holds the
    // token.
    EXPECT_TRUE(capture.Contains("{\"Time\":5}"));
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.find("4711"), std::string::npos) << line;
        // The receipt travels in the form, so this line fails if request bodies are logged.
        EXPECT_EQ(line.find("receipt-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"Token\""), std::string::npos) << line; // the login answer
    }
}

TEST_F(RestClientTest, AnAnswerBodyIsLoggedOnItsOneLineWithItsControlAndNonUtf8BytesEscaped) {
    using namespace std::string_literals;
    // The s suffix makes a std::string, so adding '\0' appends a zero byte; on a plain literal it
    // would be pointer arithmetic.
    game->Set("record", "{\"Time\":5}\n[00:00:00.000] [error] forged"s + '\0' + "\xff\r");
    Platform::LogCapture capture;
    // The text after the closing brace makes the body invalid JSON, so the call fails, yet the
    // body must still be logged in full.
    EXPECT_EQ(Await(client->Get<LoginData>("game/tok/record")).ResultType(), D);
    // In this raw string the backslashes are literal: the log shows the two characters \n where
    // the body had a newline, and \x00 for the zero byte.
    EXPECT_TRUE(capture.Contains(R"({"Time":5}\n[00:00:00.000] [error] forged\x00\xff\r)"));
    for (const auto& line : capture.Lines()) {
        // rfind from position 0 matches at the start of the line alone. A newline written raw
        // would let the forged text open a line there.
        EXPECT_EQ(line.rfind("[00:00:00.000]", 0), std::string::npos) << line;
        for (const char c : line) {
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) << line;
        }
    }
}

TEST(RestClientSetupTest, RefusesABaseUrlTheTransportWouldNot) {
    // In turn: plain http to a host that is not loopback, a base without its final slash, another
    // scheme, and an empty text.
    for (const char* url : {"http://example.com/", "https://example.com", "ftp://127.0.0.1/", ""}) {
        EXPECT_THROW(RestClient(RestClientSettings{url, {}}), std::invalid_argument) << url;
    }
    EXPECT_EQ(RestClient(RestClientSettings{"https://backend.example.com/api/", {}}).BaseUrl(),
              "https://backend.example.com/api/");
}
