#include "Core/Orvel.Core.Network/Json/JsonReader.h"

#include <charconv>
#include <cmath>

namespace Orvel::Core::Network::Json {

void ReadContext::Fail(std::string_view what) const {
    std::string message;
    for (const std::string& segment : _path) {
        message += segment;
    }
    message += ": ";
    message += what;
    throw ReadFailure(std::move(message));
}

std::string_view TypeName(const Document& node) {
    switch (node.type()) {
    case Document::value_t::null: return "null";
    case Document::value_t::object: return "an object";
    case Document::value_t::array: return "an array";
    case Document::value_t::string: return "a string";
    case Document::value_t::boolean: return "a boolean";
    case Document::value_t::number_integer:
    case Document::value_t::number_unsigned: return "an integer";
    case Document::value_t::number_float: return "a number with a fraction or exponent";
    default: return "an unexpected value";
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::int64_t ParseIntegerKey(std::string_view key, ReadContext& context) {
    std::int64_t value = 0;
    bool digitsOnly = !key.empty();
    for (std::size_t i = 0; i < key.size(); ++i) {
        bool sign = i == 0 && key[i] == '-' && key.size() > 1;
        if (!sign && (key[i] < '0' || key[i] > '9')) {
            digitsOnly = false;
        }
    }
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (!digitsOnly || error != std::errc() || end != key.data() + key.size()) {
        context.Fail("map key \"" + std::string(key) + "\" is not a decimal integer in range");
    }
    return value;
}

std::int64_t ReadInt64(const Document& node, ReadContext& context) {
    if (node.is_number_integer() && !node.is_number_unsigned()) {
        return node.get<std::int64_t>();
    }
    if (node.is_number_unsigned()) {
        auto value = node.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            context.Fail("integer " + std::to_string(value) + " is out of range");
        }
        return static_cast<std::int64_t>(value);
    }
    context.Fail("expected an integer, got " + std::string(TypeName(node)));
}

double ReadDouble(const Document& node, ReadContext& context) {
    if (node.is_number_float()) {
        return node.get<double>();
    }
    if (node.is_number_unsigned()) {
        return static_cast<double>(node.get<std::uint64_t>());
    }
    if (node.is_number_integer()) {
        return static_cast<double>(node.get<std::int64_t>());
    }
    context.Fail("expected a number, got " + std::string(TypeName(node)));
}

void ValueReader<float>::Read(const Document& node, float& target, ReadContext& context) {
    double value = ReadDouble(node, context);
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        context.Fail("number is out of the single-precision range");
    }
    target = static_cast<float>(value);
}

void ValueReader<bool>::Read(const Document& node, bool& target, ReadContext& context) {
    if (!node.is_boolean()) {
        context.Fail("expected a boolean, got " + std::string(TypeName(node)));
    }
    target = node.get<bool>();
}

void ValueReader<std::string>::Read(const Document& node, std::string& target, ReadContext& context) {
    if (!node.is_string()) {
        context.Fail("expected a string, got " + std::string(TypeName(node)));
    }
    target = node.get<std::string>();
}

} // namespace Orvel::Core::Network::Json
