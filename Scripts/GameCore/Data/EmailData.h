#pragma once

#include <optional>
#include <string>
#include <utility>

namespace GameCore::Data {

// The account's e-mail; absent when none is bound.
class EmailData final {
public:
    explicit EmailData(std::optional<std::string> email) : _email(std::move(email)) {}

    const std::optional<std::string>& Email() const { return _email; }

    bool operator==(const EmailData&) const = default;

private:
    std::optional<std::string> _email;
};

} // namespace GameCore::Data
