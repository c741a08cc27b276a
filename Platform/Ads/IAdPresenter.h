#pragma once

#include "Platform/Ads/AdMetadata.h"
#include "Platform/Ads/AdOutcome.h"

#include <functional>

namespace Platform::Ads {

// Puts an advertisement on screen and says how it ended. `done` is called once, at any time
// (also inside Present); the manager delivers the resulting events later on the main thread.
class IAdPresenter {
public:
    using Done = std::function<void(AdOutcome)>;

    virtual ~IAdPresenter() = default;
    virtual void Present(const AdMetadata& ad, Done done) = 0;
};

} // namespace Platform::Ads
