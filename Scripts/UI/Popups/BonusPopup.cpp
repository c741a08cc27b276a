/*
 * Connects the popup's two buttons: accept raises AcceptEvent and then hides, close only hides.
 */
#include "Scripts/UI/Popups/BonusPopup.h"

#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

BonusPopup::BonusPopup(Parts parts)
    : _acceptButton(std::move(parts.acceptButton)), _closeButton(std::move(parts.closeButton)) {
    ::Utils::MVVM::RequiredParts("BonusPopup")(_acceptButton, "acceptButton")(_closeButton, "closeButton");
}

// The view model is unnamed because nothing of it is shown; binding only attaches the button
// handlers, which end with the popup.
void BonusPopup::BindInner(const std::shared_ptr<BonusPopupViewModel>&) {
    using ::Utils::MVVM::MVVMExtensions;
    using ::Utils::Reactive::ReactiveExtensions;
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_acceptButton, {this, &BonusPopup::OnAccept}), *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_closeButton, {this, &BonusPopup::OnClose}), *this);
}

void BonusPopup::OnAccept() {
    // Raised before Hide, so listeners are called while the popup has not yet been told to close.
    _acceptEvent.Trigger();
    Hide();
}

} // namespace UI::Popups
