#pragma once

namespace Platform::Ads {

// How an advertisement on screen ended: watched to the end, or closed by the player before.
enum class AdOutcome { Completed, ClosedEarly };

} // namespace Platform::Ads
