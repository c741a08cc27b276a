#pragma once

#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GameCore::Preloader {

// A form value in its text form: an integer in decimal digits, a truth value as "True" or
// "False", a currency as its member's name, a text unchanged.
class RestFormValue final {
public:
    RestFormValue(std::int32_t value);
    RestFormValue(bool value);
    RestFormValue(StateData::Currency value);
    RestFormValue(std::string value);
    RestFormValue(const char* value);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// Form fields in the order the catalogue adds them; the form keeps that order.
using RestFormData = std::vector<std::pair<std::string, RestFormValue>>;

} // namespace GameCore::Preloader
