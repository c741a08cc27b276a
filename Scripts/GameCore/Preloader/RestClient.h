#pragma once

#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Tasks/MainThread.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/RestFormData.h"
#include "Scripts/GameCore/Preloader/RestResponse.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace GameCore::Preloader {

struct RestClientSettings {
    // Absolute, ending in "/"; https, or plain http to a loopback host only.
    std::string BaseUrl;
    Platform::Http::HttpClientSettings Http;
};

// The one transport to the backend for the whole run. Each call sends a GET or a form POST to
// BaseUrl() + path and ends, in a later continuations phase of the main thread, with a
// RestResponse: every failure of the exchange (no connection, TLS, the time limit, status 400 or
// above, a body not received in full) and a body that does not parse as T are Disconnected.
// Nothing is thrown to the caller once the call is made, nothing is retried.
//
// The path is relative (no leading "/", may carry a query) and is used as given: encoding outside
// data into it is the catalogue's duty. The debug log gets one line per call with the token
// segment and the device identifier masked, and one per answer with its size and reading time and
// its body, but for "user/" calls, which carry the session token, and the configuration, whose
// thousands of lines would bury the rest of the log.
class RestClient final {
public:
    // Throws std::invalid_argument when the base URL is not one the transport accepts. Its
    // transport is polled among the main thread's pollers while it lives, and spends the main
    // thread's idle time between frames waiting for its answers.
    explicit RestClient(RestClientSettings settings);
    ~RestClient();
    RestClient(const RestClient&) = delete;
    RestClient& operator=(const RestClient&) = delete;

    // The run's backend base URL (the balance popup opens BaseUrl() + "auth.html").
    const std::string& BaseUrl() const { return _baseUrl; }

    template <typename T>
    Platform::Tasks::Task<RestResponse<T>> Get(const std::string& path) {
        return Call<T>(Platform::Http::Method::Get, path, std::nullopt);
    }

    template <typename T>
    Platform::Tasks::Task<RestResponse<T>> Post(const std::string& path, const std::optional<RestFormData>& data) {
        return Call<T>(Platform::Http::Method::Post, path, data);
    }

    // The answer body is not read: any 2xx answer is Success.
    Platform::Tasks::Task<RestResponse<>> Post(const std::string& path, const std::optional<RestFormData>& data);

private:
    using CompletionHandler = std::function<void(const Platform::Http::Completion&)>;

    template <typename T>
    Platform::Tasks::Task<RestResponse<T>> Call(Platform::Http::Method method, const std::string& path,
                                                const std::optional<RestFormData>& data) {
        Platform::Tasks::TaskCompletionSource<RestResponse<T>> source;
        SendRequest(method, path, data, [source, path](const Platform::Http::Completion& completion) mutable {
            source.TrySetResult(ReadAnswer<T>(path, completion));
        });
        return source.GetTask();
    }

    template <typename T>
    static RestResponse<T> ReadAnswer(const std::string& path, const Platform::Http::Completion& completion) {
        try {
            if (!completion.Succeeded()) {
                return RestResponse<T>(RestResultType::Disconnected);
            }
            const auto started = std::chrono::steady_clock::now();
            auto parsed = Orvel::Core::Network::Json::Parse<T>(completion.Body);
            LogAnswer(path, completion.Body, std::chrono::steady_clock::now() - started,
                      !std::is_same_v<T, NetworkHelpers::ConfigSummary>);
            if (!parsed.Ok()) {
                LogUnreadable(path, parsed.Error());
                return RestResponse<T>(RestResultType::Disconnected);
            }
            return RestResponse<T>(RestResultType::Success, std::move(parsed.Value()));
        } catch (...) {
            return RestResponse<T>(RestResultType::Disconnected);
        }
    }

    void SendRequest(Platform::Http::Method method, const std::string& path, const std::optional<RestFormData>& data,
                     CompletionHandler onDone);
    void RegisterPoller();
    static void LogAnswer(const std::string& path, const std::string& body,
                          std::chrono::steady_clock::duration readTime, bool showBody);
    static void LogUnreadable(const std::string& path, const std::string& error);

    std::string _baseUrl;
    Platform::Http::HttpClient _http;
    Platform::Tasks::PollerId _poller = 0;
};

} // namespace GameCore::Preloader
