#pragma once

#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <functional>

namespace GameCore::Connectors {

// Requests for advertisements, taken by the ads controller. A rewarded request carries the
// requester's callback, which the controller calls with true when the advertisement was watched
// to the end and with false when it failed to show (and not at all when it was closed early).
class AdsConnector {
public:
    using RewardedCallback = std::function<void(bool)>;

    Utils::Reactive::IReactiveSubscription<>& ShowInterstitialEvent() { return _showInterstitialEvent; }
    Utils::Reactive::IReactiveSubscription<RewardedCallback>& ShowRewardedEvent() { return _showRewardedEvent; }

    // Raised by the ads controller when it lets go of a waiting rewarded request without an
    // answer (closed before the end, or replaced by a newer request). A requester that must not
    // lose its outcome, such as the offline income, listens to it.
    Utils::Reactive::IReactiveSubscription<>& RewardedUnansweredEvent() { return _rewardedUnansweredEvent; }

    void ShowInterstitial();
    void ShowRewarded(RewardedCallback callback);
    void RewardedUnanswered();

private:
    Utils::Reactive::ReactiveEvent<> _showInterstitialEvent;
    Utils::Reactive::ReactiveEvent<RewardedCallback> _showRewardedEvent;
    Utils::Reactive::ReactiveEvent<> _rewardedUnansweredEvent;
};

} // namespace GameCore::Connectors
