#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Scripts/UI/Popups/EmailState.h"
#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

namespace UI::Popups {

// The account e-mail the popup was opened with, and the view and registration step on screen.
// A bound e-mail opens the logged-in view, none the registration at its e-mail step.
class EmailPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    explicit EmailPopupViewModel(std::optional<std::string> email) : _email(std::move(email)) {
        SetState(_email && !_email->empty() ? EmailState::Logged : EmailState::Registration);
    }

    const std::optional<std::string>& Email() const { return _email; }
    ::Utils::Reactive::IReactiveProperty<EmailState>& State() { return _state; }
    ::Utils::Reactive::IReactiveProperty<RegistrationStep>& Step() { return _step; }

    void SetState(EmailState state) { _state.Set(state); }
    void SetStep(RegistrationStep step) { _step.Set(step); }

private:
    std::optional<std::string> _email;
    ::Utils::Reactive::ReactiveProperty<EmailState> _state;
    ::Utils::Reactive::ReactiveProperty<RegistrationStep> _step;
};

} // namespace UI::Popups
