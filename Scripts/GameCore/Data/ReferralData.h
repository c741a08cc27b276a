#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace GameCore::Data {

// The player's referral code (absent when the backend sent none), the number of players who
// used it and the gems it earned.
class ReferralData final {
public:
    ReferralData(std::optional<std::string> code, std::int32_t referrals, std::int32_t gems)
        : _code(std::move(code)), _referrals(referrals), _gems(gems) {}

    const std::optional<std::string>& Code() const { return _code; }
    std::int32_t Referrals() const { return _referrals; }
    std::int32_t Gems() const { return _gems; }

    bool operator==(const ReferralData&) const = default;

private:
    std::optional<std::string> _code;
    std::int32_t _referrals;
    std::int32_t _gems;
};

} // namespace GameCore::Data
