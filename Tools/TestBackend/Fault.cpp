/*
 * Converts between the text form of a fault and the Fault record. ParseFault splits the text at
 * the first colon into a name and an optional argument, checks the argument by the rule of that
 * name, and leaves unset members at the defaults of Fault. FaultText goes the other way and spells
 * defaults out, so "delay" comes back as "delay:3500", which parses to the same fault.
 */
#include "Tools/TestBackend/Fault.h"

#include <charconv>

namespace Tools::TestBackend {
namespace {

// Takes only a text that is a number to its last character; an empty one, "5s" or an overflow
// gives nothing.
std::optional<long> ParseNumber(std::string_view text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Fault> ParseFault(std::string_view text) {
    const auto colon = text.find(':');
    const auto name = text.substr(0, colon);
    // An absent argument differs from an empty one: "version" keeps the default text, "version:"
    // sets an empty one, and "delay:" is refused.
    const std::optional<std::string_view> argument =
        colon == std::string_view::npos ? std::nullopt : std::optional(text.substr(colon + 1));
    Fault fault;
    if (name == "delay") {
        fault.Kind = FaultKind::Delay;
        if (argument) {
            const auto ms = ParseNumber(*argument);
            if (!ms || *ms < 0 || *ms > 60'000) {
                return std::nullopt;
            }
            fault.Delay = std::chrono::milliseconds(*ms);
        }
        return fault;
    }
    if (name == "status") {
        // Unlike a delay, a status must name its value: plain "status" is refused, as is a code
        // outside 100 to 599.
        const auto code = argument ? ParseNumber(*argument) : std::nullopt;
        if (!code || *code < 100 || *code > 599) {
            return std::nullopt;
        }
        fault.Kind = FaultKind::Status;
        fault.HttpStatus = static_cast<int>(*code);
        return fault;
    }
    if (name == "version") {
        fault.Kind = FaultKind::OtherVersion;
        if (argument) {
            fault.Version = std::string(*argument);
        }
        return fault;
    }
    // The names below take no argument, so "drop:1" is refused.
    if (argument) {
        return std::nullopt;
    }
    if (name == "malformed") {
        fault.Kind = FaultKind::MalformedBody;
    } else if (name == "null") {
        fault.Kind = FaultKind::NullBody;
    } else if (name == "empty") {
        fault.Kind = FaultKind::EmptyBody;
    } else if (name == "drop") {
        fault.Kind = FaultKind::Drop;
    } else if (name == "false") {
        fault.Kind = FaultKind::StatusFalse;
    } else {
        return std::nullopt;
    }
    return fault;
}

std::string FaultText(const Fault& fault) {
    switch (fault.Kind) {
    case FaultKind::Delay: return "delay:" + std::to_string(fault.Delay.count());
    case FaultKind::Status: return "status:" + std::to_string(fault.HttpStatus);
    case FaultKind::MalformedBody: return "malformed";
    case FaultKind::NullBody: return "null";
    case FaultKind::EmptyBody: return "empty";
    case FaultKind::Drop: return "drop";
    case FaultKind::StatusFalse: return "false";
    case FaultKind::OtherVersion: return "version:" + fault.Version;
    }
    return "";
}

} // namespace Tools::TestBackend
