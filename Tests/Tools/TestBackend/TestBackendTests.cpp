/*
 * Runs a backend inside the test process and talks to it over real HTTP on loopback. The fixture
 * starts a new backend for every test, and Call turns a relative URL into a full one, sends it and
 * pumps the client until an answer arrives. RawExchange goes around the client with a plain socket
 * for requests whose exact bytes matter. Faults and accounts are set either through the endpoints
 * or directly on the backend object. The backend's log callback and the tests share one list of
 * lines, guarded by a mutex.
 */
#include "Tools/TestBackend/TestBackend.h"

#include "Platform/Http/HttpClient.h"
#include "Platform/Http/PercentEncoding.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

using namespace Platform::Http;
using namespace std::chrono_literals;
using namespace Tools::TestBackend;

namespace {

class TestBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestBackendOptions options;
        options.Log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back(line);
        };
        backend = std::make_unique<TestBackend>(options);
        backend->Start();
    }

    // The URL must be relative and without a leading slash, because BaseUrl already ends in one.
    // When nothing arrives within 10 seconds the caller gets a default Completion, so a stuck
    // exchange does not hang the test.
    Completion Call(Request request) {
        request.Url = backend->BaseUrl() + request.Url;
        std::optional<Completion> result;
        client.Send(std::move(request), [&](const Completion& completion) { result = completion; });
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (!result && std::chrono::steady_clock::now() < guard) {
            client.WaitAndPoll(20ms);
        }
        return result.value_or(Completion{});
    }

    std::string LoginToken(const std::string& deviceId) {
        const auto body = Call(Request::Get("user/login?deviceId=" + EncodeQueryValue(deviceId))).Body;
        // 9 is the length of the searched text, so start lands on the token's first character.
        // With {"Token":"abc"} the match is at 1, start is 10, the closing quote is at 13, and
        // substr(10, 3) gives abc.
        const auto start = body.find("\"Token\":\"") + 9;
        return body.substr(start, body.find('"', start) - start);
    }

    // Sends the raw request text on a connection of its own; the answer as received.
    std::string RawExchange(const std::string& text) const {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(backend->Port()));
        std::string answer;
        timeval limit{5, 0};
        // The read loop below runs until the server closes the connection. The request should
        // therefore ask for Connection: close; with a connection left open, recv gives up only
        // after these 5 seconds without data.
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the whole test program. A failed connect or a short send leaves
        // the answer empty.
        if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            send(connection, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size())) {
            char chunk[1024];
            ssize_t got = 0;
            while ((got = recv(connection, chunk, sizeof(chunk), 0)) > 0) {
                answer.append(chunk, static_cast<std::size_t>(got));
            }
        }
        close(connection);
        return answer;
    }

    // Returns a copy made under the lock, so a test can walk the lines while the callback may
    // still be adding more.
    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex);
        return log;
    }

    // The mutex and the list are declared before the backend and so are destroyed after it. The
    // log callback captures this and uses both, so they have to outlive the backend.
    std::mutex logMutex;
    std::vector<std::string> log;
    std::unique_ptr<TestBackend> backend;
    HttpClient client{HttpClientSettings{2000ms, std::nullopt}};
};

} // namespace

TEST_F(TestBackendTest, AnswersStatusVersionAndLoginOnLoopback) {
    EXPECT_EQ(backend->BaseUrl(), "http://127.0.0.1:" + std::to_string(backend->Port()) + "/");
    EXPECT_EQ(Call(Request::Get("status")).Body, "true");
    EXPECT_EQ(Call(Request::Get("version")).Body, "\"1.2.5\"");

    // The id holds characters that have a meaning of their own in a URL. Sent unencoded, it would
    // be cut at the ampersand, and the two ids compared below, which differ only in their last
    // character, would look the same.
    const auto first = Call(Request::Get("user/login?deviceId=" + EncodeQueryValue("dev &=#1")));
    EXPECT_EQ(first.Status, 200);
    EXPECT_NE(first.Body.find("\"Email\":null"), std::string::npos);
    EXPECT_EQ(LoginToken("dev &=#1"), LoginToken("dev &=#1"));
    EXPECT_NE(LoginToken("dev &=#1"), LoginToken("dev &=#2"));
    EXPECT_EQ(Call(Request::Get("user/login")).Status, 400);
    EXPECT_EQ(Call(Request::Get("nothing/here")).Status, 404);
}

// The steps build on each other: the email registered for phone-1 is what recovery and restoring
// look up, and deleting by phone-1 at the end makes that email unknown again.
TEST_F(TestBackendTest, AccountsRegisterRecoverRestoreAndDelete) {
    const auto token = LoginToken("phone-1");
    auto registerEmail = [&](const std::string& tok, const std::string& email) {
        return Call(Request::Post("user/registerEmail",
                                  {{"token", tok}, {"email", email}, {"password", "pw 1"}, {"referralCode", ""}}))
            .Status;
    };
    EXPECT_EQ(registerEmail(token, "a@example.com"), 200);
    EXPECT_EQ(registerEmail("unknown-token", "b@example.com"), 404);
    EXPECT_EQ(registerEmail(LoginToken("phone-3"), "a@example.com"), 409);
    EXPECT_NE(Call(Request::Get("user/login?deviceId=phone-1")).Body.find("\"Email\":\"a@example.com\""),
              std::string::npos);

    EXPECT_EQ(Call(Request::Post("user/recoverEmail", {{"email", "a@example.com"}})).Status, 200);
    EXPECT_EQ(Call(Request::Post("user/recoverEmail", {{"email", "nobody@example.com"}})).Status, 404);

    auto restore = [&](const std::string& password) {
        return Call(Request::Post("user/restoreByEmail",
                                  {{"deviceId", "phone-2"}, {"email", "a@example.com"}, {"password", password}}));
    };
    EXPECT_EQ(restore("wrong").Status, 403);
    const auto restored = restore("pw 1");
    EXPECT_EQ(restored.Status, 200);
    EXPECT_EQ(restored.Body, "\"" + token + "\"");
    // Restoring ties phone-2 to the existing account, so its next login yields phone-1's token
    // rather than a new one.
    EXPECT_EQ(LoginToken("phone-2"), token);

    EXPECT_EQ(Call(Request::Post("user/delete", {{"deviceId", "phone-1"}})).Status, 200);
    EXPECT_NE(LoginToken("phone-1"), token);
    EXPECT_EQ(Call(Request::Post("user/recoverEmail", {{"email", "a@example.com"}})).Status, 404);
}

TEST_F(TestBackendTest, ControlEndpointSetsAndClearsFaultsPerEndpoint) {
    EXPECT_EQ(Call(Request::Post("control/fault", {{"endpoint", "version"}, {"fault", "status:500"}})).Status, 200);
    EXPECT_EQ(Call(Request::Get("version")).Status, 500);
    EXPECT_EQ(Call(Request::Get("status")).Status, 200);
    EXPECT_EQ(Call(Request::Post("control/fault", {{"endpoint", "version"}, {"fault", "bogus"}})).Status, 400);
    EXPECT_EQ(Call(Request::Post("control/clear", {{"endpoint", "version"}})).Status, 200);
    EXPECT_EQ(Call(Request::Get("version")).Status, 200);
    EXPECT_EQ(Call(Request::Get("control/fault")).Status, 403);
}

// "curl -X POST .../control/clear" sends neither a body nor a Content-Length; the field is
// optional, so that clears every fault.
TEST_F(TestBackendTest, AControlClearWithoutAnyBodyClearsEveryFault) {
    backend->Faults().Set("version", *ParseFault("status:500"));
    backend->Faults().Set("status", *ParseFault("false"));
    EXPECT_EQ(RawExchange("POST /control/clear HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
                  .substr(0, 12),
              "HTTP/1.1 200");
    EXPECT_EQ(Call(Request::Get("version")).Status, 200);
    EXPECT_EQ(Call(Request::Get("status")).Body, "true");
}

TEST_F(TestBackendTest, GameEndpointsWithoutRulesAnswerNotFoundAndFaultsStillApply) {
    EXPECT_EQ(Call(Request::Get("game/tok/getState")).Status, 404);
    // The fault is keyed by the path without its token segment, so it applies whichever token the
    // request carries. It also takes effect here although the same request was a 404 just before.
    backend->Faults().Set("game/getState", *ParseFault("null"));
    const auto faulted = Call(Request::Get("game/tok/getState"));
    EXPECT_EQ(faulted.Status, 200);
    EXPECT_EQ(faulted.Body, "null");
}

TEST_F(TestBackendTest, LogNamesEndpointsButNeverTokensDevicesOrPasswords) {
    // Adding the device directly gives it a token with a known text, which the search through the
    // log lines can then look for.
    backend->Accounts().AddDevice("device-secret-1", "token-secret-1");
    Call(Request::Get("user/login?deviceId=device-secret-1"));
    Call(Request::Post("user/registerEmail", {{"token", "token-secret-1"},
                                              {"email", "mail@example.com"},
                                              {"password", "password-secret-1"},
                                              {"referralCode", ""}}));
    Call(Request::Get("game/token-secret-1/getState"));
    Call(Request::Post("user/restoreByEmail",
                       {{"deviceId", "device-secret-1"}, {"email", "mail@example.com"}, {"password", "password-secret-1"}}));
    const auto lines = Log();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "GET user/login 200");
    EXPECT_EQ(lines[2], "GET game/getState 404");
    for (const auto& line : lines) {
        for (const char* secret : {"token-secret", "device-secret", "password-secret"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(TestBackendTest, StopEndsADelayInProgressAndStartTwiceKeepsThePort) {
    const int port = backend->Port();
    EXPECT_EQ(backend->Start(), port);
    backend->Faults().Set("status", *ParseFault("delay:20000"));
    bool done = false;
    client.Send(Request::Get(backend->BaseUrl() + "status"), [&](const Completion&) { done = true; });
    client.Poll();
    const auto started = std::chrono::steady_clock::now();
    backend->Stop();
    // Well below the 20-second delay, with room for a slow sanitizer build and the server's
    // own 5-second socket timeouts: the point is that Stop does not wait the delay out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
    backend->Stop();
}

TEST_F(TestBackendTest, KeepsOnlyTheLatestRequestsUpToItsLimitAndNoneAtZero) {
    for (std::size_t limit : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(limit);
        TestBackendOptions options;
        options.RecordedRequestLimit = limit;
        // Replaces the backend that SetUp started. Call asks the current backend for its base URL
        // each time, so the requests below reach the new one.
        backend = std::make_unique<TestBackend>(options);
        backend->Start();
        for (int i = 0; i < 5; ++i) {
            Call(Request::Get("version?n=" + std::to_string(i)));
        }
        const auto requests = backend->Requests();
        ASSERT_EQ(requests.size(), limit);
        for (std::size_t i = 0; i < limit; ++i) {
            // The kept requests come oldest first. With a limit of 3, five requests n=0 to n=4
            // leave n=2, 3 and 4, and index 0 gives 5 - 3 + 0 = 2. With a limit of 0 the loop body
            // does not run and the size check alone decides.
            EXPECT_EQ(requests[i].Target, "/version?n=" + std::to_string(5 - limit + i));
        }
    }
}
