/*
 * Turns a caught exception into text by rethrowing it and sorting it by type, and logs that text
 * without letting a second failure out.
 */
#include "Platform/Log/Guarded.h"

#include <typeinfo>

#include "Core/Common.DI/TypeName.h"
#include "Platform/Log/Log.h"

namespace Platform::Log {

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) {
        return "unknown exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Common::DI::TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogException(std::string_view where, const std::exception_ptr& error) noexcept {
    // Building the text can throw, and an exception leaving a noexcept function ends the program.
    try {
        Error("Exception in " + std::string(where) + ": " + DescribeException(error));
    } catch (...) {
        // Nothing more can be done from a boundary.
    }
}

} // namespace Platform::Log
