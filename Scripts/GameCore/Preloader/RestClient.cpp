/*
 * Turns each backend call into one HTTP request and one completion handler that settles the
 * caller's task. The untyped Post here and the header's templated calls both go through
 * SendRequest, which adds the base URL, copies the form fields and logs a failure before the
 * handler runs. The HTTP client is driven by a poller on the main thread, registered on
 * construction, renewed before each request and removed on destruction.
 */
#include "Scripts/GameCore/Preloader/RestClient.h"

#include "Platform/Http/UrlMask.h"
#include "Platform/Http/UrlPolicy.h"
#include "Platform/Log/Log.h"

#include <stdexcept>

#include <fmt/format.h>

namespace GameCore::Preloader {
namespace {

namespace Http = Platform::Http;
namespace Log = Platform::Log;

// Searching backwards from position 0 can match only at the very start, so "user/x" passes and
// "game/user/" does not.
bool IsUserPath(const std::string& path) { return path.rfind("user/", 0) == 0; }

// Runs in the constructor's initializer list, so a rejected URL throws before the HTTP client is
// built or a poller is registered.
std::string CheckedBaseUrl(std::string url) {
    if (const auto problem = Http::FindBaseUrlProblem(url)) {
        throw std::invalid_argument(*problem + ": " + url);
    }
    return url;
}

} // namespace

RestClient::RestClient(RestClientSettings settings)
    : _baseUrl(CheckedBaseUrl(std::move(settings.BaseUrl))), _http(std::move(settings.Http)) {
    RegisterPoller();
}

// Both poller callbacks capture this, so they have to be gone before the members they use are
// destroyed.
RestClient::~RestClient() { Platform::Tasks::MainThread::Instance().RemovePoller(_poller); }

void RestClient::RegisterPoller() {
    auto& mainThread = Platform::Tasks::MainThread::Instance();
    // Dropping the previous registration first means a repeated call replaces the poller instead
    // of adding a second one that would also poll the client. On the first call the id is still
    // its initial 0.
    mainThread.RemovePoller(_poller);
    _poller = mainThread.AddPoller([this] { _http.Poll(); },
                                   [this](Platform::Tasks::IdleDeadline deadline) {
                                       switch (_http.WaitUntil(deadline)) {
                                       case Http::HttpClient::WaitOutcome::NothingInFlight:
                                           return Platform::Tasks::IdleWait::Nothing;
                                       case Http::HttpClient::WaitOutcome::Waited:
                                           return Platform::Tasks::IdleWait::Waited;
                                       case Http::HttpClient::WaitOutcome::Finished:
                                           return Platform::Tasks::IdleWait::Ready;
                                       }
                                       // Reached only if the outcome holds a value outside the
                                       // three cases; it then counts as nothing to wait for.
                                       return Platform::Tasks::IdleWait::Nothing;
                                   });
}

Platform::Tasks::Task<RestResponse<>> RestClient::Post(const std::string& path,
                                                        const std::optional<RestFormData>& data) {
    Platform::Tasks::TaskCompletionSource<RestResponse<>> source;
    // The handler owns a copy of the completion source, because the local one is destroyed when
    // this function returns the task.
    SendRequest(Http::Method::Post, path, data, [source](const Http::Completion& completion) mutable {
        source.TrySetResult(RestResponse<>(completion.Succeeded() ? RestResultType::Success
                                                                  : RestResultType::Disconnected));
    });
    return source.GetTask();
}

void RestClient::SendRequest(Http::Method method, const std::string& path, const std::optional<RestFormData>& data,
                             CompletionHandler onDone) {
    RegisterPoller();
    const std::string verb = method == Http::Method::Get ? "GET" : "POST";
    // Only this masked form is captured for the failure line below; the unmasked path goes into
    // the request alone.
    const std::string loggedUrl = _baseUrl + Http::MaskCredentials(path);
    Log::Debug(verb + " " + loggedUrl);

    Http::Request request{method, _baseUrl + path, {}};
    if (data) {
        for (const auto& [name, value] : *data) {
            request.Fields.push_back({name, value.Text()});
        }
    }
    // The handler may run after this call has returned, so it holds its strings and onDone by
    // value.
    _http.Send(std::move(request), [verb, loggedUrl, onDone = std::move(onDone)](const Http::Completion& completion) {
        if (!completion.Succeeded()) {
            std::string line = verb + " " + loggedUrl + " failed: " + std::string(Http::FailureKindName(completion.Failure));
            // A failure without a positive status leaves this part out; a 404 ends the line with "
            // (status 404)".
            if (completion.Status > 0) {
                line += " (status " + std::to_string(completion.Status) + ")";
            }
            Log::Debug(line);
        }
        onDone(completion);
    });
}

void RestClient::LogAnswer(const std::string& path, const std::string& body,
                           std::chrono::steady_clock::duration readTime, bool showBody) {
    if (Log::CurrentLevel() > Log::Level::Debug) {
        return;  // spares copying a long body only to drop it
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(readTime).count();
    std::string line = fmt::format("{} answered {} bytes, read in {:.1f} ms", Http::MaskCredentials(path),
                                   body.size(), milliseconds);
    // The body is appended only if the caller allows it and the path is not a user one: a two-byte
    // body "{}" read in 1500 microseconds gives "... answered 2 bytes, read in 1.5 ms: {}".
    if (showBody && !IsUserPath(path)) {
        line += ": " + body;
    }
    Log::Debug(line);
}

void RestClient::LogUnreadable(const std::string& path, const std::string& error) {
    Log::Debug(Http::MaskCredentials(path) + " answer does not parse: " + error);
}

} // namespace GameCore::Preloader
