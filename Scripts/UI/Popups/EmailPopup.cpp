/*
 * Runs the account popup, which shows a registration, login or logged-in section by the view
 * model's state, and one of two registration blocks by its step. Some buttons change the view
 * model, whose bound handlers UpdateState and UpdateStep then switch the sections; others raise an
 * event with the typed texts for a subscriber to act on. Logout and delete do both, event first.
 */
#include "Scripts/UI/Popups/EmailPopup.h"

#include <utility>

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

using GameCore::Data::ForgetData;
using GameCore::Data::LoginData;
using GameCore::Data::RegistrationData;

EmailPopup::EmailPopup(Widgets widgets) : _widgets(std::move(widgets)) {}

void EmailPopup::BindInner(const std::shared_ptr<EmailPopupViewModel>& vm) {
    Add(vm->State().Bind({this, &EmailPopup::UpdateState}));
    Add(vm->Step().Bind({this, &EmailPopup::UpdateStep}));
    Listen(*_widgets.registrationNextButton, &EmailPopup::OnNextClick);
    Listen(*_widgets.registrationDoneButton, &EmailPopup::OnDoneClick);
    Listen(*_widgets.registrationLoginButton, &EmailPopup::OnAlreadyRegisteredClick);
    Listen(*_widgets.loginForgetButton, &EmailPopup::OnForgetClick);
    Listen(*_widgets.loginLoginButton, &EmailPopup::OnLoginClick);
    Listen(*_widgets.loginRegisterButton, &EmailPopup::OnNotRegisteredClick);
    // Written at binding alone; an account without an address shows blank text.
    _widgets.email->SetText(vm->Email().value_or(""));
    Listen(*_widgets.logoutButton, &EmailPopup::OnLogoutClick);
    Listen(*_widgets.closeButton, &EmailPopup::OnClose);
    Listen(*_widgets.deleteButton, &EmailPopup::OnDeleteClick);
}

// Ties a button to a member handler and hands the subscription to this popup through AddTo.
void EmailPopup::Listen(Platform::UI::Button& button, void (EmailPopup::*handler)()) {
    ::Utils::MVVM::MVVMExtensions::AddTo(::Utils::Reactive::ReactiveExtensions::Subscribe(button, {this, handler}),
                                         *this);
}

// Only the password inputs are emptied; addresses and the referral text are left as typed.
void EmailPopup::OnDisable() {
    // A password must not wait in a hidden popup for whoever opens it next.
    for (auto* input : {&_widgets.registrationPasswordInput, &_widgets.registrationPasswordConfirmInput,
                        &_widgets.loginPasswordInput}) {
        if (*input) {
            (*input)->SetText("");
        }
    }
}

void EmailPopup::OnNextClick() {
    // Without a bound view model there is no step to change, so the tap does nothing.
    if (const auto& vm = ViewModel(); vm) {
        vm->SetStep(RegistrationStep::Password);
    }
}

void EmailPopup::OnDoneClick() {
    // The order is address, its confirmation, password, its confirmation, referral. All five are
    // texts, so a swapped pair would still compile. The pairs are not compared here.
    _registrationEvent.Trigger(RegistrationData(
        _widgets.registrationEmailInput->GetText(), _widgets.registrationEmailConfirmInput->GetText(),
        _widgets.registrationPasswordInput->GetText(), _widgets.registrationPasswordConfirmInput->GetText(),
        _widgets.registrationReferralInput->GetText()));
}

void EmailPopup::OnAlreadyRegisteredClick() {
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Login);
    }
}

// Uses the address typed in the login section and leaves the state alone.
void EmailPopup::OnForgetClick() { _forgetEvent.Trigger(ForgetData(_widgets.loginEmailInput->GetText())); }

void EmailPopup::OnLoginClick() {
    // The logged-in view follows only the backend's confirmation, which the presenter awaits.
    _loginEvent.Trigger(LoginData(_widgets.loginEmailInput->GetText(), _widgets.loginPasswordInput->GetText()));
}

void EmailPopup::OnNotRegisteredClick() {
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Registration);
    }
}

void EmailPopup::OnLogoutClick() {
    // Raised before the state changes. Unlike a login, the switch to the login section does not
    // wait for a confirmation.
    _logoutEvent.Trigger();
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Login);
    }
}

void EmailPopup::OnDeleteClick() {
    // Same order as a logout, but it ends in the registration section.
    _deleteEvent.Trigger();
    if (const auto& vm = ViewModel(); vm) {
        vm->SetState(EmailState::Registration);
    }
}

// At most one section is on: Login gives off, on, off.
void EmailPopup::UpdateState(const EmailState& value) {
    _widgets.registrationState->SetActive(value == EmailState::Registration);
    _widgets.loginState->SetActive(value == EmailState::Login);
    _widgets.loggedState->SetActive(value == EmailState::Logged);
}

void EmailPopup::UpdateStep(const RegistrationStep& value) {
    _widgets.registrationStateStep1->SetActive(value == RegistrationStep::Email);
    _widgets.registrationStateStep2->SetActive(value == RegistrationStep::Password);
}

} // namespace UI::Popups
