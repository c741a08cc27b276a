#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/WheelPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// The wheel of fortune. A spin button asks for a spin (SpinEvent); when the answer names the
// prize, the wheel turns to that prize's sector, rests a second and announces the end
// (EndSpinEvent). The popup neither pays nor checks anything itself. Between a spin request and
// its outcome the spin buttons take no taps, so one request is paid for once.
class WheelPopup final : public ::Utils::MVVM::Popup<WheelPopupViewModel> {
public:
    using Currency = Orvel::Core::State::Data::Currency;

    struct Parts {
        Platform::Engine::Ref<Platform::UI::Button> spinForAdsButton;
        Platform::Engine::Ref<Platform::UI::Button> spinForGemsButton;
        Platform::Engine::Ref<Platform::UI::Button> closeButton;
        Platform::Engine::Ref<Platform::Engine::GameObject> buttonsPanel;
        Platform::Engine::Ref<Platform::Engine::RectTransform> wheel;
        // The prizes' labels on the wheel, by list position; each keeps the text it has when the
        // popup is made and adds the amount the view model gives for its position.
        std::vector<Platform::Engine::Ref<Platform::UI::Text>> prizeLabels;
    };

    explicit WheelPopup(Parts parts);

    // The sectors on the wheel art (at least 1) and the whole turns added to every spin.
    std::int32_t Rewards() const { return _rewards; }
    void SetRewards(std::int32_t rewards);
    std::int32_t Turns() const { return _turns; }
    void SetTurns(std::int32_t turns) { _turns = turns; }

    ::Utils::Reactive::IReactiveSubscription<Currency>& SpinEvent() { return _spinEvent; }
    ::Utils::Reactive::IReactiveSubscription<std::int32_t>& EndSpinEvent() { return _endSpinEvent; }

    // The z angle the wheel ends at for the prize position: whole turns, then the sector.
    static float TargetAngle(std::int32_t rewards, std::int32_t turns, std::int32_t reward);
    // Whether a label turned by this many degrees (counterclockwise) reads upside down.
    static bool ReadsUpsideDown(float degrees);

    // Starts the turn to the prize; it runs on its own to the end, also when the popup is hidden.
    void OnSpin(const std::int32_t& reward);

    // Identifies one showing, so that a late answer about an earlier one changes nothing.
    std::uint64_t Showing() const { return _showing; }
    // The spin asked for during that showing ended without a prize (an advertisement that failed
    // or was closed early, a spin the backend refused): the buttons take taps again.
    void ReleaseSpin(std::uint64_t showing);
    // Whether a spin request is awaiting its outcome.
    bool SpinPending() const { return _spinPending; }

protected:
    void BindInner(const std::shared_ptr<WheelPopupViewModel>& vm) override;

private:
    void SpinForAds() { RequestSpin(Currency::Ads); }
    void SpinForGems() { RequestSpin(Currency::Gems); }
    void OnClose() { Hide(); }
    void RequestSpin(Currency currency);
    void SetSpinButtonsInteractable(bool value);
    static Platform::Tasks::Task<void> Turn(Platform::Engine::Ref<WheelPopup> popup, std::int32_t reward);

    Parts _parts;
    std::vector<std::string> _prizeDescriptions;
    std::int32_t _rewards = 6;
    std::int32_t _turns = 5;
    std::uint64_t _showing = 0;
    bool _spinPending = false;
    ::Utils::Reactive::ReactiveEvent<Currency> _spinEvent;
    ::Utils::Reactive::ReactiveEvent<std::int32_t> _endSpinEvent;
};

} // namespace UI::Popups
