/*
 * Runs a load, show and reload cycle for each advertisement type on top of AdMediation. AdsManager
 * forwards to a shared State, which timers, posted work and presenter callbacks hold only weakly,
 * so they do nothing once it is gone. StartLoad sets a timer, OnLoadDue makes the type ready, Show
 * uses that up and posts Open, and the presenter's answer posts End, which loads again.
 */
#include "Platform/Ads/AdsManager.h"

#include "Platform/Ads/AdMediation.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/MainThread.h"

#include <array>
#include <utility>

namespace Platform::Ads {

namespace {

// ready and loading are never both true: StartLoad refuses while either is set, and OnLoadDue
// clears loading before it sets ready.
struct TypeState {
    bool enabled = true;
    bool ready = false;
    bool loading = false;
    Tasks::TimerId loadTimer = 0;
};

std::size_t Index(AdType type) { return type == AdType::Interstitial ? 0 : 1; }

} // namespace

struct AdsManager::State : std::enable_shared_from_this<AdsManager::State> {
    std::array<TypeState, 2> types;
    // Counts shows from the accepted Show call until End, including the wait before Open; it
    // passes 1 only through overlapping shows.
    int showing = 0;

    AdSignal<> interstitialLoaded;
    AdSignal<> rewardedLoaded;
    AdSignal<AdMetadata> interstitialOpening;
    AdSignal<AdMetadata> rewardedOpening;
    AdSignal<> rewardedCompleted;
    AdSignal<std::string> rewardedFailedToShow;
    AdSignal<> rewardedClosed;

    // Runs the work in the next continuations phase, unless the manager is gone by then.
    template <typename Work>
    void Later(Work work) {
        Tasks::MainThread::Instance().Post([weak = weak_from_this(), work = std::move(work)]() mutable {
            // The locked pointer keeps State alive while the work runs, even if a listener
            // destroys the manager meanwhile.
            if (auto self = weak.lock()) {
                work(*self);
            }
        });
    }

    void StartLoad(AdType type) {
        TypeState& state = types[Index(type)];
        // Makes repeated calls harmless: with overlap on, Show has already begun a load by the
        // time End asks for one.
        if (!state.enabled || state.ready || state.loading) {
            return;
        }
        state.loading = true;
        auto& mainThread = Tasks::MainThread::Instance();
        // The delay is read once per load: at the default 1.0, a load begun at 10.0 falls due at
        // 11.0 and, without fill, again about 12.0.
        state.loadTimer = mainThread.AddTimer(
            mainThread.Now() + AdMediation::Instance().LoadSeconds(), [weak = weak_from_this(), type] {
                if (auto self = weak.lock()) {
                    self->OnLoadDue(type);
                }
            });
    }

    void OnLoadDue(AdType type) {
        TypeState& state = types[Index(type)];
        // Cleared before the fill check, because StartLoad returns at once while loading is still
        // set.
        state.loading = false;
        state.loadTimer = 0;
        if (!state.enabled) {
            return;
        }
        if (!AdMediation::Instance().HasFill(type)) {
            StartLoad(type);
            return;
        }
        state.ready = true;
        (type == AdType::Interstitial ? interstitialLoaded : rewardedLoaded).Raise();
    }

    void FailRewarded(std::string error) {
        Later([error = std::move(error)](State& self) { self.rewardedFailedToShow.Raise(error); });
    }

    void Show(AdType type) {
        TypeState& state = types[Index(type)];
        // The first failing check supplies the text. A refusal returns before ready is cleared, so
        // a loaded advertisement stays available for a later call.
        std::string refusal;
        if (!state.enabled) {
            refusal = "Ad type is disabled";
        } else if (showing > 0 && !AdMediation::Instance().ShowsOverlap()) {
            refusal = "Another ad is showing";
        } else if (!state.ready) {
            refusal = "Ad is not ready";
        }
        if (!refusal.empty()) {
            if (type == AdType::Rewarded) {
                FailRewarded(std::move(refusal));
            } else {
                Log::Debug("Interstitial not shown: " + refusal);
            }
            return;
        }
        state.ready = false;
        // Taken only after the checks above pass, so a refused show does not use up the scripted
        // failure. The loaded advertisement is spent either way, hence the new load.
        if (auto failure = AdMediation::Instance().TakeShowFailure(type)) {
            if (type == AdType::Rewarded) {
                FailRewarded(std::move(*failure));
            }
            StartLoad(type);
            return;
        }
        // Counted now rather than in Open, so that a second Show before the next phase is already
        // refused when overlap is off.
        ++showing;
        if (AdMediation::Instance().ShowsOverlap()) {
            StartLoad(type);
        }
        Later([type](State& self) { self.Open(type); });
    }

    void Open(AdType type) {
        // A copy, so a listener that rescripts the mediation does not change what is presented.
        AdMetadata metadata = AdMediation::Instance().OpeningMetadata(type);
        (type == AdType::Interstitial ? interstitialOpening : rewardedOpening).Raise(metadata);
        // The presenter may answer inside Present; posting End keeps the closing events out of
        // this call.
        AdMediation::Instance().Presenter().Present(metadata, [weak = weak_from_this(), type](AdOutcome outcome) {
            if (auto self = weak.lock()) {
                self->Later([type, outcome](State& state) { state.End(type, outcome); });
            }
        });
    }

    void End(AdType type, AdOutcome outcome) {
        // Balances the increment in Show, which is why a presenter must report exactly once.
        --showing;
        if (type == AdType::Rewarded) {
            if (outcome == AdOutcome::Completed) {
                rewardedCompleted.Raise();
            }
            rewardedClosed.Raise();
        }
        StartLoad(type);
    }

    void SetEnabled(AdType type, bool enabled) {
        TypeState& state = types[Index(type)];
        if (state.enabled == enabled) {
            return;
        }
        state.enabled = enabled;
        if (enabled) {
            StartLoad(type);
            return;
        }
        // An advertisement already on screen is left to finish; the StartLoad in its End returns
        // while the type is off.
        state.ready = false;
        if (state.loading) {
            // Without this, switching off and on again quickly would let the old timer answer for
            // the new load.
            Tasks::MainThread::Instance().CancelTimer(state.loadTimer);
            state.loading = false;
            state.loadTimer = 0;
        }
    }
};

AdsManager::AdsManager() : _state(std::make_shared<State>()) {
    _state->StartLoad(AdType::Interstitial);
    _state->StartLoad(AdType::Rewarded);
}

AdsManager::~AdsManager() {
    for (auto& type : _state->types) {
        if (type.loading) {
            Tasks::MainThread::Instance().CancelTimer(type.loadTimer);
        }
    }
}

bool AdsManager::IsReady(AdType type) const {
    const TypeState& state = _state->types[Index(type)];
    return state.enabled && state.ready;
}

void AdsManager::Show(AdType type) { _state->Show(type); }
void AdsManager::SetEnabled(AdType type, bool enabled) { _state->SetEnabled(type, enabled); }
bool AdsManager::IsEnabled(AdType type) const { return _state->types[Index(type)].enabled; }
bool AdsManager::IsShowing() const { return _state->showing > 0; }

AdSignal<>& AdsManager::InterstitialLoaded() { return _state->interstitialLoaded; }
AdSignal<>& AdsManager::RewardedLoaded() { return _state->rewardedLoaded; }
AdSignal<AdMetadata>& AdsManager::InterstitialOpening() { return _state->interstitialOpening; }
AdSignal<AdMetadata>& AdsManager::RewardedOpening() { return _state->rewardedOpening; }
AdSignal<>& AdsManager::RewardedCompleted() { return _state->rewardedCompleted; }
AdSignal<std::string>& AdsManager::RewardedFailedToShow() { return _state->rewardedFailedToShow; }
AdSignal<>& AdsManager::RewardedClosed() { return _state->rewardedClosed; }

} // namespace Platform::Ads
