/*
 * Runs a local HTTP or HTTPS server that answers status, account and game calls and can be told to
 * answer wrongly. Every request ends up in one handler, which parses the target, sets control
 * calls aside, records the rest, then either plays a fault or routes the call to the accounts or
 * the game endpoints. Handlers run on the server's threads while the owner uses the public
 * methods, so the request log and the stop flag each have a mutex. Stopping wakes delayed answers
 * first, then joins the listening thread, after which the server can be started again.
 */
#include "Tools/TestBackend/TestBackend.h"

#include "Tools/TestBackend/RequestTarget.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <thread>

namespace Tools::TestBackend {
namespace {

// Binding to this address keeps the server reachable from the same machine only. The failure text
// in Start spells the address out again, so change both together.
constexpr const char* Host = "127.0.0.1";
constexpr const char* Json = "application/json";

bool IsLoopbackAddress(const std::string& address) {
    // A search with rfind from position 0 is a prefix test. The last form is an IPv4 address as an
    // IPv6 socket reports it, for example ::ffff:127.0.0.1.
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, Json);
}

int StatusOf(AccountTable::Outcome outcome) {
    // Without a default label a compiler can point out an outcome that has no status yet; the 500
    // below covers values outside the enumeration.
    switch (outcome) {
    case AccountTable::Outcome::Done: return 200;
    case AccountTable::Outcome::UnknownPlayer:
    case AccountTable::Outcome::UnknownEmail: return 404;
    case AccountTable::Outcome::EmailTaken: return 409;
    case AccountTable::Outcome::WrongPassword: return 403;
    case AccountTable::Outcome::Invalid: return 400;
    }
    return 500;
}

std::string Field(const FormFields& fields, std::string_view name) {
    // A missing field and an empty one look the same here; code that must tell them apart calls
    // FieldValue itself, as HandleControl does for the endpoint.
    return FieldValue(fields, name).value_or("");
}

} // namespace

struct TestBackend::Impl {
    // Must stay declared before Accounts, whose initializer reads Options.Store: members are built
    // in declaration order.
    TestBackendOptions Options;
    std::unique_ptr<httplib::Server> Server;
    std::thread Thread;
    // Not reset by Stop, so Port and BaseUrl go on naming the last port; it is 0 before the first
    // successful start.
    int BoundPort = 0;
    FaultTable Faults;
    AccountTable Accounts;

    mutable std::mutex RecordMutex;
    std::deque<RecordedRequest> Recorded;

    explicit Impl(TestBackendOptions options)
        : Options(std::move(options)),
          Accounts(Options.Store ? Options.Store : std::make_shared<BackendStore>()) {}

    std::mutex StopMutex;
    std::condition_variable StopSignal;
    bool Stopping = false;

    void Log(const std::string& line) const {
        // Handlers call this without holding a lock, so the callback can be entered by several
        // threads at once.
        if (Options.Log) {
            Options.Log(line);
        }
    }

    // Waits out a delay fault unless the server stops first.
    void Sleep(std::chrono::milliseconds delay) {
        std::unique_lock lock(StopMutex);
        // The predicate is tested before waiting and after each wake-up: a server already stopping
        // returns at once, and a stop 200 ms into a 30 s delay ends it there.
        StopSignal.wait_for(lock, delay, [this] { return Stopping; });
    }

    void Record(const httplib::Request& request, const RequestTarget& target, const FormFields& form) {
        // Besides switching recording off, this protects the trimming loop below: with a limit of
        // 0 its condition would hold even for an empty deque, and pop_front would be undefined.
        if (Options.RecordedRequestLimit == 0) {
            return;
        }
        RecordedRequest recorded;
        recorded.Method = request.method;
        recorded.Target = request.target;
        recorded.Endpoint = target.Endpoint;
        recorded.Segments = target.Segments;
        if (request.has_header("Content-Type")) {
            recorded.ContentType = request.get_header_value("Content-Type");
        }
        for (const auto& [name, value] : request.headers) {
            // httplib adds the peer's address as a pseudo header of its own.
            if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT") {
                recorded.HeaderNames.push_back(name);
            }
        }
        recorded.Body = request.body;
        recorded.Form = form;
        std::lock_guard lock(RecordMutex);
        // Room is made before the push, so the limit is never exceeded: with a limit of 3 and 3
        // entries held, the oldest goes and the new one makes 3 again.
        while (Recorded.size() >= Options.RecordedRequestLimit) {
            Recorded.pop_front();
        }
        Recorded.push_back(std::move(recorded));
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        auto target = ParseRequestTarget(request.target);
        if (!target) {
            Answer(response, 400, "");
            Log(request.method + " (undecodable target) 400");
            return;
        }
        FormFields form;
        if (request.method == "POST" && !request.body.empty()) {
            // A body that is no valid form counts as one without fields; the raw text is still
            // kept by Record.
            form = ParseForm(request.body).value_or(FormFields{});
        }
        // Control calls leave before recording and the fault lookup, so they never show up in
        // Requests, and no fault can block the call that clears it.
        if (target->Segments.front() == "control") {
            HandleControl(request, *target, form, response);
            return;
        }
        Record(request, *target, form);

        const auto fault = target->Endpoint.empty() ? std::nullopt : Faults.Find(target->Endpoint);
        bool refused = false;
        // Any fault but a delay replaces the answer and Route never runs, so accounts and game
        // stay as they were. A delay only waits, and the action then takes effect as usual.
        if (fault && fault->Kind != FaultKind::Delay) {
            ApplyFault(*fault, response);
        } else {
            if (fault) {
                Sleep(fault->Delay);
            }
            refused = Route(request.method, *target, form, response);
        }
        Log(request.method + " " + (target->Endpoint.empty() ? "(unknown)" : target->Endpoint) + " " +
            std::to_string(response.status) + (refused ? " refused" : "") + (fault ? " fault " + FaultText(*fault) : ""));
    }

    static void ApplyFault(const Fault& fault, httplib::Response& response) {
        switch (fault.Kind) {
        case FaultKind::Status: Answer(response, fault.HttpStatus, ""); return;
        case FaultKind::MalformedBody: Answer(response, 200, "{\"Token\": "); return;
        case FaultKind::NullBody: Answer(response, 200, "null"); return;
        case FaultKind::EmptyBody: Answer(response, 200, ""); return;
        case FaultKind::StatusFalse: Answer(response, 200, "false"); return;
        case FaultKind::OtherVersion: Answer(response, 200, nlohmann::json(fault.Version).dump()); return;
        case FaultKind::Drop:
            // The head promises a body that never comes in full: the connection closes mid-body.
            response.status = 200;
            // 64 bytes are declared, 5 are written and returning false ends the transfer, so the
            // client is left 59 bytes short despite the status 200.
            response.set_content_provider(64, Json, [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("{\"Tok", 5);
                return false;
            });
            return;
        case FaultKind::Delay: return;
        }
    }

    // True when the game endpoints answered that they refused the action.
    bool Route(const std::string& method, const RequestTarget& target, const FormFields& form,
               httplib::Response& response) {
        const auto& endpoint = target.Endpoint;
        const bool get = method == "GET";
        if (endpoint == "status" && get) {
            Answer(response, 200, "true");
        } else if (endpoint == "version" && get) {
            Answer(response, 200, nlohmann::json(Options.Version).dump());
        } else if (endpoint == "user/login" && get) {
            const auto deviceId = FieldValue(target.Query, "deviceId");
            if (!deviceId || deviceId->empty()) {
                Answer(response, 400, "");
                return false;
            }
            const auto login = Accounts.LogIn(*deviceId);
            // The Email key is present even without an address, then holding null; the ordered
            // type keeps Token first.
            nlohmann::ordered_json body = {{"Token", login.Token}, {"Email", nullptr}};
            if (login.Email) {
                body["Email"] = *login.Email;
            }
            Answer(response, 200, body.dump());
        } else if (endpoint == "user/registerEmail" && !get) {
            const auto outcome = Accounts.Register(Field(form, "token"), Field(form, "email"), Field(form, "password"));
            Answer(response, StatusOf(outcome), "");
        } else if (endpoint == "user/recoverEmail" && !get) {
            Answer(response, StatusOf(Accounts.Recover(Field(form, "email"))), "");
        } else if (endpoint == "user/restoreByEmail" && !get) {
            std::string token;
            const auto outcome = Accounts.RestoreByEmail(Field(form, "deviceId"), Field(form, "email"),
                                                         Field(form, "password"), token);
            Answer(response, StatusOf(outcome), outcome == AccountTable::Outcome::Done ? nlohmann::json(token).dump() : "");
        } else if (endpoint == "user/delete" && !get) {
            Answer(response, StatusOf(Accounts.Delete(Field(form, "deviceId"))), "");
        } else if (target.Token && Options.Game) {
            // Reached only when no fixed endpoint matched. Segments 0 and 2 are read unchecked, so
            // a target with a token must have at least three segments. The last value tells the
            // game endpoints whether the account table knows the player.
            const auto reply = Options.Game->Answer({method, target.Segments[0], *target.Token, target.Segments[2], form,
                                                    Accounts.HasPlayer(*target.Token)});
            Answer(response, reply.Status, reply.Body);
            return reply.Refused;
        } else {
            Answer(response, 404, "");
        }
        return false;
    }

    void HandleControl(const httplib::Request& request, const RequestTarget& target, const FormFields& form,
                       httplib::Response& response) {
        // A wrong peer and a wrong method get the same 403, before any field is looked at.
        if (!IsLoopbackAddress(request.remote_addr) || request.method != "POST") {
            Answer(response, 403, "");
            return;
        }
        const auto endpoint = FieldValue(form, "endpoint");
        if (target.Endpoint == "control/fault") {
            const auto fault = ParseFault(Field(form, "fault"));
            if (!endpoint || endpoint->empty() || !fault) {
                Answer(response, 400, "");
                return;
            }
            Faults.Set(*endpoint, *fault);
            Log("fault " + *endpoint + " " + FaultText(*fault));
            Answer(response, 200, "");
        } else if (target.Endpoint == "control/clear") {
            // A missing endpoint field clears every fault; a field that is present, even if empty,
            // is passed on as a name.
            endpoint ? Faults.Clear(*endpoint) : Faults.ClearAll();
            Log("faults cleared");
            Answer(response, 200, "");
        } else {
            Answer(response, 404, "");
        }
    }
};

TestBackend::TestBackend(TestBackendOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

// Destroying a thread that is still joinable ends the program, and the handlers use the Impl, so
// the server has to be down before the members go.
TestBackend::~TestBackend() { Stop(); }

int TestBackend::Start() {
    // A running server is left as it is and its port returned, so calling twice is harmless.
    if (_impl->Server) {
        return _impl->BoundPort;
    }
    auto& options = _impl->Options;
    // HTTPS needs both files; with only one of them the server speaks plain HTTP. BaseUrl repeats
    // this test to choose the scheme, so keep the two in step.
    if (options.CertFile && options.KeyFile) {
        _impl->Server = std::make_unique<httplib::SSLServer>(options.CertFile->c_str(), options.KeyFile->c_str());
    } else {
        _impl->Server = std::make_unique<httplib::Server>();
    }
    auto& server = *_impl->Server;
    if (!server.is_valid()) {
        // A null Server is what marks the backend as stopped. Each failure path resets it, so a
        // later Start tries afresh instead of returning a port nobody listens on.
        _impl->Server.reset();
        throw std::runtime_error("the test backend cannot use its certificate or key");
    }
    auto handler = [impl = _impl.get()](const httplib::Request& request, httplib::Response& response) {
        impl->Handle(request, response);
    };
    // Every path goes to one handler, which splits the raw target itself.
    const std::string anything = R"([\s\S]*)";
    // The pattern uses [\s\S] because a dot does not match line breaks, which a decoded path may
    // contain.
    server.Get(anything, handler);
    server.Post(anything, handler);
    // A POST without Content-Length or chunks has no body (curl -X POST sends one so); httplib
    // would refuse it with 400 before any handler saw it, so such a request is handled here.
    server.set_pre_routing_handler([impl = _impl.get()](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "POST" || request.has_header("Content-Length") ||
            request.has_header("Transfer-Encoding")) {
            // Unhandled lets httplib read the body and call the normal handler; Handled below ends
            // the processing, so Handle runs once per request either way.
            return httplib::Server::HandlerResponse::Unhandled;
        }
        impl->Handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // A connection idle in keep-alive holds up Stop until this runs out.
    server.set_keep_alive_timeout(1);
    // An answer goes out at once: with Nagle's algorithm its last segment would wait for the
    // client's delayed acknowledgement, some 40 ms on every kept-alive exchange.
    server.set_tcp_nodelay(true);
    // An exception text might hold a credential: answer 500 without it.
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.body.clear();
    });
    {
        std::lock_guard lock(_impl->StopMutex);
        // Left true by an earlier Stop, it would make every delay fault after a restart return
        // immediately.
        _impl->Stopping = false;
    }
    // Port 0 lets the system pick a free port, and the call returns the one chosen. A fixed port
    // that is already taken becomes -1 and throws below.
    const int port = options.Port == 0 ? server.bind_to_any_port(Host)
                                       : (server.bind_to_port(Host, options.Port) ? options.Port : -1);
    if (port <= 0) {
        _impl->Server.reset();
        throw std::runtime_error("the test backend cannot listen on 127.0.0.1:" + std::to_string(options.Port));
    }
    _impl->BoundPort = port;
    // Binding happened on the calling thread, so its failure could be thrown to the caller; only
    // the accept loop moves to the new thread. The captured server lives until Stop has joined it.
    _impl->Thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the loop runs would be lost: wait until it does.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port;
}

void TestBackend::Stop() {
    if (!_impl->Server) {
        return;
    }
    {
        std::lock_guard lock(_impl->StopMutex);
        // Changed under the mutex so that a handler between testing the flag and starting to wait
        // cannot miss the signal. Waking the sleepers comes before the join, which would otherwise
        // last as long as the longest delay.
        _impl->Stopping = true;
    }
    _impl->StopSignal.notify_all();
    _impl->Server->stop();
    if (_impl->Thread.joinable()) {
        _impl->Thread.join();
    }
    // Only after the join, because the listening thread uses the object to its end.
    _impl->Server.reset();
}

int TestBackend::Port() const { return _impl->BoundPort; }

std::string TestBackend::BaseUrl() const {
    const bool secure = _impl->Options.CertFile && _impl->Options.KeyFile;
    return std::string(secure ? "https" : "http") + "://" + Host + ":" + std::to_string(_impl->BoundPort) + "/";
}

FaultTable& TestBackend::Faults() { return _impl->Faults; }

AccountTable& TestBackend::Accounts() { return _impl->Accounts; }

std::vector<RecordedRequest> TestBackend::Requests() const {
    std::lock_guard lock(_impl->RecordMutex);
    // Copied under the lock, oldest first, so requests arriving later do not change what the
    // caller holds.
    return {_impl->Recorded.begin(), _impl->Recorded.end()};
}

void TestBackend::ClearRequests() {
    std::lock_guard lock(_impl->RecordMutex);
    _impl->Recorded.clear();
}

} // namespace Tools::TestBackend
