#pragma once

#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/AlertPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"

namespace UI::Popups {

// A message with one button. A button with an action runs it and leaves the alert on screen (the
// launch sequence's alerts open the store page or quit); one without an action closes the alert.
class AlertPopup final : public ::Utils::MVVM::Popup<AlertPopupViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> text;
        Platform::Engine::Ref<Platform::UI::Text> buttonLabel;
        Platform::Engine::Ref<Platform::UI::Button> button;
    };

    explicit AlertPopup(Parts parts);

protected:
    void BindInner(const std::shared_ptr<AlertPopupViewModel>& vm) override;

private:
    void OnClick();

    Platform::Engine::Ref<Platform::UI::Text> _text;
    Platform::Engine::Ref<Platform::UI::Text> _buttonLabel;
    Platform::Engine::Ref<Platform::UI::Button> _button;
};

} // namespace UI::Popups
