#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Common::DI {

// The readable name of a type ("Orvel::Core::State::Services::BoxService"), for error messages
// and log lines: the one demangler of the tree, which the platform layer uses too.
std::string TypeName(std::type_index type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Common::DI
