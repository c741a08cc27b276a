#pragma once

#include <string>
#include <string_view>

namespace Platform::Http {

// Why an exchange failed; None when an answer with a status below 400 arrived in full.
enum class FailureKind {
    None,
    RefusedUrl,     // not an http(s) URL, or plain http to a host that is not loopback
    Resolve,        // the host name did not resolve
    Connect,        // no connection (refused, unreachable)
    Tls,            // handshake or certificate verification failed
    Timeout,        // the whole exchange did not finish within the limit
    HttpStatus,     // the answer's status is 400 or above
    Dropped,        // the connection closed or broke before the answer was complete
    TooLarge,       // the answer is longer than the client takes (HttpClientSettings)
    Other,
};

std::string_view FailureKindName(FailureKind kind);

// What one exchange ended with. Status is 0 when no answer arrived; Body holds what was received.
struct Completion {
    FailureKind Failure = FailureKind::Other;
    long Status = 0;
    std::string Body;

    bool Succeeded() const { return Failure == FailureKind::None; }
};

} // namespace Platform::Http
