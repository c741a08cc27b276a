#pragma once

#include <optional>
#include <string>
#include <utility>

namespace GameCore::Data {

// The e-mail whose password is to be recovered.
struct ForgetData {
    explicit ForgetData(std::optional<std::string> email) : Email(std::move(email)) {}

    std::optional<std::string> Email;
};

} // namespace GameCore::Data
