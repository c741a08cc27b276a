/*
 * Reads typed values out of decoded form fields: each function takes the first value under the
 * name through FieldValue and gives nothing unless the whole text fits.
 */
#include "Tools/TestBackend/CallFields.h"

#include <charconv>

namespace Tools::TestBackend {

using Orvel::Core::State::Data::Currency;

std::optional<std::int32_t> IntegerField(const FormFields& fields, std::string_view name) {
    const auto text = FieldValue(fields, name);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as are "+5" and a
    // number beyond 32 bits, while "-5" passes.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<Currency> CurrencyField(const FormFields& fields, std::string_view name) {
    const auto text = FieldValue(fields, name);
    // A missing field compares unequal to each literal, so it falls through to nothing as well.
    if (text == "Money") {
        return Currency::Money;
    }
    if (text == "Gems") {
        return Currency::Gems;
    }
    if (text == "Ads") {
        return Currency::Ads;
    }
    return std::nullopt;
}

std::optional<bool> TruthField(const FormFields& fields, std::string_view name) {
    const auto text = FieldValue(fields, name);
    if (text == "True") {
        return true;
    }
    if (text == "False") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::string> TextField(const FormFields& fields, std::string_view name) {
    auto text = FieldValue(fields, name);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return text;
}

} // namespace Tools::TestBackend
