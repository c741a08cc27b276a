#pragma once

#include "Platform/Analytics/Decimal.h"

#include <optional>
#include <string>

namespace Platform::Analytics {

enum class AdRevenueType { Banner, Interstitial, Rewarded, Other };

// One advertisement's revenue as the analytics service takes it.
struct AdRevenueReport {
    Decimal amount;
    std::string currency;
    AdRevenueType type = AdRevenueType::Other;
    std::string network;
    std::optional<std::string> placement;
    std::optional<std::string> adUnit;
};

} // namespace Platform::Analytics
