/*
 * Builds the advertisement overlay from engine objects and lets an AdCountdown component on its
 * root decide how it ends. Present creates the texts and the close button, then hands the done
 * callback to the countdown. Time running out, the button and destruction of the overlay all lead
 * to Finish, which reports a single outcome.
 */
#include "Platform/Ads/CountdownAdPresenter.h"

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cmath>
#include <string>
#include <utility>

namespace Platform::Ads {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

// Counts the overlay down and ends it, once, with its outcome.
class AdCountdown final : public Engine::Behaviour {
public:
    AdCountdown(float seconds, UI::Text& counter, IAdPresenter::Done done)
        : _remaining(seconds), _counter(&counter), _done(std::move(done)) {
        Show();
    }

    void Update() override {
        // Unscaled time keeps the countdown moving when the game's time scale is zero.
        _remaining -= Engine::Time().UnscaledDeltaTime();
        if (_remaining <= 0.0f) {
            End(AdOutcome::Completed);
            return;
        }
        Show();
    }

    void End(AdOutcome outcome) {
        // An empty callback means the outcome was already reported, so a late click or update
        // changes nothing.
        if (!_done) {
            return;
        }
        Engine::Destroy(GetGameObject());
        Finish(outcome);
    }

    // An overlay destroyed by other means (the run ending) counts as closed.
    void OnDestroy() override { Finish(AdOutcome::ClosedEarly); }

private:
    void Finish(AdOutcome outcome) {
        if (!_done) {
            return;
        }
        // The callback leaves the member before it runs, so a nested call to Finish finds nothing
        // to report. A moved-from std::function has no guaranteed state, hence the explicit
        // nullptr.
        IAdPresenter::Done done = std::move(_done);
        _done = nullptr;
        done(outcome);
    }

    void Show() {
        if (_counter) {
            // Rounds up, so 4.2 seconds left shows 5 and 0.3 shows 1; the clamp keeps a negative
            // starting length at 0.
            _counter->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_remaining, 0.0f)))));
        }
    }

    float _remaining;
    Engine::Ref<UI::Text> _counter;
    IAdPresenter::Done _done;
};

// Size and offset are zeroed, so the anchors alone place the object as fractions of its parent:
// 0.25 to 0.75 is the middle half.
void Stretch(GameObject& object, Vec2 anchorMin, Vec2 anchorMax) {
    object.Rect().SetAnchors(anchorMin, anchorMax);
    object.Rect().SetSizeDelta({0.0f, 0.0f});
    object.Rect().SetAnchoredPosition({0.0f, 0.0f});
}

UI::Text& AddText(GameObject& parent, const char* name, std::string text, float size, Vec2 min, Vec2 max) {
    GameObject& object = parent.CreateChild(name);
    Stretch(object, min, max);
    auto& label = object.AddComponent<UI::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    return label;
}

} // namespace

void CountdownAdPresenter::Present(const AdMetadata& ad, Done done) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) {
        done(AdOutcome::Completed);
        return;
    }
    GameObject& overlay = runtime->PersistentScene().CreateRoot(OverlayName);
    overlay.SetSortOrder(1'000'000);
    Stretch(overlay, {0.0f, 0.0f}, {1.0f, 1.0f});
    overlay.AddComponent<UI::Image>().SetColor(Color{0.05f, 0.05f, 0.08f, 0.92f});

    bool rewarded = ad.type == AdType::Rewarded;
    AddText(overlay, "Title", std::string(AdTypeName(ad.type)) + " advertisement", 56.0f, {0.1f, 0.7f}, {0.9f, 0.8f});
    AddText(overlay, "Network", ad.network, 40.0f, {0.1f, 0.62f}, {0.9f, 0.7f});
    // Created before the countdown, whose constructor writes the first number into it.
    UI::Text& counter = AddText(overlay, "Countdown", "", 160.0f, {0.3f, 0.4f}, {0.7f, 0.6f});

    GameObject& close = overlay.CreateChild("Close");
    Stretch(close, {0.25f, 0.15f}, {0.75f, 0.22f});
    close.AddComponent<UI::Image>().SetColor(Color{0.3f, 0.3f, 0.35f, 1.0f});
    auto& button = close.AddComponent<UI::Button>();
    AddText(close, "Label", rewarded ? "Close (no reward)" : "Close", 40.0f, {0.0f, 0.0f}, {1.0f, 1.0f});

    auto& countdown = overlay.AddComponent<AdCountdown>(rewarded ? _rewardedSeconds : _interstitialSeconds, counter,
                                                         std::move(done));
    // The callback now belongs to the countdown, so the button ends the advertisement through this
    // handle, tested before use.
    Engine::Ref<AdCountdown> handle(countdown);
    button.AddListener([handle] {
        if (handle) {
            handle->End(AdOutcome::ClosedEarly);
        }
    });
}

} // namespace Platform::Ads
