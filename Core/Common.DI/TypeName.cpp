/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name on failure.
 */
#include "Core/Common.DI/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Common::DI {

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler mallocs its result, so free must release it, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace Common::DI
