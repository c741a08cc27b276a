/*
 * Declares a one-button popup: the constructor takes its two scene parts, BindInner fills the
 * label from a GiftPopupViewModel, and the click leaves through an event without a value.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/GiftPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// The free gems. Its only button grants the gift: ClickEvent, then the popup closes.
class GiftPopup final : public ::Utils::MVVM::Popup<GiftPopupViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> gems;
        Platform::Engine::Ref<Platform::UI::Button> button;
    };

    explicit GiftPopup(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<>& ClickEvent() { return _clickEvent; }

    // Passes no amount along, so a listener has to know the number of gems from elsewhere.
    void OnClick();

protected:
    void BindInner(const std::shared_ptr<GiftPopupViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Text> _gems;
    Platform::Engine::Ref<Platform::UI::Button> _button;
    ::Utils::Reactive::ReactiveEvent<> _clickEvent;
};

} // namespace UI::Popups
