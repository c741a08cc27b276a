/*
 * Declares a popup that reports a single decision: listeners of AcceptEvent hear of an acceptance,
 * while a plain close raises no event of this class.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Scripts/UI/Popups/BonusPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// The offer of a caught flying bonus: accept (AcceptEvent, then close) or close.
class BonusPopup final : public ::Utils::MVVM::Popup<BonusPopupViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Button> acceptButton;
        Platform::Engine::Ref<Platform::UI::Button> closeButton;
    };

    explicit BonusPopup(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<>& AcceptEvent() { return _acceptEvent; }

    // The accept button's handler, public so that other code can accept without a tap and get the
    // same event and close.
    void OnAccept();

protected:
    void BindInner(const std::shared_ptr<BonusPopupViewModel>& vm) override;

private:
    // Leaves AcceptEvent alone, which is the whole difference from OnAccept.
    void OnClose() { Hide(); }

    Platform::Engine::Ref<Platform::UI::Button> _acceptButton;
    Platform::Engine::Ref<Platform::UI::Button> _closeButton;
    ::Utils::Reactive::ReactiveEvent<> _acceptEvent;
};

} // namespace UI::Popups
