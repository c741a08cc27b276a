#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Platform::Engine {

// Logs an exception that escaped a callback, with where it happened.
void LogCallbackException(std::string_view where, std::exception_ptr error);

// Runs a callback at an engine boundary: whatever it throws is logged, never passed on.
template <typename Callback>
void Guarded(std::string_view where, Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        LogCallbackException(where, std::current_exception());
    }
}

} // namespace Platform::Engine
