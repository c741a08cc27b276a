/*
 * Decodes form bodies and queries into name-value pairs and looks values up in them. ParseForm
 * cuts the text at "&" and "=" and passes each piece to PercentDecode; one piece that fails makes
 * the whole form invalid. FieldValue scans the pairs in order, so the first of repeated names
 * wins.
 */
#include "Tools/TestBackend/FormCodec.h"

namespace Tools::TestBackend {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%4" has size 2 and fails as 0 + 2 >= 2, while
            // "%41" passes and gives 4 * 16 + 1 = 65, an "A".
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<FormFields> ParseForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const auto end = text.find('&');
        const auto pair = text.substr(0, end);
        // Empty pairs are skipped, so "a=1&&b" yields a with "1" and b with an empty value.
        if (!pair.empty()) {
            const auto equals = pair.find('=');
            // Decoding after the split keeps an encoded "%26" or "%3D" as part of the name or
            // value.
            auto name = PercentDecode(pair.substr(0, equals), true);
            auto value = PercentDecode(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1), true);
            if (!name || !value) {
                return std::nullopt;
            }
            fields.emplace_back(std::move(*name), std::move(*value));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return fields;
}

std::optional<std::string> FieldValue(const FormFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Tools::TestBackend
