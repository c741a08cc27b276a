#include <benchmark/benchmark.h>

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Http/HttpClient.h"
#include "Platform/Log/Log.h"
#include "Tools/TestBackend/TestBackend.h"

// What it costs that a request never reaches the backend twice, on loopback, over plain http and
// over https: one exchange of a short answer
// - by our client (connections kept alive; a resend on a fresh connection is refused before it
//   goes out),
// - by libcurl as it was before, keeping connections alive and free to resend,
// - by libcurl on a fresh connection each time (CURLOPT_FRESH_CONNECT and CURLOPT_FORBID_REUSE),
//   the other way to keep a request from being sent twice.
namespace {

// A self-signed certificate for 127.0.0.1 in a temporary folder, made once.
struct Certificate {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvel-bench-https-" + std::to_string(::getpid()));
    bool made = false;
    Certificate() {
        std::filesystem::create_directories(dir);
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
                                    " -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
                                    " -keyout '" + Key() + "' -out '" + Cert() + "' >/dev/null 2>&1";
        made = std::system(command.c_str()) == 0;
    }
    ~Certificate() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string Cert() const { return (dir / "cert.pem").string(); }
    std::string Key() const { return (dir / "key.pem").string(); }
};

const Certificate& TheCertificate() {
    static const Certificate certificate;
    return certificate;
}

Tools::TestBackend::TestBackend& Backend(bool secure) {
    auto start = [](bool withTls) {
        Platform::Log::SetConsoleEnabled(false);
        Tools::TestBackend::TestBackendOptions options;
        if (withTls) {
            options.CertFile = TheCertificate().Cert();
            options.KeyFile = TheCertificate().Key();
        }
        auto backend = std::make_unique<Tools::TestBackend::TestBackend>(options);
        backend->Start();
        return backend;
    };
    static auto plain = start(false);
    if (!secure) {
        return *plain;
    }
    static auto tls = start(true);
    return *tls;
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

enum class Reuse { KeptAlive, FreshEach };

void ByLibcurl(benchmark::State& state, Reuse reuse) {
    const bool secure = state.range(0) != 0;
    if (secure && !TheCertificate().made) {
        state.SkipWithError("openssl could not make a certificate");
        return;
    }
    const std::string url = Backend(secure).BaseUrl() + "status";
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_CAINFO, TheCertificate().Cert().c_str());
    if (reuse == Reuse::FreshEach) {
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    for (auto _ : state) {
        if (curl_easy_perform(easy) != CURLE_OK) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
    curl_easy_cleanup(easy);
}

void BM_ExchangeKeptAliveFreeToResend(benchmark::State& state) { ByLibcurl(state, Reuse::KeptAlive); }
void BM_ExchangeOnAFreshConnectionEach(benchmark::State& state) { ByLibcurl(state, Reuse::FreshEach); }

void BM_ExchangeByOurClient(benchmark::State& state) {
    const bool secure = state.range(0) != 0;
    if (secure && !TheCertificate().made) {
        state.SkipWithError("openssl could not make a certificate");
        return;
    }
    const std::string url = Backend(secure).BaseUrl() + "status";
    Platform::Http::HttpClient client({std::chrono::milliseconds(3000), TheCertificate().Cert()});
    for (auto _ : state) {
        std::optional<Platform::Http::Completion> done;
        client.Send(Platform::Http::Request::Get(url), [&](const Platform::Http::Completion& c) { done = c; });
        while (!done) {
            client.WaitAndPoll(std::chrono::milliseconds(50));
        }
        if (!done->Succeeded()) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
}

// Argument 0: http, 1: https.
BENCHMARK(BM_ExchangeByOurClient)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExchangeKeptAliveFreeToResend)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExchangeOnAFreshConnectionEach)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
