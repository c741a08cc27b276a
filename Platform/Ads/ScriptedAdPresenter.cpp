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
    _showing = std::move(done);
}

void ScriptedAdPresenter::Finish(AdOutcome outcome) {
    if (!_showing) {
        return;
    }
    Done done = std::move(_showing);
    _showing = nullptr;
    done(outcome);
}

} // namespace Platform::Ads
