/*
 * Holds the two currency amounts between whoever sets them and the view that shows them, as
 * observable properties.
 */
#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <cstdint>

namespace UI::TopPanel {

// The money and gems counters of the top panel.
class ResourcesViewModel final : public ::Utils::MVVM::ViewModel {
public:
    ::Utils::Reactive::IReactiveProperty<double>& Money() { return _money; }
    ::Utils::Reactive::IReactiveProperty<std::int32_t>& Gems() { return _gems; }

    // Stored unrounded; shortening the number is left to the view. The signature fits a direct
    // subscription to a money event.
    void SetMoney(double money) { _money.Set(money); }
    void SetGems(std::int32_t gems) { _gems.Set(gems); }

private:
    ::Utils::Reactive::ReactiveProperty<double> _money;
    ::Utils::Reactive::ReactiveProperty<std::int32_t> _gems;
};

} // namespace UI::TopPanel
