/*
 * Maps each failure kind to the text of its enumerator; the switch has no default case, so
 * compilers can warn of a missing one, and a value outside the enumeration falls through to
 * "Other".
 */
#include "Platform/Http/HttpCompletion.h"

namespace Platform::Http {

std::string_view FailureKindName(FailureKind kind) {
    switch (kind) {
    case FailureKind::None: return "None";
    case FailureKind::RefusedUrl: return "RefusedUrl";
    case FailureKind::Resolve: return "Resolve";
    case FailureKind::Connect: return "Connect";
    case FailureKind::Tls: return "Tls";
    case FailureKind::Timeout: return "Timeout";
    case FailureKind::HttpStatus: return "HttpStatus";
    case FailureKind::Dropped: return "Dropped";
    case FailureKind::TooLarge: return "TooLarge";
    case FailureKind::Other: return "Other";
    }
    return "Other";
}

} // namespace Platform::Http
