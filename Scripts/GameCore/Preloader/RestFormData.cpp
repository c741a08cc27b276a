/*
 * Turns each supported kind of form value into its text once, at construction, so that the
 * transport only copies strings.
 */
#include "Scripts/GameCore/Preloader/RestFormData.h"

namespace GameCore::Preloader {
namespace {

std::string CurrencyName(StateData::Currency value) {
    using StateData::Currency;
    switch (value) {
    case Currency::Money: return "Money";
    case Currency::Gems: return "Gems";
    case Currency::Ads: return "Ads";
    }
    // A code the enumeration does not name is written as its number.
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace

RestFormValue::RestFormValue(std::int32_t value) : _text(std::to_string(value)) {}
RestFormValue::RestFormValue(bool value) : _text(value ? "True" : "False") {}
RestFormValue::RestFormValue(StateData::Currency value) : _text(CurrencyName(value)) {}
RestFormValue::RestFormValue(std::string value) : _text(std::move(value)) {}
// Without this overload a string literal would convert to bool rather than to std::string and be
// sent as "True". The pointer must not be null.
RestFormValue::RestFormValue(const char* value) : _text(value) {}

} // namespace GameCore::Preloader
