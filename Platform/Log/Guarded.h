#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform::Log {

// "<class>: <message>" for a standard exception (the class demangled), "unknown exception" for
// anything else thrown.
std::string DescribeException(const std::exception_ptr& error);

// Writes "Exception in <where>: <class>: <message>" to the log. Never throws: a log that fails
// here is given up on.
void LogException(std::string_view where, const std::exception_ptr& error) noexcept;

// Runs a call at a boundary that nothing may cross with an exception: a behaviour callback, a
// frame phase, a task continuation, a platform or C library callback, a thread, a destructor.
// Whatever it throws is logged with where it happened and goes no further, so one failing callback
// does not stop the frame. `where` is a text, or a callable that makes the text only when something
// was thrown (so that the ordinary path builds none). True when the call returned normally.
template <typename Where, typename Call>
bool Guarded(const Where& where, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if constexpr (std::is_invocable_v<const Where&>) {
            std::string text;
            try {
                text = where();
            } catch (...) {
                text = "a callback";
            }
            LogException(text, error);
        } else {
            LogException(where, error);
        }
    }
    return false;
}

} // namespace Platform::Log
