/*
 * Passes each request straight to its reactive event; the rewarded callback travels as the event's
 * value and is not called here.
 */
#include "Scripts/GameCore/Connectors/AdsConnector.h"

#include <utility>

namespace GameCore::Connectors {

void AdsConnector::ShowInterstitial() { _showInterstitialEvent.Trigger(); }

void AdsConnector::ShowRewarded(RewardedCallback callback) { _showRewardedEvent.Trigger(callback); }

void AdsConnector::RewardedUnanswered() { _rewardedUnansweredEvent.Trigger(); }

} // namespace GameCore::Connectors
