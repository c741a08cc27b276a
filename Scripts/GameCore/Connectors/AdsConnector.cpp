#include "Scripts/GameCore/Connectors/AdsConnector.h"

#include <utility>

namespace GameCore::Connectors {

void AdsConnector::ShowInterstitial() { _showInterstitialEvent.Trigger(); }

void AdsConnector::ShowRewarded(RewardedCallback callback) { _showRewardedEvent.Trigger(callback); }

} // namespace GameCore::Connectors
