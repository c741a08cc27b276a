/*
 * Connects the two buttons at binding: accept raises the accept event and hides the popup, close
 * just hides it. The view model carries no data, so binding ignores it.
 */
#include "Scripts/UI/Popups/BonusPopup.h"

#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

BonusPopup::BonusPopup(Platform::Engine::Ref<Platform::UI::Button> acceptButton,
                       Platform::Engine::Ref<Platform::UI::Button> closeButton)
    : _acceptButton(std::move(acceptButton)), _closeButton(std::move(closeButton)) {}

void BonusPopup::BindInner(const std::shared_ptr<BonusPopupViewModel>&) {
    using ::Utils::MVVM::MVVMExtensions;
    using ::Utils::Reactive::ReactiveExtensions;
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_acceptButton, {this, &BonusPopup::OnAccept}), *this);
    MVVMExtensions::AddTo(ReactiveExtensions::Subscribe(*_closeButton, {this, &BonusPopup::OnClose}), *this);
}

void BonusPopup::OnAccept() {
    // Raised before hiding, so subscribers learn of the acceptance before the popup closes.
    _acceptEvent.Trigger();
    Hide();
}

} // namespace UI::Popups
