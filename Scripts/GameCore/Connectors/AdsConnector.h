#pragma once

#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <functional>

namespace GameCore::Connectors {

// Requests for advertisements, taken by the ads controller. A rewarded request carries the
// requester's callback, which the controller calls with true when the advertisement was watched
// to the end and with false when it failed to show (and not at all when it was closed early).
class AdsConnector final {
public:
    using RewardedCallback = std::function<void(bool)>;

    Utils::Reactive::IReactiveSubscription<>& ShowInterstitialEvent() { return _showInterstitialEvent; }
    Utils::Reactive::IReactiveSubscription<RewardedCallback>& ShowRewardedEvent() { return _showRewardedEvent; }

    void ShowInterstitial();
    void ShowRewarded(RewardedCallback callback);

private:
    Utils::Reactive::ReactiveEvent<> _showInterstitialEvent;
    Utils::Reactive::ReactiveEvent<RewardedCallback> _showRewardedEvent;
};

} // namespace GameCore::Connectors
