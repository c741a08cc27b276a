/*
 * Maps libcurl's result code, and for a completed transfer the HTTP status, to a failure kind.
 */
#include "Platform/Http/CurlResult.h"

namespace Platform::Http {

FailureKind ClassifyTransfer(CURLcode code, long status) {
    switch (code) {
    case CURLE_OK:
        // CURLE_OK means just that the exchange completed, so the status decides: 404 gives
        // HttpStatus, 204 gives None, and 0, libcurl's value for no response code, gives Other.
        return status >= 400 ? FailureKind::HttpStatus : (status > 0 ? FailureKind::None : FailureKind::Other);
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return FailureKind::RefusedUrl;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return FailureKind::Resolve;
    case CURLE_COULDNT_CONNECT:
        return FailureKind::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return FailureKind::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
        return FailureKind::TooLarge;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
        return FailureKind::Tls;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return FailureKind::Dropped;
    // Also takes the codes for a transfer stopped by a callback or by too many redirects;
    // HttpClient replaces the result for its own callbacks' stops.
    default:
        return FailureKind::Other;
    }
}

} // namespace Platform::Http
