/*
 * Links the game's ad requests, arriving as connector events, to the ad manager. A request for an
 * ad that is not ready is remembered and served by the matching loaded event. At most one rewarded
 * requester waits, in _rewardedAwaits, and taking the callback out before calling it means it is
 * answered at most once. Openings of both ad types are reported as revenue.
 */
#include "Scripts/Ads/AdsController.h"

#include "Platform/Ads/AdMediation.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/MainThread.h"
#include "Scripts/Analytics/AnalyticsService.h"

#include <utility>

namespace Ads {

using ::Platform::Ads::AdType;

// Both connectors must be non-null, as their events are subscribed to at once.
void AdsController::Setup(std::shared_ptr<GameCore::Connectors::PurchaseConnector> purchaseConnector,
                          std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector) {
    _purchaseConnector = std::move(purchaseConnector);
    _adsConnector = std::move(adsConnector);
    _subscriptions.push_back(_purchaseConnector->SubscriptionEvent().Subscribe({this, &AdsController::OnSubscription}));
    _subscriptions.push_back(_adsConnector->ShowInterstitialEvent().Subscribe({this, &AdsController::ShowInterstitial}));
    _subscriptions.push_back(_adsConnector->ShowRewardedEvent().Subscribe({this, &AdsController::ShowRewarded}));
}

void AdsController::Awake() {
    _manager = std::make_unique<::Platform::Ads::AdsManager>();
    _manager->InterstitialOpening().Add([this](const ::Platform::Ads::AdMetadata& ad) { OnAdOpening(ad); });
    _manager->RewardedOpening().Add([this](const ::Platform::Ads::AdMetadata& ad) { OnAdOpening(ad); });
    _manager->InterstitialLoaded().Add([this] { OnInterstitialLoaded(); });
    _manager->RewardedLoaded().Add([this] { OnRewardedLoaded(); });
    _manager->RewardedCompleted().Add([this] { OnRewardedCompleted(); });
    _manager->RewardedFailedToShow().Add([this](const std::string& error) { OnRewardedFailedToShow(error); });
    _manager->RewardedClosed().Add([this] { OnRewardedClosed(); });
}

// The connectors outlive the scene's objects; a destroyed controller must not hear them.
void AdsController::OnRelease() {
    for (auto& subscription : _subscriptions) {
        subscription->Dispose();
    }
    _subscriptions.clear();
    // The manager's handlers capture this, so the manager is released together with the
    // controller.
    _manager.reset();
}

bool AdsController::IsReady(AdType type) const { return _manager != nullptr && _manager->IsReady(type); }

void AdsController::ShowInterstitial() {
    if (IsReady(AdType::Interstitial)) {
        _manager->Show(AdType::Interstitial);
    } else {
        // A flag, not a count: several requests made while nothing is loaded lead to one show.
        _interstitialAwaits = true;
    }
}

void AdsController::OnInterstitialLoaded() {
    if (_interstitialAwaits) {
        _interstitialAwaits = false;
        _manager->Show(AdType::Interstitial);
    }
}

// Turns off interstitials alone; rewarded ads stay available.
void AdsController::OnSubscription() {
    if (_manager != nullptr) {
        _manager->SetEnabled(AdType::Interstitial, false);
    }
}

void AdsController::ShowRewarded(const RewardedCallback& callback) {
    if (_rewardedShowing) {
        // The one on screen keeps its requester; this one hears, as after any failed show, later.
        ::Platform::Engine::Ref<AdsController> self(*this);
        ::Platform::Tasks::MainThread::Instance().Post([self, callback] {
            // The task runs after this call has returned, so the controller is checked again
            // through its Ref.
            if (self && callback) {
                callback(false);
            }
        });
        return;
    }
    // A newer request takes the place of one still waiting. The replaced callback is not called;
    // the connector is told through RewardedUnanswered instead, after the new request has been
    // stored and, if an ad is ready, shown.
    const bool replaced = static_cast<bool>(std::exchange(_rewardedAwaits, callback));
    if (IsReady(AdType::Rewarded)) {
        ShowRewardedNow();
    }
    if (replaced) {
        AnnounceUnanswered();
    }
}

void AdsController::OnRewardedLoaded() {
    if (_rewardedAwaits && !_rewardedShowing) {
        ShowRewardedNow();
    }
}

void AdsController::ShowRewardedNow() {
    // Set before Show, so that a failure reported from inside Show can clear it and is not
    // overwritten afterwards.
    _rewardedShowing = true;
    _manager->Show(AdType::Rewarded);
}

void AdsController::OnRewardedCompleted() { Answer(true); }

void AdsController::OnRewardedFailedToShow(const std::string&) {
    // Cleared before answering, so that a callback asking for another ad is not turned away as if
    // one were showing.
    _rewardedShowing = false;
    Answer(false);
}

void AdsController::OnRewardedClosed() {
    _rewardedShowing = false;
    // After a completed ad the callback is already gone and nothing happens here. One still
    // present means the ad closed without a reward, and the connector is told rather than the
    // callback.
    if (std::exchange(_rewardedAwaits, nullptr)) {
        AnnounceUnanswered();
    }
}

void AdsController::AnnounceUnanswered() {
    if (_adsConnector) {
        _adsConnector->RewardedUnanswered();
    }
}

void AdsController::Answer(bool watched) {
    // Emptied before the call, so that a request made by the callback is not wiped out afterwards.
    RewardedCallback callback = std::exchange(_rewardedAwaits, nullptr);
    if (callback) {
        callback(watched);
    }
}

void AdsController::OnAdOpening(const ::Platform::Ads::AdMetadata& metadata) {
    // Without a disclosed price there is no value to report.
    if (metadata.accuracy == ::Platform::Ads::PriceAccuracy::Undisclosed) {
        return;
    }
    // The price is per thousand views, so one opening counts a thousandth of it, times 0.9: a
    // price of 20 gives 0.018.
    double value = metadata.pricePerMille / 1000.0 * 0.9;
    ::Analytics::AnalyticsService::HandleAdRevenueEvent(
        ::Analytics::AdRevenueEvent(std::string(::Platform::Ads::AdMediation::PlatformName),
                                    std::string(::Platform::Ads::AdTypeName(metadata.type)), metadata.network,
                                    "USD", value));
}

} // namespace Ads
