#pragma once

#include <string>
#include <typeinfo>

namespace Common::DI {

// The readable name of a type ("Orvel::Core::State::Services::BoxService"), for error messages.
std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Common::DI
