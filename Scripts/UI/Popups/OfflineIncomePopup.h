/*
 * Declares a popup with two answers, both reported through one bool event. The constructor takes
 * the scene parts, BindInner fills the three texts and connects the two buttons, and the click
 * handlers report the answer and close.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/OfflineIncomePopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// The income earned while away. Multiply (ClickEvent with true) or take it plain (false); either
// button raises the event, then closes the popup.
class OfflineIncomePopup final : public ::Utils::MVVM::Popup<OfflineIncomePopupViewModel> {
public:
    // Localization key of the button text, which takes the formatted plain income as its only
    // argument.
    static constexpr const char* TakeValueKey = "button-take-value";

    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> incomeText;
        Platform::Engine::Ref<Platform::UI::Text> multipliedIncomeText;
        Platform::Engine::Ref<Platform::UI::Text> buttonText;
        Platform::Engine::Ref<Platform::UI::Button> multiplyButton;
        Platform::Engine::Ref<Platform::UI::Button> skipButton;
    };

    explicit OfflineIncomePopup(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<bool>& ClickEvent() { return _clickEvent; }

    // Public, so an answer can also be given without a click, with the same event and the same
    // closing.
    void OnMultiplyClick();
    void OnSkipClick();

protected:
    void BindInner(const std::shared_ptr<OfflineIncomePopupViewModel>& vm) override;

private:
    // Checked once in the constructor and dereferenced without a test afterwards.
    Platform::Engine::Ref<Platform::UI::Text> _incomeText;
    Platform::Engine::Ref<Platform::UI::Text> _multipliedIncomeText;
    Platform::Engine::Ref<Platform::UI::Text> _buttonText;
    Platform::Engine::Ref<Platform::UI::Button> _multiplyButton;
    Platform::Engine::Ref<Platform::UI::Button> _skipButton;
    ::Utils::Reactive::ReactiveEvent<bool> _clickEvent;
};

} // namespace UI::Popups
