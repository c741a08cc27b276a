#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Container {

// A resolution that the bindings cannot satisfy: no binding, several where one was asked for,
// or a circular dependency. The message names the types involved.
class ResolutionException : public std::runtime_error {
public:
    explicit ResolutionException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Platform::Container
