#include "Platform/Http/HttpClient.h"
#include "Tools/TestBackend/TestBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

Completion Exchange(HttpClient& client, const std::string& url) {
    std::optional<Completion> result;
    client.Send(Request::Get(url), [&](const Completion& completion) { result = completion; });
    const auto guard = std::chrono::steady_clock::now() + 20s;
    while (!result && std::chrono::steady_clock::now() < guard) {
        client.WaitAndPoll(20ms);
    }
    return result.value_or(Completion{});
}

} // namespace

TEST(HttpsExchangeTests, AnUntrustedCertificateFailsAndTheSameOneTrustedThroughACaFileSucceeds) {
    TestCertificate certificate;
    ASSERT_TRUE(certificate.Made()) << "openssl could not make a certificate";
    Backend::TestBackendOptions options;
    options.CertFile = certificate.Cert();
    options.KeyFile = certificate.Key();
    Backend::TestBackend backend(options);
    backend.Start();
    ASSERT_EQ(backend.BaseUrl().rfind("https://", 0), 0u);

    HttpClient untrusting;
    EXPECT_EQ(Exchange(untrusting, backend.BaseUrl() + "status").Failure, FailureKind::Tls);

    HttpClient trusting(HttpClientSettings{3000ms, certificate.Cert()});
    const auto completion = Exchange(trusting, backend.BaseUrl() + "status");
    EXPECT_EQ(completion.Failure, FailureKind::None);
    EXPECT_EQ(completion.Body, "true");
}
