/*
 * Answers each Present from the queued outcomes, then the automatic one, and otherwise stores the
 * callback until Finish.
 */
#include "Platform/Ads/ScriptedAdPresenter.h"

#include <utility>

namespace Platform::Ads {

void ScriptedAdPresenter::Present(const AdMetadata&, Done done) {
    ++_presented;
    if (!_queued.empty()) {
        AdOutcome outcome = _queued.front();
        _queued.pop_front();
        done(outcome);
        return;
    }
    if (_auto) {
        done(*_auto);
        return;
    }
    _showing.push_back(std::move(done));
}

void ScriptedAdPresenter::Finish(AdOutcome outcome) {
    if (_showing.empty()) {
        return;
    }
    Done done = std::move(_showing.front());
    // Removed before the callback runs, so code called from it no longer counts this advertisement
    // as showing.
    _showing.pop_front();
    done(outcome);
}

} // namespace Platform::Ads
