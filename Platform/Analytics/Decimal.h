#pragma once

#include <optional>
#include <string>

namespace Platform::Analytics {

// A decimal amount made from a double the standard way: rounded to at most 15 significant
// digits (0.0022500000000000003 becomes 0.00225).
class Decimal {
public:
    // None for NaN, infinities and magnitudes beyond the decimal range (about 7.9e28).
    static std::optional<Decimal> FromDouble(double value);

    double Value() const { return _value; }
    // The shortest plain decimal text of the rounded value ("0.00225", never an exponent).
    const std::string& Text() const { return _text; }

    bool operator==(const Decimal& other) const { return _text == other._text; }

private:
    Decimal(double value, std::string text) : _value(value), _text(std::move(text)) {}

    double _value;
    std::string _text;
};

} // namespace Platform::Analytics
