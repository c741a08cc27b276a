/*
 * Carries the blue box's state between the panel's setup and its view: the setters push values
 * into reactive properties the view binds to, and a tap travels the other way as an event. Values
 * pass through without checks or conversion.
 */
#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::BottomPanel {

// The blue box button: its fill toward the next box, the seconds until it, and its taps.
class BlueBoxViewModel final : public ::Utils::MVVM::ViewModel {
public:
    ::Utils::Reactive::IReactiveProperty<float>& Progress() { return _progress; }
    ::Utils::Reactive::IReactiveProperty<int>& SecondsLeft() { return _secondsLeft; }
    ::Utils::Reactive::IReactiveSubscription<>& ClickEvent() { return _clickEvent; }

    void ButtonClick() { _clickEvent.Trigger(); }
    void SetProgress(float progress) { _progress.Set(progress); }
    // Zero or less is accepted: the view then shows an empty timer text.
    void SetSecondsLeft(int seconds) { _secondsLeft.Set(seconds); }

private:
    ::Utils::Reactive::ReactiveProperty<float> _progress;
    ::Utils::Reactive::ReactiveProperty<int> _secondsLeft;
    ::Utils::Reactive::ReactiveEvent<> _clickEvent;
};

} // namespace UI::BottomPanel
