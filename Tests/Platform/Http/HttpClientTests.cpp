/*
 * Runs the HTTP client against a local backend, started afresh for each test, and checks both what
 * an exchange reports and what went over the wire. Send only hands over a request; its handler
 * runs from a later poll, so tests have to keep polling until the client is idle. Faults and
 * canned answers are set on the backend before the request that should meet them, and its record
 * of requests is read afterwards.
 */
#include "Platform/Http/HttpClient.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"
#include "Tools/TestBackend/TestBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace Platform::Http;
using namespace std::chrono_literals;
namespace Backend = Tools::TestBackend;

namespace {

// Polls like the frame loop until every exchange is done (or a generous guard runs out).
void PollUntilIdle(HttpClient& client) {
    // Running out of time ends the loop without a report; callers notice through what their
    // handlers did or didn't record.
    const auto guard = std::chrono::steady_clock::now() + 20s;
    while (client.InFlight() > 0 && std::chrono::steady_clock::now() < guard) {
        client.WaitAndPoll(20ms);
    }
}

// The handler writes into a local by reference, so the client is polled to idle before returning.
// Without a result an empty completion is returned, so the caller's own checks still run.
Completion Exchange(HttpClient& client, Request request) {
    std::optional<Completion> result;
    client.Send(std::move(request), [&](const Completion& completion) { result = completion; });
    EXPECT_FALSE(result.has_value()) << "a completion ran inside Send";
    PollUntilIdle(client);
    EXPECT_TRUE(result.has_value()) << "the exchange never completed";
    return result.value_or(Completion{});
}

// Throws on a text the backend can't parse, so a mistyped fault fails the test instead of leaving
// the backend answering normally.
Backend::Fault FaultOf(const char* text) {
    auto fault = Backend::ParseFault(text);
    if (!fault) {
        throw std::invalid_argument(text);
    }
    return *fault;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetConsoleEnabled(false);
        // The options must hold the game before the backend is built from them. The pointer is
        // shared, so answers a test sets later still reach the running backend.
        options.Game = game;
        backend = std::make_unique<Backend::TestBackend>(options);
        backend->Start();
    }

    std::string Url(const std::string& path) const { return backend->BaseUrl() + path; }

    std::shared_ptr<Backend::CannedGameEndpoints> game = std::make_shared<Backend::CannedGameEndpoints>();
    Backend::TestBackendOptions options;
    std::unique_ptr<Backend::TestBackend> backend;
    // Short, so that tests of other things fail fast; the real limit has a test of its own.
    HttpClient client{HttpClientSettings{1500ms, std::nullopt}};
};

} // namespace

TEST_F(HttpClientTest, GetDeliversStatusAndBodyFromALaterPoll) {
    const auto completion = Exchange(client, Request::Get(Url("status")));
    EXPECT_EQ(completion.Failure, FailureKind::None);
    EXPECT_EQ(completion.Status, 200);
    EXPECT_EQ(completion.Body, "true");
}

TEST_F(HttpClientTest, EachFaultOfTheBackendEndsAsItsFailureKind) {
    struct Case {
        const char* fault;
        FailureKind failure;
        long status;
        const char* body; // nullptr: not checked
    };
    // A body that is empty or no valid JSON still counts as success: the client judges the
    // transport and the status, not the content. A dropped answer keeps its 200, because the
    // status had arrived before the connection broke.
    const Case cases[] = {
        {"status:404", FailureKind::HttpStatus, 404, nullptr},
        {"status:500", FailureKind::HttpStatus, 500, nullptr},
        {"status:400", FailureKind::HttpStatus, 400, nullptr},
        {"malformed", FailureKind::None, 200, "{\"Token\": "},
        {"null", FailureKind::None, 200, "null"},
        {"empty", FailureKind::None, 200, ""},
        {"false", FailureKind::None, 200, "false"},
        {"version:1.2.50", FailureKind::None, 200, "\"1.2.50\""},
        {"drop", FailureKind::Dropped, 200, nullptr},
        {"delay:100", FailureKind::None, 200, "true"},
    };
    for (const auto& c : cases) {
        backend->Faults().Set("status", FaultOf(c.fault));
        const auto completion = Exchange(client, Request::Get(Url("status")));
        EXPECT_EQ(completion.Failure, c.failure) << c.fault << ": " << FailureKindName(completion.Failure);
        EXPECT_EQ(completion.Status, c.status) << c.fault;
        if (c.body) {
            EXPECT_EQ(completion.Body, c.body) << c.fault;
        }
    }
}

TEST_F(HttpClientTest, AnAnswerLaterThanThreeSecondsTimesOut) {
    HttpClient standard; // the game's own limit
    backend->Faults().Set("version", FaultOf("delay:3400"));
    const auto started = std::chrono::steady_clock::now();
    const auto completion = Exchange(standard, Request::Get(Url("version")));
    EXPECT_EQ(completion.Failure, FailureKind::Timeout);
    // The lower bound rules out giving up too early and leaves 100 ms of slack under the three
    // seconds.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 2900ms);
}

TEST_F(HttpClientTest, AnAnswerWithinTheLimitIsNotCutShort) {
    HttpClient standard;
    // 1800 ms lies between the fixture client's 1500 ms and the standard three seconds, so a
    // standard client is needed here.
    backend->Faults().Set("version", FaultOf("delay:1800"));
    EXPECT_EQ(Exchange(standard, Request::Get(Url("version"))).Failure, FailureKind::None);
}

TEST_F(HttpClientTest, ARefusedPortIsAConnectFailure) {
    // Taken while the backend still runs; after Stop it no longer listens on that port.
    const auto url = Url("status");
    backend->Stop();
    EXPECT_EQ(Exchange(client, Request::Get(url)).Failure, FailureKind::Connect);
}

TEST_F(HttpClientTest, RefusedUrlsNeverLeaveTheClientAndStillCompleteFromPoll) {
    // A foreign host, a wrong scheme, text that is no URL and an empty one. Exchange also checks
    // that even a refusal isn't reported from inside Send.
    for (const char* url : {"http://example.com/status", "ftp://127.0.0.1/status", "not a url", ""}) {
        EXPECT_EQ(Exchange(client, Request::Get(url)).Failure, FailureKind::RefusedUrl) << url;
    }
    EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(HttpClientTest, FormPostSendsFieldsInOrderWithOnlyTheFormContentType) {
    const Form fields = {{"token", "t/k?n"}, {"email", "a b@example.com"}, {"password", "p&s=w+d\xC3\xA9"},
                         {"referralCode", ""}};
    const auto completion = Exchange(client, Request::Post(Url("user/registerEmail"), fields));
    EXPECT_EQ(completion.Status, 404); // the token belongs to no player

    const auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& sent = requests[0];
    EXPECT_EQ(sent.Method, "POST");
    // Spaces become %20 rather than a plus sign, a real plus becomes %2B, bytes above ASCII are
    // encoded one by one, and an empty value keeps its name and equals sign.
    EXPECT_EQ(sent.Body, "token=t%2Fk%3Fn&email=a%20b%40example.com&password=p%26s%3Dw%2Bd%C3%A9&referralCode=");
    EXPECT_EQ(sent.ContentType, "application/x-www-form-urlencoded");
    ASSERT_EQ(sent.Form.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(sent.Form[i].first, fields[i].Name);
        EXPECT_EQ(sent.Form[i].second, fields[i].Value);
    }
    auto names = sent.HeaderNames;
    // Sorted because only the set of headers matters, not their order; an extra one such as Accept
    // or User-Agent would fail the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Content-Length", "Content-Type", "Host"}));
}

TEST_F(HttpClientTest, PostWithoutFieldsSendsNoBodyAndNoContentType) {
    game->Set("spawnBox", "{}");
    const auto completion = Exchange(client, Request::Post(Url("game/tok1234/spawnBox")));
    EXPECT_EQ(completion.Failure, FailureKind::None);
    EXPECT_EQ(completion.Body, "{}");

    const auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Body, "");
    // No value means the header was absent, which differs from one sent empty.
    EXPECT_EQ(requests[0].ContentType, std::nullopt);
    for (const auto& name : requests[0].HeaderNames) {
        EXPECT_TRUE(name == "Host" || name == "Content-Length") << name;
    }
}

TEST_F(HttpClientTest, GetCarriesNoHeaderButHost) {
    Exchange(client, Request::Get(Url("version")));
    const auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].HeaderNames, std::vector<std::string>{"Host"});
}

TEST_F(HttpClientTest, AnEncodedTokenStaysInsideItsPathSegment) {
    game->Set("getState", "{\"ok\":1}");
    // Unencoded, the slash would split the segment, the question mark would start a query and the
    // hash a fragment. The backend must get the token back whole, as one segment.
    const std::string token = "a/b?c#d e%";
    const auto completion = Exchange(client, Request::Get(Url("game/" + EncodePathSegment(token) + "/getState")));
    EXPECT_EQ(completion.Body, "{\"ok\":1}");

    const auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Endpoint, "game/getState");
    EXPECT_EQ(requests[0].Segments, (std::vector<std::string>{"game", token, "getState"}));
}

TEST_F(HttpClientTest, SeveralExchangesInFlightCompleteInTheOrderTheyFinish) {
    backend->Faults().Set("version", FaultOf("delay:400"));
    std::vector<std::string> order;
    client.Send(Request::Get(Url("version")), [&](const Completion&) { order.push_back("version"); });
    client.Send(Request::Get(Url("status")), [&](const Completion&) { order.push_back("status"); });
    client.Send(Request::Get(Url("user/login?deviceId=d1")), [&](const Completion&) { order.push_back("login"); });
    EXPECT_EQ(client.InFlight(), 3u);
    PollUntilIdle(client);
    ASSERT_EQ(order.size(), 3u);
    // Only the delayed one has a known place; the other two may finish in either order.
    EXPECT_EQ(order.back(), "version");
}

TEST_F(HttpClientTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Platform::LogCapture capture;
    bool secondRan = false;
    // The exception must not escape from polling, or the test would end before the second handler
    // is checked.
    client.Send(Request::Get(Url("status")), [](const Completion&) { throw std::runtime_error("handler broke"); });
    client.Send(Request::Get(Url("version")), [&](const Completion&) { secondRan = true; });
    PollUntilIdle(client);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(capture.Contains("handler broke"));
}

TEST_F(HttpClientTest, AHandlerMaySendAgainAndItsExchangeCompletesLater) {
    std::vector<std::string> bodies;
    client.Send(Request::Get(Url("status")), [&](const Completion& first) {
        bodies.push_back(first.Body);
        // Sent from inside a handler, this exchange is already in flight when PollUntilIdle next
        // looks, so the loop goes on. The check below shows that its handler doesn't run within
        // Send.
        client.Send(Request::Get(Url("version")), [&](const Completion& second) { bodies.push_back(second.Body); });
        EXPECT_EQ(bodies.size(), 1u);
    });
    PollUntilIdle(client);
    EXPECT_EQ(bodies, (std::vector<std::string>{"true", "\"1.2.5\""}));
}

TEST_F(HttpClientTest, DestroyingTheClientAbandonsExchangesInFlight) {
    backend->Faults().Set("status", FaultOf("delay:300"));
    bool ran = false;
    {
        // The answer is held back 300 ms, so the exchange is still open when the client goes out
        // of scope after a single poll. The flag lives outside the block, so a handler run during
        // destruction would show.
        HttpClient shortLived;
        shortLived.Send(Request::Get(Url("status")), [&](const Completion&) { ran = true; });
        shortLived.Poll();
    }
    EXPECT_FALSE(ran);
}
