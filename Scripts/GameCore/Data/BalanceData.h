#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace GameCore::Data {

// The player's gems and the session token, for the balance popup.
class BalanceData final {
public:
    BalanceData(std::int32_t gems, std::string token) : _gems(gems), _token(std::move(token)) {}

    std::int32_t Gems() const { return _gems; }
    const std::string& Token() const { return _token; }

    bool operator==(const BalanceData&) const = default;

private:
    std::int32_t _gems;
    std::string _token;
};

} // namespace GameCore::Data
