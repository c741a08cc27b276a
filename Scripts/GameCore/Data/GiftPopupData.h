#pragma once

#include <cstdint>

namespace GameCore::Data {

// The free gems on offer.
class GiftPopupData final {
public:
    explicit GiftPopupData(std::int32_t gems) : _gems(gems) {}

    std::int32_t Gems() const { return _gems; }

    bool operator==(const GiftPopupData&) const = default;

private:
    std::int32_t _gems;
};

} // namespace GameCore::Data
