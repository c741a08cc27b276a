/*
 * Turns exceptions caught at callback boundaries into log lines with a readable type name.
 */
#include "Platform/Engine/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Platform/Log/Log.h"

namespace Platform::Engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free; on failure the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

// Rethrowing is how the stored exception's type and text are reached, so error must not be null.
void LogCallbackException(std::string_view where, std::exception_ptr error) {
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        message = "unknown exception";
    }
    try {
        Log::Error("Exception in " + std::string(where) + ": " + message);
    } catch (...) {
        // The log itself failed; nothing more can be done from a callback boundary.
    }
}

} // namespace Platform::Engine
