#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "PopupTestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace PopupTestSupport;
using namespace UI::Popups;
using Platform::Engine::GameObject;

namespace {

class EmailPopupTest : public PopupSceneFixture {
protected:
    EmailPopupTest() {
        handles.push_back(popup.RegistrationEvent().Subscribe([this](const GameCore::Data::RegistrationData& data) {
            journal.push_back("register " + data.Email + " " + data.EmailConfirmation + " " + data.Password + " " +
                              data.PasswordConfirmation + " " + data.ReferralCode.value_or("(none)"));
        }));
        handles.push_back(popup.ForgetEvent().Subscribe([this](const GameCore::Data::ForgetData& data) {
            journal.push_back("forget " + data.Email.value_or("(none)"));
        }));
        handles.push_back(popup.LoginEvent().Subscribe([this](const GameCore::Data::LoginData& data) {
            journal.push_back("login " + data.Email + " " + data.Password);
        }));
        handles.push_back(popup.LogoutEvent().Subscribe([this] { journal.push_back("logout"); }));
        handles.push_back(popup.DeleteEvent().Subscribe([this] { journal.push_back("delete"); }));
    }

    // Makes a new view model for the same popup on each call, so input text that survives a
    // reopening does not come from the view model.
    std::shared_ptr<EmailPopupViewModel> Open(std::optional<std::string> email) {
        auto vm = std::make_shared<EmailPopupViewModel>(std::move(email));
        popup.Show(vm);
        return vm;
    }
    GameObject& Part(const std::string& path) { return ChildAt(popup.GetGameObject(), "Panel/" + path); }
    void Press(const std::string& path) { Tap(*Part(path).GetComponent<Platform::UI::Button>()); }
    Platform::UI::InputField& Input(const std::string& path) { return *Part(path).GetComponent<Platform::UI::InputField>(); }
    void Type(const std::string& path, const std::string& text) { TypeInto(Input(path), text); }
    // The view on screen, with its step for the registration.
    std::string View() {
        // The name of each active view is appended, so two views shown at once give a joined name
        // such as RegistrationLogin and fail the comparison. Two active steps would show up in the
        // same way.
        std::string shown;
        for (const char* view : {"Registration", "Login", "Logged"}) {
            if (Part(view).ActiveSelf()) {
                shown += view;
            }
        }
        if (shown == "Registration") {
            shown += Part("Registration/Step1").ActiveSelf() ? "/Email" : "";
            shown += Part("Registration/Step2").ActiveSelf() ? "/Password" : "";
        }
        return shown;
    }

    GameObject& parent = runtime.ActiveScene().CreateRoot("Popups");
    // Built under the parent, which therefore has to be declared first.
    EmailPopup& popup = Assets::Scenes::Popups::BuildEmailPopup(parent);
    std::vector<std::string> journal;
    std::vector<Common::Utils::DisposablePtr> handles;
};

} // namespace

TEST_F(EmailPopupTest, ABoundEmailOpensTheLoggedInViewAndNoneTheRegistrationsFirstStep) {
    struct Case {
        std::optional<std::string> email;
        std::string view;
    };
    for (const auto& c : std::vector<Case>{{"me@x.io", "Logged"}, {std::nullopt, "Registration/Email"}, {"", "Registration/Email"}}) {
        Open(c.email);
        EXPECT_EQ(View(), c.view) << c.email.value_or("(none)");
        EXPECT_EQ(Part("Logged/Email").GetComponent<Platform::UI::Text>()->GetText(), c.email.value_or(""));
        popup.HideForce();
    }
}

TEST_F(EmailPopupTest, TheRegistrationRaisesWhateverTheFiveInputsHoldAndWaitsForTheOutcome) {
    Open(std::nullopt);
    Type("Registration/Step1/EmailInput", "me@x.io");
    Type("Registration/Step1/EmailConfirmInput", "Me@x.io");
    Type("Registration/Step1/ReferralInput", "REF7");
    Press("Registration/Step1/NextButton");
    EXPECT_EQ(View(), "Registration/Password");
    Type("Registration/Step2/PasswordInput", "pw1");
    Type("Registration/Step2/PasswordConfirmInput", "pw2");
    EXPECT_EQ(Input("Registration/Step2/PasswordInput").DisplayText(), "***") << "passwords are masked";
    Press("Registration/Step2/DoneButton");
    EXPECT_EQ(journal, std::vector<std::string>{"register me@x.io Me@x.io pw1 pw2 REF7"});
    EXPECT_EQ(View(), "Registration/Password");
}

TEST_F(EmailPopupTest, TheViewsSwitchAtOnceExceptThatALoginWaitsForThePresenter) {
    auto vm = Open(std::nullopt);
    Press("Registration/LoginButton");
    EXPECT_EQ(View(), "Login");
    Type("Login/EmailInput", "old@x.io");
    Press("Login/ForgetButton");
    Type("Login/PasswordInput", "secret");
    Press("Login/LoginButton");
    EXPECT_EQ(View(), "Login") << "not logged in before the backend says so";
    vm->SetState(EmailState::Logged);
    EXPECT_EQ(View(), "Logged");
    Press("Logged/LogoutButton");
    EXPECT_EQ(View(), "Login");
    Press("Login/RegisterButton");
    EXPECT_EQ(View(), "Registration/Email");
    EXPECT_EQ(journal, (std::vector<std::string>{"forget old@x.io", "login old@x.io secret", "logout"}));

    popup.HideForce();
    Open("me@x.io");
    Press("Logged/DeleteButton");
    EXPECT_EQ(View(), "Registration/Email");
    EXPECT_EQ(journal.back(), "delete");
}

TEST_F(EmailPopupTest, HidingClearsEveryPasswordAndKeepsTheEmailsWhileTheViewsStartAfresh) {
    Open(std::nullopt);
    Type("Registration/Step1/EmailInput", "me@x.io");
    Press("Registration/Step1/NextButton");
    Type("Registration/Step2/PasswordInput", "pw1");
    Type("Registration/Step2/PasswordConfirmInput", "pw1");
    Press("Registration/LoginButton");
    Type("Login/EmailInput", "old@x.io");
    Type("Login/PasswordInput", "secret");
    Press("CloseButton");
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());

    Open(std::nullopt);
    EXPECT_EQ(View(), "Registration/Email");
    EXPECT_EQ(Input("Registration/Step1/EmailInput").GetText(), "me@x.io");
    EXPECT_EQ(Input("Login/EmailInput").GetText(), "old@x.io");
    for (const char* password : {"Registration/Step2/PasswordInput", "Registration/Step2/PasswordConfirmInput",
                                 "Login/PasswordInput"}) {
        EXPECT_EQ(Input(password).GetText(), "") << password;
        EXPECT_TRUE(Input(password).IsPassword()) << password;
    }

    // A forced hide (another popup replacing this one) clears them too.
    Press("Registration/LoginButton");
    Type("Login/PasswordInput", "secret");
    popup.HideForce();
    EXPECT_EQ(Input("Login/PasswordInput").GetText(), "");
}
