#pragma once

#include <string_view>

namespace Platform::Ads {

enum class AdType { Interstitial, Rewarded };

// "Interstitial" or "Rewarded".
std::string_view AdTypeName(AdType type);

} // namespace Platform::Ads
