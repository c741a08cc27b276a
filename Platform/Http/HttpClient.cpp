/*
 * Runs HTTP exchanges on one libcurl multi handle. Send checks the URL, configures an easy handle
 * and files the exchange in Active; Advance drives the transfers and moves finished ones, with
 * their handlers, to Done; Poll empties Done and runs the handlers. WaitUntil also advances and
 * blocks on the sockets, but leaves Done for the next Poll. Refused requests skip Active and go
 * straight to Done, so callers get success and failure the same way.
 */
#include "Platform/Http/HttpClient.h"

#include "Platform/Http/CurlResult.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Http/UrlPolicy.h"
#include "Platform/Log/Guarded.h"

#include <curl/curl.h>

#include <exception>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform::Http {
namespace {

constexpr long MaxRedirects = 5;

// curl_global_init is wanted once per process, however many clients are made; call_once also makes
// concurrent first constructions wait for it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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

// Works on a list already taken out of the client and touches no member, so a handler may destroy
// the client while the loop goes on. An empty handler is skipped.
void RunHandlers(std::vector<Finished>& finished) {
    for (auto& [handler, completion] : finished) {
        if (handler) {
            Log::Guarded("an HTTP completion handler", [&run = handler, &with = completion] { run(with); });
        }
    }
}

} // namespace

struct HttpClient::Impl {
    // libcurl holds a raw pointer to this object for its callbacks, so it is kept on the heap: the
    // unique_ptr may move into the map while the address stays the same.
    struct Exchange {
        CURL* Easy = nullptr;
        curl_slist* Headers = nullptr;
        // CURLOPT_POSTFIELDS does not copy the body, so it has to live here, unchanged, for as
        // long as the transfer runs.
        std::string RequestBody;
        std::string ResponseBody;
        std::size_t MaxAnswerBytes = 0;
        CompletionHandler Handler;
        // How many redirects had been followed when the request last went out; -1 before.
        long SentAtRedirect = -1;
        bool ResendRefused = false;
        bool AnswerTooLarge = false;

        // The easy handle goes first because it still refers to the header list, which libcurl
        // does not copy either. A handle that was added to the multi handle must be removed from
        // it before this runs.
        ~Exchange() {
            if (Easy) {
                curl_easy_cleanup(Easy);
            }
            curl_slist_free_all(Headers);
        }
    };

    HttpClientSettings Settings;
    CURLM* Multi = nullptr;
    // Keyed by easy handle, since that is what libcurl names in its message about a finished
    // transfer.
    std::map<CURL*, std::unique_ptr<Exchange>> Active;
    // Finished exchanges whose handlers run at the next poll; a refused one goes here at once.
    std::vector<Finished> Done;

    static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
        auto& exchange = *static_cast<Exchange*>(target);
        const std::size_t length = size * count;
        // Tested before appending, so the stored body never exceeds the limit: with a limit of 10
        // and 8 bytes held, a chunk of 3 is refused whole. This also covers answers that announce
        // no length.
        if (exchange.ResponseBody.size() + length > exchange.MaxAnswerBytes) {
            exchange.AnswerTooLarge = true;
            return 0; // ends the transfer
        }
        // Called from C: nothing may be thrown back into libcurl.
        const bool kept = Log::Guarded("an HTTP answer", [&] { exchange.ResponseBody.append(data, length); });
        // Returning a number other than the length given makes libcurl end the transfer with a
        // write error, so an append that threw becomes a failed exchange.
        return kept ? length : 0;
    }

    // libcurl calls this each time the request is about to go out on a connection: once, then
    // again for each redirect followed, and again when it would resend the request because a
    // reused connection closed without an answer. Only the last is refused.
    static int BeforeSending(void* target, char*, char*, int, int) {
        auto& exchange = *static_cast<Exchange*>(target);
        long redirects = 0;
        curl_easy_getinfo(exchange.Easy, CURLINFO_REDIRECT_COUNT, &redirects);
        // The first sending compares 0 with -1 and passes, and a followed redirect compares 1 with
        // 0 and passes. A second sending at the same count, 1 with 1, is a resend and is aborted.
        if (redirects == exchange.SentAtRedirect) {
            exchange.ResendRefused = true;
            return CURL_PREREQFUNC_ABORT;
        }
        exchange.SentAtRedirect = redirects;
        return CURL_PREREQFUNC_OK;
    }

    // The first option that fails turns ok false and the options after it are skipped. The caller
    // then discards the exchange, so a half-configured handle is never started.
    bool Configure(Exchange& exchange, const Request& request) const {
        CURL* easy = exchange.Easy;
        const auto timeout = static_cast<long>(Settings.Timeout.count());
        exchange.MaxAnswerBytes = Settings.MaxAnswerBytes;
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
        // Keeps libcurl from using signals, for instance to time out name lookups, which would
        // affect the whole process.
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange) == CURLE_OK;
        // A length announced in the head is refused before any of the body is read.
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                    static_cast<curl_off_t>(Settings.MaxAnswerBytes)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &BeforeSending) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PREREQDATA, &exchange) == CURLE_OK;
        if (Settings.CaFile) {
            ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, Settings.CaFile->c_str()) == CURLE_OK;
        }
        if (request.Verb == Method::Post) {
            exchange.RequestBody = EncodeForm(request.Fields);
            ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
            // The size is given explicitly, so libcurl does not look for a terminating zero. A
            // form without fields gives size 0, a POST with an empty body.
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                                        static_cast<long>(exchange.RequestBody.size())) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, exchange.RequestBody.c_str()) == CURLE_OK;
        }
        // Stored in the exchange before it is checked, so the destructor frees the list if a later
        // step fails.
        exchange.Headers = HeadersFor(request);
        ok = ok && exchange.Headers != nullptr;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.Headers) == CURLE_OK;
        return ok;
    }

    // Lets libcurl send and read what it can without blocking, and moves the exchanges that
    // finished to Done.
    void Advance() {
        if (Active.empty()) {
            return;
        }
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
            // Ownership leaves the map before the entry is erased; otherwise erasing would destroy
            // the exchange while it is still needed below.
            std::unique_ptr<Exchange> exchange = std::move(found->second);
            Active.erase(found);
            curl_multi_remove_handle(Multi, exchange->Easy);

            Completion completion;
            curl_easy_getinfo(exchange->Easy, CURLINFO_RESPONSE_CODE, &completion.Status);
            completion.Failure = ClassifyTransfer(message->data.result, completion.Status);
            // An abort from one of our callbacks reaches libcurl's result only as a general code,
            // so the flags set there override the classification.
            if (exchange->ResendRefused) {
                completion.Failure = FailureKind::Dropped;
            } else if (exchange->AnswerTooLarge) {
                completion.Failure = FailureKind::TooLarge;
            }
            // Covers both ways to this kind, our own flag and the classified result, so a partial
            // body is not handed on.
            if (completion.Failure == FailureKind::TooLarge) {
                exchange->ResponseBody.clear();
            }
            completion.Body = std::move(exchange->ResponseBody);
            Done.emplace_back(std::move(exchange->Handler), std::move(completion));
        }
    }
};

HttpClient::HttpClient(HttpClientSettings settings) : _impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    _impl->Settings = std::move(settings);
    _impl->Multi = curl_multi_init();
}

// Each easy handle is detached from the multi handle, then cleaned up by clearing the map, and the
// multi handle goes last. Handlers waiting in Done are dropped without running.
HttpClient::~HttpClient() {
    for (auto& [easy, exchange] : _impl->Active) {
        curl_multi_remove_handle(_impl->Multi, easy);
    }
    _impl->Active.clear();
    curl_multi_cleanup(_impl->Multi);
}

void HttpClient::Send(Request request, CompletionHandler handler) {
    // Moves the handler away, so it may be called once at most and the function must return right
    // after it.
    auto refuse = [&](FailureKind kind) {
        Completion completion;
        completion.Failure = kind;
        _impl->Done.emplace_back(std::move(handler), std::move(completion));
    };
    if (!IsAllowedUrl(request.Url)) {
        refuse(FailureKind::RefusedUrl);
        return;
    }
    auto exchange = std::make_unique<Impl::Exchange>();
    exchange->Easy = curl_easy_init();
    // The order matters: a null easy handle is caught before Configure would use it. On failure
    // the exchange is still owned here and is released on return.
    if (!_impl->Multi || !exchange->Easy || !_impl->Configure(*exchange, request) ||
        curl_multi_add_handle(_impl->Multi, exchange->Easy) != CURLM_OK) {
        refuse(FailureKind::Other);
        return;
    }
    // Setting the handler after adding the handle is in time, because transfers progress in
    // Advance and not while they are being added.
    exchange->Handler = std::move(handler);
    CURL* easy = exchange->Easy;
    _impl->Active.emplace(easy, std::move(exchange));
}

void HttpClient::Poll() {
    _impl->Advance();
    // Done is left empty before any handler runs, so a request refused during a handler waits for
    // the next Poll instead of growing the list being walked.
    auto finished = std::exchange(_impl->Done, {});
    // Handlers run last: one may send anew or even destroy this client.
    RunHandlers(finished);
}

HttpClient::WaitOutcome HttpClient::WaitUntil(Deadline deadline) {
    _impl->Advance();
    if (!_impl->Done.empty()) {
        return WaitOutcome::Finished;
    }
    if (_impl->Active.empty()) {
        return WaitOutcome::NothingInFlight;
    }
    // Rounded up, so 0.4 ms left becomes a 1 ms wait; rounding down would give 0 and make a
    // calling loop spin until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() > 0) {
        curl_multi_poll(_impl->Multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
        _impl->Advance();
    }
    return _impl->Done.empty() ? WaitOutcome::Waited : WaitOutcome::Finished;
}

void HttpClient::WaitAndPoll(std::chrono::milliseconds wait) {
    WaitUntil(std::chrono::steady_clock::now() + wait);
    Poll();
}

// Finished exchanges count until Poll takes them out. While handlers run, the batch they belong to
// is no longer counted.
std::size_t HttpClient::InFlight() const { return _impl->Active.size() + _impl->Done.size(); }

} // namespace Platform::Http
