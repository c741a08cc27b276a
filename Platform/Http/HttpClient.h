#pragma once

#include "Platform/Http/HttpCompletion.h"
#include "Platform/Http/HttpRequest.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Http {

// The longest answer body taken by default, several times the largest the game meets (a state
// answer of a crowded player is under 1 MB). A longer one is a failure (TooLarge) and is never
// parsed: it would only hold up the main thread.
inline constexpr std::size_t DefaultMaxAnswerBytes = std::size_t{4} << 20;

struct HttpClientSettings {
    // The limit on the whole exchange, from sending to the last byte of the answer.
    std::chrono::milliseconds Timeout{3000};
    // Certificates to trust instead of the system's (tests trust a certificate they made).
    std::optional<std::string> CaFile;
    // The longest answer body taken; a longer one ends the exchange as TooLarge.
    std::size_t MaxAnswerBytes = DefaultMaxAnswerBytes;
};

// The transport on libcurl's multi interface, driven from the main thread: Send starts an
// exchange and returns at once; Poll, called once per frame, advances every exchange in flight
// and runs the handlers of those that finished. A handler never runs inside Send, only inside a
// later Poll, and completions may arrive in any order. TLS peer and host verification are always
// on; redirects are followed to https only.
//
// Each request reaches the server at most once. Connections are kept alive and reused, and
// libcurl would silently send a request again on a fresh connection when a reused one closes
// before any answer arrives; but the server may well have read it (a merge would count twice).
// Such an exchange ends as Dropped instead.
class HttpClient {
public:
    using CompletionHandler = std::function<void(const Completion&)>;
    using Deadline = std::chrono::steady_clock::time_point;

    enum class WaitOutcome {
        NothingInFlight, // returned at once: there is nothing to wait on
        Waited,          // the deadline passed, or news came that finished no exchange
        Finished,        // an exchange is finished; its handler runs at the next Poll
    };

    explicit HttpClient(HttpClientSettings settings = {});
    // Exchanges still in flight are abandoned; their handlers never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(Request request, CompletionHandler handler);

    // Advances the exchanges without blocking and runs the handlers of the finished ones. A
    // handler that throws is logged; the others still run.
    void Poll();

    // Spends idle time on the exchanges without running any handler: sends what waits to be sent,
    // reads what arrives, and blocks on their sockets until one of them finishes or the deadline
    // passes. The frame loop's idle time is spent here, so an answer is read when it arrives.
    WaitOutcome WaitUntil(Deadline deadline);

    // Blocks until some exchange has news or the wait ends, then polls. For headless loops and
    // tests that have nothing else to do between frames.
    void WaitAndPoll(std::chrono::milliseconds wait);

    std::size_t InFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Http
