#pragma once

#include "Platform/Ads/IAdPresenter.h"

#include <deque>
#include <optional>

namespace Platform::Ads {

// The headless presenter: each advertisement ends with the next queued outcome, else with the
// automatic outcome (Completed unless changed); without either it stays on screen until Finish,
// which ends the oldest one on screen.
class ScriptedAdPresenter final : public IAdPresenter {
public:
    void QueueOutcome(AdOutcome outcome) { _queued.push_back(outcome); }
    void SetAutoOutcome(std::optional<AdOutcome> outcome) { _auto = outcome; }

    bool IsShowing() const { return !_showing.empty(); }
    int ShowingCount() const { return static_cast<int>(_showing.size()); }
    // Ends the advertisement on screen, if any.
    void Finish(AdOutcome outcome);
    int PresentedCount() const { return _presented; }

    void Present(const AdMetadata& ad, Done done) override;

private:
    std::deque<AdOutcome> _queued;
    std::optional<AdOutcome> _auto = AdOutcome::Completed;
    std::deque<Done> _showing;
    int _presented = 0;
};

} // namespace Platform::Ads
