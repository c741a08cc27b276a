/*
 * Holds the scene parts of the account popup and the events by which its operations leave it. A
 * presenter subscribes through the accessors and binds an EmailPopupViewModel; BindInner then
 * connects the buttons and the view model's properties to the methods declared here. State lives
 * in the view model and typed text in the input fields, so the popup itself stores only its parts
 * and events.
 */
#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Data/ForgetData.h"
#include "Scripts/GameCore/Data/LoginData.h"
#include "Scripts/GameCore/Data/RegistrationData.h"
#include "Scripts/UI/Popups/EmailPopupViewModel.h"
#include "Scripts/UI/Popups/EmailState.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::Popups {

// The e-mail account: registration in two steps, login and the logged-in view. Each account
// operation is raised as an event for the presenter, which talks to the backend. The views
// switch at once on a button, except after a login, which only the presenter moves on once the
// backend has answered. Passwords are cleared whenever the popup hides.
class EmailPopup final : public ::Utils::MVVM::Popup<EmailPopupViewModel> {
public:
    template <typename T>
    using Ref = Platform::Engine::Ref<T>;

    // The scene objects the popup works on, passed in as one value. Many neighbours share a type,
    // so positional initialisation with two of them swapped would still compile; keep the order
    // when adding one.
    struct Parts {
        Ref<Platform::Engine::GameObject> registrationState;
        // Step 1 is shown for RegistrationStep::Email, step 2 for RegistrationStep::Password.
        Ref<Platform::Engine::GameObject> registrationStateStep1;
        Ref<Platform::Engine::GameObject> registrationStateStep2;
        Ref<Platform::Engine::GameObject> loginState;
        Ref<Platform::Engine::GameObject> loggedState;
        Ref<Platform::UI::InputField> registrationEmailInput;
        // Sent along beside the address in RegistrationData; the popup itself does not compare the
        // two.
        Ref<Platform::UI::InputField> registrationEmailConfirmInput;
        Ref<Platform::UI::InputField> registrationReferralInput;
        Ref<Platform::UI::Button> registrationNextButton;
        Ref<Platform::UI::InputField> registrationPasswordInput;
        Ref<Platform::UI::InputField> registrationPasswordConfirmInput;
        Ref<Platform::UI::Button> registrationDoneButton;
        Ref<Platform::UI::Button> registrationLoginButton;
        // Read by both the login and the forgotten-password handler.
        Ref<Platform::UI::InputField> loginEmailInput;
        Ref<Platform::UI::InputField> loginPasswordInput;
        Ref<Platform::UI::Button> loginForgetButton;
        Ref<Platform::UI::Button> loginLoginButton;
        Ref<Platform::UI::Button> loginRegisterButton;
        // Label of the logged-in view, filled from the view model when it is bound.
        Ref<Platform::UI::Text> email;
        Ref<Platform::UI::Button> logoutButton;
        Ref<Platform::UI::Button> deleteButton;
        Ref<Platform::UI::Button> closeButton;
    };

    explicit EmailPopup(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<GameCore::Data::RegistrationData>& RegistrationEvent() {
        // Callers get the subscribing interface, not the ReactiveEvent itself; triggering is left
        // to the click handlers. The other accessors work the same way.
        return _registrationEvent;
    }
    ::Utils::Reactive::IReactiveSubscription<GameCore::Data::ForgetData>& ForgetEvent() { return _forgetEvent; }
    ::Utils::Reactive::IReactiveSubscription<GameCore::Data::LoginData>& LoginEvent() { return _loginEvent; }
    ::Utils::Reactive::IReactiveSubscription<>& LogoutEvent() { return _logoutEvent; }
    ::Utils::Reactive::IReactiveSubscription<>& DeleteEvent() { return _deleteEvent; }

    void OnNextClick();
    void OnDoneClick();
    void OnAlreadyRegisteredClick();
    void OnForgetClick();
    void OnLoginClick();
    void OnNotRegisteredClick();
    void OnLogoutClick();
    void OnDeleteClick();

    // Callbacks of the view model's State and Step. They only draw: calling them directly would
    // leave the screen and the view model at odds, so change the view through SetState and
    // SetStep.
    void UpdateState(const EmailState& value);
    void UpdateStep(const RegistrationStep& value);

protected:
    void BindInner(const std::shared_ptr<EmailPopupViewModel>& vm) override;
    void OnDisable() override;

private:
    // Hides without raising any of the account events.
    void OnClose() { Hide(); }
    void Listen(Platform::UI::Button& button, void (EmailPopup::*handler)());

    Parts _parts;
    ::Utils::Reactive::ReactiveEvent<GameCore::Data::RegistrationData> _registrationEvent;
    ::Utils::Reactive::ReactiveEvent<GameCore::Data::ForgetData> _forgetEvent;
    ::Utils::Reactive::ReactiveEvent<GameCore::Data::LoginData> _loginEvent;
    ::Utils::Reactive::ReactiveEvent<> _logoutEvent;
    ::Utils::Reactive::ReactiveEvent<> _deleteEvent;
};

} // namespace UI::Popups
