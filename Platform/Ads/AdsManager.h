#pragma once

#include "Platform/Ads/AdMetadata.h"
#include "Platform/Ads/AdSignal.h"
#include "Platform/Ads/AdType.h"

#include <memory>
#include <string>

namespace Platform::Ads {

// The mediation service's manager, with the service's default settings. It loads an
// advertisement of every enabled type by itself, again after each one shown, and keeps trying
// while the networks have none. Every event is delivered on the main thread in a later
// continuations phase, never inside the call that caused it; a rewarded advertisement's
// "completed" comes before its "closed". Main thread only; events still due when the manager is
// destroyed are dropped.
class AdsManager {
public:
    AdsManager();
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    bool IsReady(AdType type) const;
    // Shows the loaded advertisement of the type. A rewarded one that cannot show (none ready,
    // one already on screen, the type off, the network failing) raises RewardedFailedToShow; an
    // interstitial that cannot show does nothing.
    void Show(AdType type);
    // A type switched off drops its loaded advertisement and loads nothing until it is back on.
    void SetEnabled(AdType type, bool enabled);
    bool IsEnabled(AdType type) const;
    bool IsShowing() const;

    AdSignal<>& InterstitialLoaded();
    AdSignal<>& RewardedLoaded();
    AdSignal<AdMetadata>& InterstitialOpening();
    AdSignal<AdMetadata>& RewardedOpening();
    AdSignal<>& RewardedCompleted();
    AdSignal<std::string>& RewardedFailedToShow();
    AdSignal<>& RewardedClosed();

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Platform::Ads
