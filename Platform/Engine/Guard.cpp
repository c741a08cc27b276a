#include "Platform/Engine/Guard.h"

#include "Core/Common.DI/TypeName.h"
#include "Platform/Log/Log.h"

namespace Platform::Engine {

void LogCallbackException(std::string_view where, std::exception_ptr error) {
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = Common::DI::TypeName(typeid(e)) + ": " + e.what();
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
