#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Platform::Container {

// The readable (demangled) name of a type, for error messages.
std::string TypeName(std::type_index type);

template <typename T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

} // namespace Platform::Container
