#pragma once

#include "Platform/Ads/IAdPresenter.h"

namespace Platform::Ads {

// The window's presenter: an advertisement is a full-screen overlay over the game with the
// network's name, a countdown of unscaled seconds and a close button. The countdown running
// out completes it; the close button ends it early. Without a running engine the advertisement
// completes at once.
class CountdownAdPresenter final : public IAdPresenter {
public:
    explicit CountdownAdPresenter(float rewardedSeconds = 5.0f, float interstitialSeconds = 3.0f)
        : _rewardedSeconds(rewardedSeconds), _interstitialSeconds(interstitialSeconds) {}

    void Present(const AdMetadata& ad, Done done) override;

    // The name of the overlay's root object in the run-wide scene.
    static constexpr const char* OverlayName = "AdOverlay";

private:
    float _rewardedSeconds;
    float _interstitialSeconds;
};

} // namespace Platform::Ads
