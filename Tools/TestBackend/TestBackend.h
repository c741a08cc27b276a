#pragma once

#include "Tools/TestBackend/AccountTable.h"
#include "Tools/TestBackend/FaultTable.h"
#include "Tools/TestBackend/FormCodec.h"
#include "Tools/TestBackend/GameEndpoints.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tools::TestBackend {

struct TestBackendOptions {
    int Port = 0; // 0: a free port, chosen when the server starts
    std::string Version = "1.2.5";
    // Both set: the server speaks HTTPS with this certificate and key (PEM files).
    std::optional<std::string> CertFile;
    std::optional<std::string> KeyFile;
    // One line per answered request: method, endpoint name, status. Never a token, a device
    // identifier, a password or a body. Empty: silent.
    std::function<void(const std::string&)> Log;
    // The game and purchase endpoints; without it they answer 404.
    std::shared_ptr<IGameEndpoints> Game;
    // Where the accounts are kept; none: a database of the server's own, in memory.
    std::shared_ptr<BackendStore> Store;
    // How many of the latest requests Requests() keeps, older ones dropped; 0 keeps none.
    std::size_t RecordedRequestLimit = 10000;
};

// What the server received, for tests that check what the client sent.
struct RecordedRequest {
    std::string Method;
    std::string Target;               // as sent, still encoded
    std::string Endpoint;             // the fault-table name, empty for an unknown path
    std::vector<std::string> Segments; // the path's segments, each decoded on its own
    std::optional<std::string> ContentType;
    std::vector<std::string> HeaderNames;
    std::string Body;
    FormFields Form;
};

// A backend on 127.0.0.1 that answers the game's REST interface, with faults injected per endpoint
// (through Faults(), or the loopback-only control endpoints "control/fault" with the form fields
// endpoint and fault, and "control/clear" with an optional endpoint). It serves from its own
// threads between Start and Stop.
class TestBackend final {
public:
    explicit TestBackend(TestBackendOptions options = {});
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    // Binds and starts serving; returns the port. Throws std::runtime_error when it cannot bind.
    int Start();
    // Ends delays in progress, stops serving and waits for the server's threads. Idempotent.
    void Stop();

    int Port() const;
    // "http://127.0.0.1:<port>/", or https with a certificate.
    std::string BaseUrl() const;

    FaultTable& Faults();
    AccountTable& Accounts();
    // The latest requests received (at most RecordedRequestLimit), oldest first.
    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Tools::TestBackend
