/*
 * Keeps the one process-wide script that ad managers consult for fill, timing, metadata, failures
 * and the presenter. The constructor goes through Reset, so a fresh instance and a reset one start
 * alike.
 */
#include "Platform/Ads/AdMediation.h"

#include <utility>

namespace Platform::Ads {

AdMediation& AdMediation::Instance() {
    static AdMediation instance;
    return instance;
}

AdMediation::AdMediation() { Reset(); }

void AdMediation::Reset() {
    // Must come before the metadata calls, which it would otherwise wipe; it also drops failures
    // not yet taken.
    _types = {};
    SetOpeningMetadata(AdType::Interstitial, "Local Network", 1.0, PriceAccuracy::Floor);
    SetOpeningMetadata(AdType::Rewarded, "Local Network", 2.0, PriceAccuracy::Floor);
    _loadSeconds = 1.0;
    _showsOverlap = false;
    _scripted = std::make_shared<ScriptedAdPresenter>();
    _presenter = _scripted;
}

void AdMediation::SetOpeningMetadata(AdType type, std::string network, double pricePerMille,
                                     PriceAccuracy accuracy) {
    _types[Index(type)].metadata = AdMetadata{type, std::move(network), pricePerMille, accuracy};
}

std::optional<std::string> AdMediation::TakeShowFailure(AdType type) {
    // Reading clears the text, so one scripted failure spoils one show.
    return std::exchange(_types[Index(type)].showFailure, std::nullopt);
}

void AdMediation::SetPresenter(std::shared_ptr<IAdPresenter> presenter) {
    _presenter = presenter ? std::move(presenter) : _scripted;
}

} // namespace Platform::Ads
