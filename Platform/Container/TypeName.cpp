/*
 * Turns a type's mangled name into readable text with the C++ ABI demangler, or returns the raw
 * name when that fails.
 */
#include "Platform/Container/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Platform::Container {

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
    return type.name();
}

} // namespace Platform::Container
