/*
 * Percent-encodes text for paths, queries and form bodies through one routine that appends byte by
 * byte to the caller's string, so a form body grows in place without a temporary for each name or
 * value.
 */
#include "Platform/Http/PercentEncoding.h"

namespace Platform::Http {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // A char may be negative and would then index outside Hex. As an unsigned byte, 0xE9 gives
        // 14 and 9, so "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
}

std::string Encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEncoded(out, text);
    return out;
}

} // namespace

std::string EncodePathSegment(std::string_view text) { return Encode(text); }

std::string EncodeQueryValue(std::string_view text) { return Encode(text); }

std::string EncodeForm(const Form& fields) {
    std::string body;
    for (const auto& field : fields) {
        if (!body.empty()) {
            body += '&';
        }
        AppendEncoded(body, field.Name);
        body += '=';
        AppendEncoded(body, field.Value);
    }
    return body;
}

} // namespace Platform::Http
