#include "Platform/Http/HttpClient.h"

#include "Platform/Http/CurlResult.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Http/UrlPolicy.h"
#include "Platform/Log/Log.h"

#include <curl/curl.h>

#include <exception>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform::Http {
namespace {

constexpr long MaxRedirects = 5;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Our exchanges carry no header but the form's content type: curl's own defaults are removed.
curl_slist* HeadersFor(const Request& request) {
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept:");
    headers = curl_slist_append(headers, "Expect:");
    if (request.Verb == Method::Post) {
        headers = curl_slist_append(headers, request.Fields.empty()
                                                 ? "Content-Type:"
                                                 : "Content-Type: application/x-www-form-urlencoded");
    }
    return headers;
}

using Finished = std::pair<HttpClient::CompletionHandler, Completion>;

void RunHandlers(std::vector<Finished>& finished) {
    for (auto& [handler, completion] : finished) {
        try {
            if (handler) {
                handler(completion);
            }
        } catch (const std::exception& error) {
            Log::Error(std::string("HTTP completion handler failed: ") + error.what());
        } catch (...) {
            Log::Error("HTTP completion handler failed with an unknown exception");
        }
    }
}

} // namespace

struct HttpClient::Impl {
    struct Exchange {
        CURL* Easy = nullptr;
        curl_slist* Headers = nullptr;
        std::string RequestBody;
        std::string ResponseBody;
        CompletionHandler Handler;

        ~Exchange() {
            if (Easy) {
                curl_easy_cleanup(Easy);
            }
            curl_slist_free_all(Headers);
        }
    };

    HttpClientSettings Settings;
    CURLM* Multi = nullptr;
    std::map<CURL*, std::unique_ptr<Exchange>> Active;
    // Exchanges refused before they started; they complete at the next poll like any other.
    std::vector<Finished> Refused;

    bool Configure(Exchange& exchange, const Request& request) const {
        CURL* easy = exchange.Easy;
        const auto timeout = static_cast<long>(Settings.Timeout.count());
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        // No proxy from the environment: the exchange goes straight to the backend.
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROXY, "") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange.ResponseBody) == CURLE_OK;
        if (Settings.CaFile) {
            ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, Settings.CaFile->c_str()) == CURLE_OK;
        }
        if (request.Verb == Method::Post) {
            exchange.RequestBody = EncodeForm(request.Fields);
            ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                                        static_cast<long>(exchange.RequestBody.size())) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, exchange.RequestBody.c_str()) == CURLE_OK;
        }
        exchange.Headers = HeadersFor(request);
        ok = ok && exchange.Headers != nullptr;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.Headers) == CURLE_OK;
        return ok;
    }

    std::vector<Finished> CollectFinished() {
        std::vector<Finished> finished = std::exchange(Refused, {});
        int running = 0;
        curl_multi_perform(Multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            auto found = Active.find(message->easy_handle);
            if (found == Active.end()) {
                continue;
            }
            std::unique_ptr<Exchange> exchange = std::move(found->second);
            Active.erase(found);
            curl_multi_remove_handle(Multi, exchange->Easy);

            Completion completion;
            curl_easy_getinfo(exchange->Easy, CURLINFO_RESPONSE_CODE, &completion.Status);
            completion.Failure = ClassifyTransfer(message->data.result, completion.Status);
            completion.Body = std::move(exchange->ResponseBody);
            finished.emplace_back(std::move(exchange->Handler), std::move(completion));
        }
        return finished;
    }
};

HttpClient::HttpClient(HttpClientSettings settings) : _impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    _impl->Settings = std::move(settings);
    _impl->Multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& [easy, exchange] : _impl->Active) {
        curl_multi_remove_handle(_impl->Multi, easy);
    }
    _impl->Active.clear();
    curl_multi_cleanup(_impl->Multi);
}

void HttpClient::Send(Request request, CompletionHandler handler) {
    auto refuse = [&](FailureKind kind) {
        Completion completion;
        completion.Failure = kind;
        _impl->Refused.emplace_back(std::move(handler), std::move(completion));
    };
    if (!IsAllowedUrl(request.Url)) {
        refuse(FailureKind::RefusedUrl);
        return;
    }
    auto exchange = std::make_unique<Impl::Exchange>();
    exchange->Easy = curl_easy_init();
    if (!_impl->Multi || !exchange->Easy || !_impl->Configure(*exchange, request) ||
        curl_multi_add_handle(_impl->Multi, exchange->Easy) != CURLM_OK) {
        refuse(FailureKind::Other);
        return;
    }
    exchange->Handler = std::move(handler);
    CURL* easy = exchange->Easy;
    _impl->Active.emplace(easy, std::move(exchange));
}

void HttpClient::Poll() {
    auto finished = _impl->CollectFinished();
    // Handlers run last: one may send anew or even destroy this client.
    RunHandlers(finished);
}

void HttpClient::WaitAndPoll(std::chrono::milliseconds wait) {
    if (_impl->Refused.empty() && !_impl->Active.empty()) {
        curl_multi_poll(_impl->Multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    }
    Poll();
}

std::size_t HttpClient::InFlight() const { return _impl->Active.size() + _impl->Refused.size(); }

} // namespace Platform::Http
