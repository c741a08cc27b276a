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

struct HttpClientSettings {
    // The limit on the whole exchange, from sending to the last byte of the answer.
    std::chrono::milliseconds Timeout{3000};
    // Certificates to trust instead of the system's (tests trust a certificate they made).
    std::optional<std::string> CaFile;
};

// The transport on libcurl's multi interface, driven from the main thread: Send starts an
// exchange and returns at once; Poll, called once per frame, advances every exchange in flight
// and runs the handlers of those that finished. A handler never runs inside Send, only inside a
// later Poll, and completions may arrive in any order. TLS peer and host verification are always
// on; redirects are followed to https only.
class HttpClient {
public:
    using CompletionHandler = std::function<void(const Completion&)>;

    explicit HttpClient(HttpClientSettings settings = {});
    // Exchanges still in flight are abandoned; their handlers never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(Request request, CompletionHandler handler);

    // Advances the exchanges without blocking and runs the handlers of the finished ones. A
    // handler that throws is logged; the others still run.
    void Poll();

    // Blocks until some exchange has news or the wait ends, then polls. For headless loops and
    // tests that have nothing else to do between frames.
    void WaitAndPoll(std::chrono::milliseconds wait);

    std::size_t InFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Http
