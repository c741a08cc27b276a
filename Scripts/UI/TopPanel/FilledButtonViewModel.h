#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::TopPanel {

// A button whose fill shows how far an action is from being available (1 or more: available).
class FilledButtonViewModel final : public ::Utils::MVVM::ViewModel {
public:
    ::Utils::Reactive::IReactiveProperty<float>& Progress() { return _progress; }
    ::Utils::Reactive::IReactiveSubscription<>& ButtonClickEvent() { return _buttonClickEvent; }

    void ButtonClick() { _buttonClickEvent.Trigger(); }
    void SetProgress(float progress) { _progress.Set(progress); }

private:
    ::Utils::Reactive::ReactiveProperty<float> _progress;
    ::Utils::Reactive::ReactiveEvent<> _buttonClickEvent;
};

} // namespace UI::TopPanel
