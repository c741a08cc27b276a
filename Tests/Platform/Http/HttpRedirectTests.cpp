#include "Platform/Http/HttpClient.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <thread>

using namespace Platform::Http;
using namespace std::chrono_literals;

namespace {

// A bare server that answers every request with a redirect to the given place.
class RedirectingServer {
public:
    RedirectingServer() {
        _server.Get("/.*", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/target") {
                ++targetHits;
                response.set_content("reached", "text/plain");
            } else {
                response.set_redirect(Url("target"), 302);
            }
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The server signals nothing when its accept loop starts, and a stop before then is lost
        // (the join would hang), so this polls its flag.
        while (!_server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~RedirectingServer() {
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/" + path;
    }

    std::atomic<int> targetHits{0};

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

} // namespace

TEST(HttpRedirectTest, ARedirectToPlainHttpIsNotFollowed) {
    RedirectingServer server;
    HttpClient client(HttpClientSettings{2000ms, std::nullopt});
    std::optional<Completion> result;
    client.Send(Request::Get(server.Url("start")), [&](const Completion& completion) { result = completion; });
    const auto guard = std::chrono::steady_clock::now() + 10s;
    while (!result && std::chrono::steady_clock::now() < guard) {
        client.WaitAndPoll(20ms);
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Failure, FailureKind::RefusedUrl);
    EXPECT_EQ(server.targetHits, 0);
}
