#pragma once

#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Scripts/UI/Popups/NoInternetPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"

namespace UI::Popups {

// Tells that the backend cannot be reached; its button runs the reconnect, then closes the popup.
// A popup that the reconnect shows at once replaces this one and stays on screen.
class NoInternetPopup final : public ::Utils::MVVM::Popup<NoInternetPopupViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Button> button;
    };

    explicit NoInternetPopup(Parts parts);

    void OnClick();

protected:
    void BindInner(const std::shared_ptr<NoInternetPopupViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Button> _button;
};

} // namespace UI::Popups
