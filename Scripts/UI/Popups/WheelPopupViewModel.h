#pragma once

#include <cstdint>

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// Carries the backend's spin answer to the wheel: the list position of the won prize.
class WheelPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    ::Utils::Reactive::IReactiveSubscription<std::int32_t>& SpinEvent() { return _spinEvent; }

    void Spin(std::int32_t id) { _spinEvent.Trigger(id); }

private:
    ::Utils::Reactive::ReactiveEvent<std::int32_t> _spinEvent;
};

} // namespace UI::Popups
