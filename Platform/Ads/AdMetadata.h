#pragma once

#include "Platform/Ads/AdType.h"

#include <string>

namespace Platform::Ads {

// How the price of an opened advertisement is known: a floor price, the winning bid, or not
// disclosed by the network.
enum class PriceAccuracy { Floor, Bid, Undisclosed };

// What the mediation tells about an advertisement that is opening.
struct AdMetadata {
    AdType type = AdType::Interstitial;
    std::string network;
    // US dollars per thousand impressions.
    double pricePerMille = 0.0;
    PriceAccuracy accuracy = PriceAccuracy::Undisclosed;
};

} // namespace Platform::Ads
