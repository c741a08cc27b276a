/*
 * Runs a wheel spin from tap to prize. RequestSpin locks both spin buttons and raises the popup's
 * SpinEvent; the answer comes back through the view model's SpinEvent to OnSpin, which starts
 * Turn. Turn unlocks the buttons at the end and raises EndSpinEvent, while ReleaseSpin unlocks
 * them after a spin without a prize. These steps share _spinPending as the lock, and _showing,
 * raised at each binding, tells one showing from the next.
 */
#include "Scripts/UI/Popups/WheelPopup.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Platform/Tasks/Delay.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

namespace Tween = Platform::Tween;
using ::Utils::MVVM::MVVMExtensions;
using ::Utils::Reactive::ReactiveExtensions;

WheelPopup::WheelPopup(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("WheelPopup");
    required(_parts.spinForAdsButton, "spinForAdsButton")(_parts.spinForGemsButton, "spinForGemsButton");
    required(_parts.closeButton, "closeButton")(_parts.buttonsPanel, "buttonsPanel")(_parts.wheel, "wheel");
    // The texts are taken before BindInner writes any amounts, so each binding starts from the
    // bare label instead of adding a second amount. An empty label reference still gets an empty
    // string, which keeps both lists on the same index.
    for (const auto& label : _parts.prizeLabels) {
        _prizeDescriptions.push_back(label ? label->GetText() : std::string());
    }
}

// The angle is first brought into one positive turn, as fmod keeps the sign of its input: -120
// becomes 240 and counts as upside down, while -90 becomes 270 and, like 90 itself, does not.
bool WheelPopup::ReadsUpsideDown(float degrees) {
    const float turn = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    return turn > 90.0f && turn < 270.0f;
}

void WheelPopup::SetRewards(std::int32_t rewards) {
    // TargetAngle divides by this count, so zero must not get in.
    if (rewards < 1) {
        throw std::invalid_argument("The wheel needs at least one sector");
    }
    _rewards = rewards;
}

float WheelPopup::TargetAngle(std::int32_t rewards, std::int32_t turns, std::int32_t reward) {
    // 32-bit integer steps that wrap like the rest of the game's int arithmetic, the division
    // truncating toward zero.
    const auto wrap = [](std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); };
    // With 6 sectors, 5 turns and prize 2, the sector part is (6 - 2) * 360 / 6 = 240 and the
    // turns give 1800. The result is -2040, which rests at 120 degrees, two sectors of 60. Prize 0
    // gives a sector part of 360, so the wheel ends at -2160, a whole turn more than the five.
    const std::int32_t sector = wrap(static_cast<std::int64_t>(wrap(static_cast<std::int64_t>(rewards) - reward)) * 360);
    const std::int32_t whole = wrap(static_cast<std::int64_t>(turns) * 360);
    return static_cast<float>(wrap(-static_cast<std::int64_t>(sector / rewards) - whole));
}

void WheelPopup::BindInner(const std::shared_ptr<WheelPopupViewModel>& vm) {
    const auto& amounts = vm->PrizeAmounts();
    for (std::size_t p = 0; p < _parts.prizeLabels.size(); ++p) {
        if (Platform::UI::Text* label = _parts.prizeLabels[p].Get(); label != nullptr) {
            std::string text = _prizeDescriptions[p];
            // The amount list may be shorter than the label list or hold gaps; such labels keep
            // their own text.
            if (p < amounts.size() && amounts[p]) {
                text += "\n" + UI::Utils::LargeNumberFormatter::FormatNumber(*amounts[p]);
            }
            label->SetText(std::move(text));
        }
    }
    ++_showing;
    _spinPending = false;
    SetSpinButtonsInteractable(true);
    MVVMExtensions::AddTo(vm->SpinEvent().Subscribe({this, &WheelPopup::OnSpin}), *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_parts.spinForAdsButton, {this, &WheelPopup::SpinForAds}),
                          *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_parts.spinForGemsButton, {this, &WheelPopup::SpinForGems}),
                          *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_parts.closeButton, {this, &WheelPopup::OnClose}), *this);
}

void WheelPopup::RequestSpin(Currency currency) {
    if (_spinPending) {
        return;
    }
    // The lock is set before the event is raised, so a listener that calls ReleaseSpin at once
    // finds a pending spin to release. Set afterwards, it would leave the buttons locked.
    _spinPending = true;
    SetSpinButtonsInteractable(false);
    _spinEvent.Trigger(currency);
}

void WheelPopup::ReleaseSpin(std::uint64_t showing) {
    if (showing != _showing || !_spinPending) {
        return;
    }
    _spinPending = false;
    SetSpinButtonsInteractable(true);
}

void WheelPopup::SetSpinButtonsInteractable(bool value) {
    _parts.spinForAdsButton->SetInteractable(value);
    _parts.spinForGemsButton->SetInteractable(value);
}

// The coroutine takes its own popup reference and a copy of the prize, because it goes on after
// this call has returned.
void WheelPopup::OnSpin(const std::int32_t& reward) { Turn(Platform::Engine::Ref<WheelPopup>(*this), reward).Forget(); }

Platform::Tasks::Task<void> WheelPopup::Turn(Platform::Engine::Ref<WheelPopup> popup, std::int32_t reward) {
    popup->_parts.buttonsPanel->SetActive(false);
    const float z = TargetAngle(popup->_rewards, popup->_turns, reward);
    auto turn = Tween::RotateTo(*popup->_parts.wheel, Platform::Engine::Vec3{0.0f, 0.0f, z}, 5.0f,
                                Tween::RotateMode::FastBeyond360);
    turn->SetEase(Tween::Ease::InOutCubic);
    co_await Tween::AwaitEnd(turn);
    co_await Platform::Tasks::Delay(1.0f);
    // A popup whose object is gone has nobody left to tell.
    if (!popup) {
        co_return;
    }
    // The popup is unlocked before EndSpinEvent is raised, so listeners find it ready for another
    // request.
    popup->_spinPending = false;
    popup->SetSpinButtonsInteractable(true);
    popup->_parts.buttonsPanel->SetActive(true);
    popup->_endSpinEvent.Trigger(reward);
}

} // namespace UI::Popups
