#pragma once

#include <stdexcept>

namespace Common::DI {

// A registration or resolution that cannot be satisfied; the message names the types involved.
class ServiceException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Common::DI
