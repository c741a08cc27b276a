#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// Carries the backend's spin answer to the wheel: the list position of the won prize. It also
// holds what the prizes pay at this showing where the prize's own label cannot say it (the money
// prize's coins), by list position; none where there is nothing to add.
class WheelPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    WheelPopupViewModel() = default;
    explicit WheelPopupViewModel(std::vector<std::optional<double>> prizeAmounts)
        : _prizeAmounts(std::move(prizeAmounts)) {}

    const std::vector<std::optional<double>>& PrizeAmounts() const { return _prizeAmounts; }

    ::Utils::Reactive::IReactiveSubscription<std::int32_t>& SpinEvent() { return _spinEvent; }

    void Spin(std::int32_t id) { _spinEvent.Trigger(id); }

private:
    std::vector<std::optional<double>> _prizeAmounts;
    ::Utils::Reactive::ReactiveEvent<std::int32_t> _spinEvent;
};

} // namespace UI::Popups
