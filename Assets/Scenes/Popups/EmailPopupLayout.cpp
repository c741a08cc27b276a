/*
 * Lays out the e-mail account popup as three views stacked in the same place: registration in two
 * steps, login, and the logged-in state. Each widget the popup works with is recorded in one Parts
 * value, which is handed to EmailPopup at the end. Nothing here chooses which view shows or reacts
 * to a button; that is left to the component.
 */
#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "Assets/Gameplay/SceneParts.h"

namespace Assets::Scenes::Popups {

using namespace Assets::Gameplay;
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vec2;
using Platform::UI::ContentType;

// Views are centred at y 40, so they span -510 to 590 in the panel. The close button's top edge is
// at -555, which leaves 45 free below them.
constexpr Vec2 ViewSize{900.0f, 1100.0f};
constexpr Vec2 WideButton{620.0f, 130.0f};
constexpr Vec2 LinkButton{620.0f, 100.0f};

// One shared position and size, so switching views does not shift the content.
GameObject& CreateView(GameObject& panel, const char* name) {
    return MakeChild(panel, name, {0.0f, 40.0f}, ViewSize);
}

} // namespace

UI::Popups::EmailPopup& BuildEmailPopup(GameObject& parent) {
    auto& root = MakePopupRoot(parent, "EmailPopup");
    auto& panel = MakePopupPanel(root, {980.0f, 1400.0f});
    MakeLocalizedText(panel, "Title", {0.0f, 610.0f}, {900.0f, 90.0f}, 56.0f, "text-email-title");
    // Holds plain pointers to objects that belong to the popup's tree; it owns none of them.
    UI::Popups::EmailPopup::Parts w;

    GameObject& registration = CreateView(panel, "Registration");
    w.registrationState = &registration;
    // The step spans y from -390 to 510 in its view, leaving room for the login link, whose top
    // edge is at -410.
    GameObject& step1 = MakeChild(registration, "Step1", {0.0f, 60.0f}, {900.0f, 900.0f});
    w.registrationStateStep1 = &step1;
    w.registrationEmailInput = &MakeInput(step1, "EmailInput", {0.0f, 300.0f}, "text-email", ContentType::EmailAddress);
    w.registrationEmailConfirmInput =
        &MakeInput(step1, "EmailConfirmInput", {0.0f, 110.0f}, "text-email-confirm", ContentType::EmailAddress);
    w.registrationReferralInput =
        &MakeInput(step1, "ReferralInput", {0.0f, -80.0f}, "text-referral", ContentType::Standard);
    w.registrationNextButton = &MakeLocalizedButton(step1, "NextButton", {0.0f, -260.0f}, WideButton, "button-next").button;
    GameObject& step2 = MakeChild(registration, "Step2", {0.0f, 60.0f}, {900.0f, 900.0f});
    w.registrationStateStep2 = &step2;
    w.registrationPasswordInput =
        &MakeInput(step2, "PasswordInput", {0.0f, 300.0f}, "text-password", ContentType::Password);
    w.registrationPasswordConfirmInput =
        &MakeInput(step2, "PasswordConfirmInput", {0.0f, 110.0f}, "text-password-confirm", ContentType::Password);
    // Sits at the same height as the first step's Next button, although this step has one field
    // fewer.
    w.registrationDoneButton = &MakeLocalizedButton(step2, "DoneButton", {0.0f, -260.0f}, WideButton, "button-register").button;
    // A child of the registration view rather than of a step, so it stays while the steps change.
    w.registrationLoginButton =
        &MakeLocalizedButton(registration, "LoginButton", {0.0f, -460.0f}, LinkButton, "button-have-account").button;

    GameObject& login = CreateView(panel, "Login");
    w.loginState = &login;
    // Names such as "EmailInput" and "LoginButton" occur in both views, so a search by name has to
    // start from the right one. The height of 360 equals the first registration field's 300 plus
    // the step's offset of 60.
    w.loginEmailInput = &MakeInput(login, "EmailInput", {0.0f, 360.0f}, "text-email", ContentType::EmailAddress);
    w.loginPasswordInput = &MakeInput(login, "PasswordInput", {0.0f, 170.0f}, "text-password", ContentType::Password);
    w.loginLoginButton = &MakeLocalizedButton(login, "LoginButton", {0.0f, -20.0f}, WideButton, "button-login").button;
    w.loginForgetButton = &MakeLocalizedButton(login, "ForgetButton", {0.0f, -180.0f}, LinkButton, "button-forget").button;
    w.loginRegisterButton =
        &MakeLocalizedButton(login, "RegisterButton", {0.0f, -460.0f}, LinkButton, "button-create-account").button;

    GameObject& logged = CreateView(panel, "Logged");
    w.loggedState = &logged;
    MakeLocalizedText(logged, "Caption", {0.0f, 340.0f}, {860.0f, 70.0f}, 40.0f, "text-logged-as");
    // Plain text rather than a localized key, because it shows the player's own address.
    w.email = &MakeInkText(logged, "Email", {0.0f, 250.0f}, {860.0f, 90.0f}, 48.0f);
    w.email->SetBold(true);
    w.logoutButton = &MakeLocalizedButton(logged, "LogoutButton", {0.0f, 20.0f}, WideButton, "button-logout").button;
    w.deleteButton = &MakeLocalizedButton(logged, "DeleteButton", {0.0f, -160.0f}, WideButton, "button-delete").button;

    // Attached to the panel, not to a view, so it is there in all three states.
    w.closeButton = &MakeLocalizedButton(panel, "CloseButton", {0.0f, -610.0f}, {380.0f, 110.0f}, "button-close").button;
    // Comes last, as the component takes the parts as they are at this moment.
    return root.AddComponent<UI::Popups::EmailPopup>(w);
}

} // namespace Assets::Scenes::Popups
