/*
 * Turns an advertisement type into its fixed English display name.
 */
#include "Platform/Ads/AdType.h"

namespace Platform::Ads {

std::string_view AdTypeName(AdType type) {
    return type == AdType::Interstitial ? "Interstitial" : "Rewarded";
}

} // namespace Platform::Ads
