/*
 * Turns a text into printable form in one pass: Escape copies the plain ASCII run at the front,
 * then decides byte by byte. Other ASCII bytes become short or hex escapes, while a byte of 0x80
 * or more goes through DecodeAt, which tells whether a whole UTF-8 character starts there. The
 * helpers share no state, and the output string is only appended to.
 */
#include "Platform/Log/Escape.h"

#include <cstddef>
#include <cstdint>

namespace Platform::Log {

namespace {

constexpr char Hex[] = "0123456789abcdef";

void AppendByte(std::string& out, unsigned char byte) {
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0xf];
}

void AppendCodePoint(std::string& out, std::uint32_t codePoint) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += Hex[(codePoint >> shift) & 0xf];
    }
}

// The length of the well-formed UTF-8 sequence at `at` and its code point; 0 when the bytes
// there are not one (a stray continuation byte, a cut sequence, an overlong form, a surrogate or
// a value past U+10FFFF).
std::size_t DecodeAt(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1f;
        lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0f;
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    // The lead byte alone cannot rule these out: e0 80 80 decodes to 0, below the 0x800 a
    // three-byte form must reach, and ed a0 80 decodes to 0xd800, a surrogate.
    if (codePoint < lowest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
        return 0;
    }
    return length;
}

bool IsPlain(unsigned char byte) { return byte >= 0x20 && byte < 0x7f; }

} // namespace

std::string Escape(std::string_view text) {
    std::size_t plain = 0;
    while (plain < text.size() && IsPlain(static_cast<unsigned char>(text[plain]))) {
        ++plain;
    }
    if (plain == text.size()) {
        return std::string(text);
    }
    std::string out(text.substr(0, plain));
    out.reserve(text.size() + 16);
    for (std::size_t at = plain; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (IsPlain(byte)) {
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        switch (byte) {
        // The continue belongs to the for loop, so a byte written here skips the checks below.
        case '\n': out += "\\n"; ++at; continue;
        case '\r': out += "\\r"; ++at; continue;
        case '\t': out += "\\t"; ++at; continue;
        default: break;
        }
        if (byte < 0x80) {
            AppendByte(out, byte);
            ++at;
            continue;
        }
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeAt(text, at, codePoint);
        // Only the one bad byte is consumed, so decoding restarts at the next: e2 followed by 'A'
        // gives \xe2 and then a plain A.
        if (length == 0) {
            AppendByte(out, byte);
            ++at;
            continue;
        }
        if ((codePoint >= 0x80 && codePoint <= 0x9f) || codePoint == 0x2028 || codePoint == 0x2029) {
            AppendCodePoint(out, codePoint);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

} // namespace Platform::Log
