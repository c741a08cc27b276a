#include "Platform/Http/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform::Http;
using namespace std::chrono_literals;

namespace {

// A bare HTTP/1.1 server on 127.0.0.1 and a free port that serves one connection at a time and
// asks the test what to do with each request it reads in full: answer with the given raw text
// and keep the connection, or close it without a word.
class RawServer {
public:
    // The request's line ("GET /status HTTP/1.1") and its place on its connection (0 first).
    using Policy = std::function<std::optional<std::string>(const std::string& line, int placeOnConnection)>;

    explicit RawServer(Policy policy) : _policy(std::move(policy)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(_listener, 8) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("the raw server cannot listen");
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }

    ~RawServer() {
        _stop = true;
        _thread.join();
        close(_listener);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/" + path;
    }

    std::vector<std::string> Received() const {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    bool WaitReadable(int fd) const {
        while (!_stop) {
            pollfd watched{fd, POLLIN, 0};
            if (poll(&watched, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(_listener)) {
            const int connection = accept(_listener, nullptr, nullptr);
            if (connection >= 0) {
                ServeConnection(connection);
                close(connection);
            }
        }
    }

    void ServeConnection(int connection) {
        std::string pending;
        for (int place = 0;; ++place) {
            const auto line = ReadRequest(connection, pending);
            if (!line) {
                return;
            }
            {
                std::lock_guard lock(_mutex);
                _received.push_back(*line);
            }
            const auto answer = _policy(*line, place);
            if (!answer) {
                return;
            }
            if (send(connection, answer->data(), answer->size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer->size())) {
                return;
            }
        }
    }

    // Reads one request, head and body, off the connection; its request line, or nothing when
    // the connection closed first.
    std::optional<std::string> ReadRequest(int connection, std::string& pending) const {
        auto fill = [&] {
            char chunk[4096];
            if (!WaitReadable(connection)) {
                return false;
            }
            const ssize_t got = recv(connection, chunk, sizeof(chunk), 0);
            if (got <= 0) {
                return false;
            }
            pending.append(chunk, static_cast<std::size_t>(got));
            return true;
        };
        std::size_t headEnd;
        while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
            if (!fill()) {
                return std::nullopt;
            }
        }
        std::string head = pending.substr(0, headEnd);
        for (char& c : head) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        std::size_t bodyLength = 0;
        if (const auto at = head.find("\r\ncontent-length:"); at != std::string::npos) {
            bodyLength = std::stoul(head.substr(at + 17));
        }
        while (pending.size() < headEnd + 4 + bodyLength) {
            if (!fill()) {
                return std::nullopt;
            }
        }
        const std::string line = pending.substr(0, pending.find("\r\n"));
        pending.erase(0, headEnd + 4 + bodyLength);
        return line;
    }

    Policy _policy;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<std::string> _received;
};

const std::string Answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 4\r\n\r\ntrue";

Completion Exchange(HttpClient& client, Request request) {
    std::optional<Completion> result;
    client.Send(std::move(request), [&](const Completion& completion) { result = completion; });
    const auto guard = std::chrono::steady_clock::now() + 20s;
    while (!result && std::chrono::steady_clock::now() < guard) {
        client.WaitAndPoll(20ms);
    }
    EXPECT_TRUE(result.has_value()) << "the exchange never completed";
    return result.value_or(Completion{});
}

} // namespace

// A kept-alive connection that the server closes after it read the next request: the request
// may have had its effect, so it is not sent again on a fresh connection; the exchange is
// Dropped, and the next call goes out normally.
TEST(HttpConnectionDropTest, ARequestReadByAServerThatThenClosesIsNeverSentAgain) {
    // Each connection answers its first request and closes after reading its second.
    RawServer server([](const std::string&, int place) -> std::optional<std::string> {
        return place == 0 ? std::optional<std::string>(Answer) : std::nullopt;
    });
    HttpClient client{HttpClientSettings{2000ms, std::nullopt}};
    ASSERT_EQ(Exchange(client, Request::Get(server.Url("status"))).Failure, FailureKind::None);

    // Each dropped call goes out on the connection kept alive from the call before it.
    const Request dropped[] = {Request::Post(server.Url("game/t/orvels"), {{"slot1", "1"}, {"slot2", "2"}}),
                               Request::Get(server.Url("game/t/getState"))};
    std::size_t expected = 1;
    for (const auto& request : dropped) {
        const auto completion = Exchange(client, request);
        expected += 1;
        EXPECT_EQ(completion.Failure, FailureKind::Dropped) << request.Url << ": " << FailureKindName(completion.Failure);
        EXPECT_EQ(server.Received().size(), expected) << request.Url;
        ASSERT_EQ(Exchange(client, Request::Get(server.Url("status"))).Failure, FailureKind::None);
        expected += 1;
    }
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[1], "POST /game/t/orvels HTTP/1.1");
    EXPECT_EQ(received[3], "GET /game/t/getState HTTP/1.1");
}

// An answer longer than the client takes is not read at all, whether its length is announced in
// the head or only seen as the chunks come.
TEST(HttpConnectionDropTest, AnAnswerLongerThanTheLimitIsTooLargeAndItsBodyIsDropped) {
    const std::string big(5000, 'x');
    std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 5; ++i) {
        chunked += "3e8\r\n" + big.substr(0, 1000) + "\r\n";
    }
    chunked += "0\r\n\r\n";
    const std::string announced = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + big;
    const std::string fits = "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + big.substr(0, 4096);
    RawServer server([&](const std::string& line, int) -> std::optional<std::string> {
        if (line.find("/chunked") != std::string::npos) {
            return chunked;
        }
        return line.find("/announced") != std::string::npos ? announced : fits;
    });
    HttpClient client{HttpClientSettings{2000ms, std::nullopt, 4096}};
    for (const char* path : {"announced", "chunked"}) {
        const auto completion = Exchange(client, Request::Get(server.Url(path)));
        EXPECT_EQ(completion.Failure, FailureKind::TooLarge) << path << ": " << FailureKindName(completion.Failure);
        EXPECT_TRUE(completion.Body.empty()) << path;
    }
    const auto completion = Exchange(client, Request::Get(server.Url("fits")));
    EXPECT_EQ(completion.Failure, FailureKind::None);
    EXPECT_EQ(completion.Body.size(), 4096u);
}
