#pragma once

#include <string>

namespace TestSupport {

// The message of the `Error` that `action` throws, or "(nothing thrown)". Another exception type
// passes through and fails the test.
template <typename Error, typename Action>
std::string ThrownMessage(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

} // namespace TestSupport
