#include "Platform/Http/HttpClient.h"
#include "Tools/TestBackend/TestBackend.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <unistd.h>

using namespace Platform::Http;
using namespace std::chrono_literals;
namespace Backend = Tools::TestBackend;

namespace {

// A self-signed certificate for 127.0.0.1, made fresh in a temporary folder.
class TestCertificate {
public:
    TestCertificate() {
        _dir = std::filesystem::temp_directory_path() / ("orvel-https-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
                                    " -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
                                    " -keyout '" + Key() + "' -out '" + Cert() + "' >/dev/null 2>&1";
        _made = std::system(command.c_str()) == 0;
    }
    ~TestCertificate() {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    bool Made() const { return _made; }
    std::string Cert() const { return (_dir / "cert.pem").string(); }
    std::string Key() const { return (_dir / "key.pem").string(); }

private:
    std::filesystem::path _dir;
    bool _made = false;
};

Completion Exchange(HttpClient& client, Request request) {
    std::optional<Completion> result;
    client.Send(std::move(request), [&](const Completion& completion) { result = completion; });
    const auto guard = std::chrono::steady_clock::now() + 20s;
    while (!result && std::chrono::steady_clock::now() < guard) {
        client.WaitAndPoll(20ms);
    }
    return result.value_or(Completion{});
}

} // namespace

TEST(HttpsExchangeTest, AnUntrustedCertificateFailsAndTheSameOneTrustedThroughACaFileSucceeds) {
    TestCertificate certificate;
    ASSERT_TRUE(certificate.Made()) << "openssl could not make a certificate";
    Backend::TestBackendOptions options;
    options.CertFile = certificate.Cert();
    options.KeyFile = certificate.Key();
    Backend::TestBackend backend(options);
    backend.Start();
    ASSERT_EQ(backend.BaseUrl().rfind("https://", 0), 0u);

    HttpClient untrusting;
    EXPECT_EQ(Exchange(untrusting, Request::Get(backend.BaseUrl() + "status")).Failure, FailureKind::Tls);

    HttpClient trusting(HttpClientSettings{3000ms, certificate.Cert()});
    const auto completion = Exchange(trusting, Request::Get(backend.BaseUrl() + "status"));
    EXPECT_EQ(completion.Failure, FailureKind::None);
    EXPECT_EQ(completion.Body, "true");
}

// Each redirect sends the request anew, to its new place: that is not a resend of the same
// request, which the client refuses. A POST answered 307 goes on with its form, once per place.
TEST(HttpsExchangeTest, RedirectsToHttpsAreFollowedEachPlaceReachedOnce) {
    TestCertificate certificate;
    ASSERT_TRUE(certificate.Made()) << "openssl could not make a certificate";
    httplib::SSLServer server(certificate.Cert().c_str(), certificate.Key().c_str());
    std::atomic<int> starts{0};
    std::atomic<int> middles{0};
    std::atomic<int> targets{0};
    int port = 0;
    const auto handler = [&](const httplib::Request& request, httplib::Response& response) {
        const std::string base = "https://127.0.0.1:" + std::to_string(port) + "/";
        if (request.path == "/start") {
            ++starts;
            response.set_redirect(base + "middle", 307);
        } else if (request.path == "/middle") {
            ++middles;
            response.set_redirect(base + "target", 307);
        } else {
            ++targets;
            response.set_content(request.method + " " + request.body, "text/plain");
        }
    };
    server.Get("/.*", handler);
    server.Post("/.*", handler);
    port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // The server signals nothing when its accept loop starts, and a stop before then is lost (the
    // join would hang), so this polls its flag.
    while (!server.is_running()) {
        std::this_thread::sleep_for(1ms);
    }

    const std::string start = "https://127.0.0.1:" + std::to_string(port) + "/start";
    Completion got;
    Completion posted;
    {
        HttpClient client(HttpClientSettings{3000ms, certificate.Cert()});
        got = Exchange(client, Request::Get(start));
        posted = Exchange(client, Request::Post(start, {{"slot", "3"}}));
    } // its kept-alive connections close, which the server's stop waits for
    server.stop();
    serving.join();

    EXPECT_EQ(got.Failure, FailureKind::None) << FailureKindName(got.Failure);
    EXPECT_EQ(got.Body, "GET ");
    EXPECT_EQ(posted.Failure, FailureKind::None) << FailureKindName(posted.Failure);
    EXPECT_EQ(posted.Body, "POST slot=3");
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(middles, 2);
    EXPECT_EQ(targets, 2);
}
