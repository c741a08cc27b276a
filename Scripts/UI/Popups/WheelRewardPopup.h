/*
 * Keeps the three widgets of the prize popup, which must be there before a view model is bound, as
 * BindInner uses them unchecked.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/WheelRewardPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"

namespace UI::Popups {

// The wheel's prize: its icon and description; the button closes.
class WheelRewardPopup final : public ::Utils::MVVM::Popup<WheelRewardPopupViewModel> {
public:
    // Passes the widgets to the constructor, which moves each into its own field.
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Image> icon;
        Platform::Engine::Ref<Platform::UI::Text> description;
        Platform::Engine::Ref<Platform::UI::Button> button;
    };

    explicit WheelRewardPopup(Parts parts);

protected:
    void BindInner(const std::shared_ptr<WheelRewardPopupViewModel>& vm) override;

private:
    // The button's handler; it hides the popup and reports nothing, so the prize is not claimed
    // through this class.
    void OnClose() { Hide(); }

    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Text> _description;
    Platform::Engine::Ref<Platform::UI::Button> _button;
};

} // namespace UI::Popups
