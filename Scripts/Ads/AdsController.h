#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Platform/Ads/AdMetadata.h"
#include "Platform/Ads/AdsManager.h"
#include "Platform/Engine/Behaviour.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/PurchaseConnector.h"

#include <memory>
#include <string>
#include <vector>

namespace Ads {

// Serves the advertisement requests of the ads connector through the mediation service and
// reports the revenue of every opened advertisement. At most one rewarded requester waits: a
// newer request replaces it, and it hears true when the advertisement was watched to the end,
// false when it failed to show, and nothing when it was closed early; a request dropped without
// an answer (closed early or replaced) is announced on the connector's RewardedUnansweredEvent.
// Requests wait, without a limit, for an advertisement to load. One rewarded advertisement is on
// screen at a time: a request while one shows is answered false in a later phase, and a load
// meanwhile shows nothing. The subscription switches interstitials off for the run.
class AdsController final : public ::Platform::Engine::Behaviour {
public:
    using SetupDependencies =
        Common::DI::Inject<GameCore::Connectors::PurchaseConnector, GameCore::Connectors::AdsConnector>;
    using RewardedCallback = GameCore::Connectors::AdsConnector::RewardedCallback;

    void Setup(std::shared_ptr<GameCore::Connectors::PurchaseConnector> purchaseConnector,
               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector);

    // Builds the manager and subscribes to its events.
    void Awake() override;
    void OnRelease() override;

    void ShowInterstitial();
    void ShowRewarded(const RewardedCallback& callback);
    void OnSubscription();
    void OnAdOpening(const ::Platform::Ads::AdMetadata& metadata);

    // None before the behaviour wakes.
    ::Platform::Ads::AdsManager* Manager() const { return _manager.get(); }

private:
    bool IsReady(::Platform::Ads::AdType type) const;
    void OnInterstitialLoaded();
    void OnRewardedLoaded();
    void OnRewardedCompleted();
    void OnRewardedFailedToShow(const std::string& error);
    void OnRewardedClosed();
    void Answer(bool watched);
    void ShowRewardedNow();
    // The requester dropped without an answer hears it through the connector.
    void AnnounceUnanswered();

    std::unique_ptr<::Platform::Ads::AdsManager> _manager;
    std::shared_ptr<GameCore::Connectors::PurchaseConnector> _purchaseConnector;
    std::shared_ptr<GameCore::Connectors::AdsConnector> _adsConnector;
    bool _interstitialAwaits = false;
    RewardedCallback _rewardedAwaits;
    // From the show request until the advertisement closed or failed to show.
    bool _rewardedShowing = false;
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace Ads
