#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Platform/Log/Log.h"

namespace Platform::Tween {

// Runs a tween's callback or setter so that a failure is logged and goes no further: one failing
// animation must not stop the frame.
template <typename F>
bool CallGuarded(std::string_view what, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("Tween ") + std::string(what) + " failed: " + error.what());
    } catch (...) {
        Platform::Log::Error(std::string("Tween ") + std::string(what) + " failed with an unknown error");
    }
    return false;
}

} // namespace Platform::Tween
