#pragma once

#include <functional>
#include <utility>

#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// What the no-internet popup's reconnect button runs (empty: it only closes the popup).
class NoInternetPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    explicit NoInternetPopupViewModel(std::function<void()> reconnectAction)
        : _reconnectAction(std::move(reconnectAction)) {}

    const std::function<void()>& ReconnectAction() const { return _reconnectAction; }

private:
    std::function<void()> _reconnectAction;
};

} // namespace UI::Popups
