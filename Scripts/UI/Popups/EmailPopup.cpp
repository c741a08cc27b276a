/*
 * Turns the account popup's inputs and buttons into view changes and account events. Binding ties
 * two view-model properties to scene objects: the state picks one of three views, the step one of
 * two registration pages. Clicks then take two paths. Navigation writes a property and leaves the
 * redraw to the binding, while an account operation reads the input fields and triggers an event
 * with the text as typed. Log-out and delete do both, the event first.
 */
#include "Scripts/UI/Popups/EmailPopup.h"

#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

using GameCore::Data::ForgetData;
using GameCore::Data::LoginData;
using GameCore::Data::RegistrationData;

// The checks read _parts, because the parameter has already been moved from. A new part needs its
// entry here as well: the binding and the click handlers dereference the refs without testing
// them.
EmailPopup::EmailPopup(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("EmailPopup");
    required(_parts.registrationState, "registrationState")(_parts.registrationStateStep1, "registrationStateStep1");
    required(_parts.registrationStateStep2, "registrationStateStep2")(_parts.loginState, "loginState");
    required(_parts.loggedState, "loggedState")(_parts.registrationEmailInput, "registrationEmailInput");
    required(_parts.registrationEmailConfirmInput, "registrationEmailConfirmInput");
    required(_parts.registrationReferralInput, "registrationReferralInput");
    required(_parts.registrationNextButton, "registrationNextButton");
    required(_parts.registrationPasswordInput, "registrationPasswordInput");
    required(_parts.registrationPasswordConfirmInput, "registrationPasswordConfirmInput");
    required(_parts.registrationDoneButton, "registrationDoneButton");
    required(_parts.registrationLoginButton, "registrationLoginButton")(_parts.loginEmailInput, "loginEmailInput");
    required(_parts.loginPasswordInput, "loginPasswordInput")(_parts.loginForgetButton, "loginForgetButton");
    required(_parts.loginLoginButton, "loginLoginButton")(_parts.loginRegisterButton, "loginRegisterButton");
    required(_parts.email, "email")(_parts.logoutButton, "logoutButton")(_parts.deleteButton, "deleteButton");
    required(_parts.closeButton, "closeButton");
}

void EmailPopup::BindInner(const std::shared_ptr<EmailPopupViewModel>& vm) {
    Add(vm->State().Bind({this, &EmailPopup::UpdateState}));
    Add(vm->Step().Bind({this, &EmailPopup::UpdateStep}));
    Listen(*_parts.registrationNextButton, &EmailPopup::OnNextClick);
    Listen(*_parts.registrationDoneButton, &EmailPopup::OnDoneClick);
    Listen(*_parts.registrationLoginButton, &EmailPopup::OnAlreadyRegisteredClick);
    Listen(*_parts.loginForgetButton, &EmailPopup::OnForgetClick);
    Listen(*_parts.loginLoginButton, &EmailPopup::OnLoginClick);
    Listen(*_parts.loginRegisterButton, &EmailPopup::OnNotRegisteredClick);
    // Written once per binding. The view model has no setter for the address, so showing another
    // one takes a new view model. Without an address the label is blank, and the view model then
    // starts in the registration view.
    _parts.email->SetText(vm->Email().value_or(""));
    Listen(*_parts.logoutButton, &EmailPopup::OnLogoutClick);
    Listen(*_parts.closeButton, &EmailPopup::OnClose);
    Listen(*_parts.deleteButton, &EmailPopup::OnDeleteClick);
}

// The one route by which buttons are wired: the subscription is handed to the popup by AddTo, so
// callers have nothing to keep. Handlers must be members without parameters.
void EmailPopup::Listen(Platform::UI::Button& button, void (EmailPopup::*handler)()) {
    ::Utils::MVVM::MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(button, {this, handler}),
                                         *this);
}

void EmailPopup::OnDisable() {
    // A password must not wait in a hidden popup for whoever opens it next.
    for (auto* input : {&_parts.registrationPasswordInput, &_parts.registrationPasswordConfirmInput,
                        &_parts.loginPasswordInput}) {
        // A Ref tests false once its object is gone, so an input that was destroyed earlier is
        // skipped and the others are still emptied. E-mail and referral inputs keep their text.
        if (*input) {
            (*input)->SetText("");
        }
    }
}

// Only turns the page. The addresses typed on the first page stay in their inputs until
// OnDoneClick reads them.
void EmailPopup::OnNextClick() {
    if (const auto& vm = ViewModel(); vm) {
        vm->SetStep(RegistrationStep::Password);
    }
}

// Collects the fields of both registration steps. The five arguments all come from GetText, so the
// compiler will not notice two of them swapped. Neither the view nor the step changes here.
void EmailPopup::OnDoneClick() {
    _registrationEvent.Trigger(RegistrationData(
        _parts.registrationEmailInput->GetText(), _parts.registrationEmailConfirmInput->GetText(),
        _parts.registrationPasswordInput->GetText(), _parts.registrationPasswordConfirmInput->GetText(),
        _parts.registrationReferralInput->GetText()));
}

void EmailPopup::OnAlreadyRegisteredClick() {
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Login);
    }
}

// Uses the address typed in the login view, and leaves that view on screen.
void EmailPopup::OnForgetClick() { _forgetEvent.Trigger(ForgetData(_parts.loginEmailInput->GetText())); }

void EmailPopup::OnLoginClick() {
    // The logged-in view follows only the backend's confirmation, which the presenter awaits.
    _loginEvent.Trigger(LoginData(_parts.loginEmailInput->GetText(), _parts.loginPasswordInput->GetText()));
}

void EmailPopup::OnNotRegisteredClick() {
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Registration);
    }
}

// The event is triggered while the state is still the logged-in one; the view changes afterwards.
// Log-out leads to the login view, deletion to the registration.
void EmailPopup::OnLogoutClick() {
    _logoutEvent.Trigger();
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Login);
    }
}

void EmailPopup::OnDeleteClick() {
    _deleteEvent.Trigger();
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Registration);
    }
}

// Sets all three views each time, so the previous state need not be known: Login gives false,
// true, false.
void EmailPopup::UpdateState(const EmailState& value) {
    _parts.registrationState->SetActive(value == EmailState::Registration);
    _parts.loginState->SetActive(value == EmailState::Login);
    _parts.loggedState->SetActive(value == EmailState::Logged);
}

void EmailPopup::UpdateStep(const RegistrationStep& value) {
    _parts.registrationStateStep1->SetActive(value == RegistrationStep::Email);
    _parts.registrationStateStep2->SetActive(value == RegistrationStep::Password);
}

} // namespace UI::Popups
