#include "Scripts/UI/Popups/PreloaderPopupSystemSetup.h"

#include "Assets/Scenes/Popups/PreloaderPopupsLayout.h"
#include "PopupTestScene.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace PopupTestSupport;
using Platform::Engine::GameObject;
using UI::Popups::AlertPopup;
using UI::Popups::AlertPopupViewModel;
using UI::Popups::NoInternetPopup;
using UI::Popups::NoInternetPopupViewModel;
using UI::Popups::PreloaderPopupSystemSetup;
using Utils::MVVM::IPopup;

namespace {

// The "Preloader" scene with only its popup system, loaded so that the scene's container injects
// the presenter as it does in the game.
class PreloaderPopupSystemSetupTest : public PopupSceneFixture {
protected:
    PreloaderPopupSystemSetupTest() {
        runtime.Scenes().Register("Preloader", [this](Platform::Engine::Scene& scene) {
            presenter = &Assets::Scenes::Popups::BuildPreloaderPopupSystem(scene);
        });
        runtime.Scenes().Register("Gameplay", [](Platform::Engine::Scene&) {});
        runtime.Scenes().LoadScene("Preloader");
        GameObject& system = presenter->GetGameObject();
        alertObject = &ChildAt(system, "AlertPopup");
        noInternetObject = &ChildAt(system, "NoInternetPopup");
        alertPopup = alertObject->GetComponent<AlertPopup>();
        noInternetPopup = noInternetObject->GetComponent<NoInternetPopup>();
        alertButton = ChildAt(*alertObject, "Panel/Button").GetComponent<Platform::UI::Button>();
        noInternetButton = ChildAt(*noInternetObject, "Panel/Button").GetComponent<Platform::UI::Button>();
        // Closes seen from outside the presenter, kept across showings.
        alertCloses = alertPopup->CloseEvent().Subscribe([this](IPopup<AlertPopupViewModel>* const&) { ++closes; });
        noInternetCloses =
            noInternetPopup->CloseEvent().Subscribe([this](IPopup<NoInternetPopupViewModel>* const&) { ++closes; });
    }

    std::string AlertText(const std::string& child) const {
        return ChildAt(*alertObject, child).GetComponent<Platform::UI::Text>()->GetText();
    }
    // Current() returns the popups' common base, so the concrete pointer is converted to it before
    // the two are compared.
    IPopup<>* AsCurrent(AlertPopup* popup) const { return popup; }
    IPopup<>* AsCurrent(NoInternetPopup* popup) const { return popup; }

    PreloaderPopupSystemSetup* presenter = nullptr;
    GameObject* alertObject = nullptr;
    GameObject* noInternetObject = nullptr;
    AlertPopup* alertPopup = nullptr;
    NoInternetPopup* noInternetPopup = nullptr;
    Platform::UI::Button* alertButton = nullptr;
    Platform::UI::Button* noInternetButton = nullptr;
    Common::Utils::DisposablePtr alertCloses;
    Common::Utils::DisposablePtr noInternetCloses;
    int closes = 0;
};

TEST_F(PreloaderPopupSystemSetupTest, StartsWithNoPopupOnScreen) {
    EXPECT_EQ(presenter->Current(), nullptr);
    EXPECT_FALSE(alertObject->ActiveSelf());
    EXPECT_FALSE(noInternetObject->ActiveSelf());
    EXPECT_EQ(Subscribers(alerts->AlertPopupEvent()), 1u);
    EXPECT_EQ(Subscribers(alerts->NoInternetPopupEvent()), 1u);
}

TEST_F(PreloaderPopupSystemSetupTest, AnAlertWithoutActionShowsItsTextsAndClosesOnItsButton) {
    alerts->ShowAlert("Something went wrong", "Close", nullptr);
    EXPECT_TRUE(alertObject->ActiveInHierarchy());
    EXPECT_EQ(presenter->Current(), AsCurrent(alertPopup));
    EXPECT_EQ(AlertText("Panel/Text"), "Something went wrong");
    EXPECT_EQ(AlertText("Panel/Button/Label"), "Close");
    EXPECT_EQ(Subscribers(alertPopup->CloseEvent()), 2u);

    Tap(*alertButton);
    EXPECT_FALSE(alertObject->ActiveSelf());
    EXPECT_EQ(presenter->Current(), nullptr);
    EXPECT_EQ(closes, 1);
    // The presenter's close subscription ended with the showing; ours stays.
    EXPECT_EQ(Subscribers(alertPopup->CloseEvent()), 1u);
}

TEST_F(PreloaderPopupSystemSetupTest, AnAlertWithAnActionRunsItAndStaysOnScreen) {
    int runs = 0;
    alerts->ShowAlert("Update the game", "Update", [&] { ++runs; });
    Tap(*alertButton);
    alertButton->Click();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(alertObject->ActiveSelf());
    EXPECT_EQ(presenter->Current(), AsCurrent(alertPopup));
    EXPECT_EQ(closes, 0);
}

TEST_F(PreloaderPopupSystemSetupTest, ANewRequestReplacesThePopupOnScreenAtOnceWithoutAClose) {
    std::vector<std::string> journal;
    alerts->ShowAlert("first", "ok", [&] { journal.push_back("alert"); });
    alerts->ShowNoInternet([&] { journal.push_back("reconnect"); });
    EXPECT_FALSE(alertObject->ActiveSelf());
    EXPECT_TRUE(noInternetObject->ActiveSelf());
    EXPECT_EQ(presenter->Current(), AsCurrent(noInternetPopup));
    EXPECT_EQ(closes, 0);
    // The replaced popup's button and close subscription are gone with its showing.
    EXPECT_EQ(Subscribers(alertPopup->CloseEvent()), 1u);
    alertObject->SetActive(true);
    alertButton->Click();
    alertObject->SetActive(false);
    EXPECT_TRUE(journal.empty());

    alerts->ShowAlert("second", "ok", nullptr);
    EXPECT_FALSE(noInternetObject->ActiveSelf());
    EXPECT_EQ(presenter->Current(), AsCurrent(alertPopup));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(journal.empty());

    // The replaced no-internet popup's reconnect is not lost: the next one runs it too.
    alerts->ShowNoInternet([&] { journal.push_back("reconnect again"); });
    noInternetButton->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"reconnect", "reconnect again"}));
}

TEST_F(PreloaderPopupSystemSetupTest, EveryReconnectStillWaitingRunsOnceOnTheNextReconnect) {
    std::vector<std::string> journal;
    alerts->ShowNoInternet([&] { journal.push_back("first"); });
    alerts->ShowNoInternet(nullptr);
    alerts->ShowNoInternet([&] { journal.push_back("second"); });
    EXPECT_TRUE(journal.empty());
    Tap(*noInternetButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(presenter->Current(), nullptr);

    alerts->ShowNoInternet([&] { journal.push_back("third"); });
    noInternetButton->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PreloaderPopupSystemSetupTest, ARequestForThePopupOnScreenShowsItAgainWithOnlyTheNewBinding) {
    std::vector<std::string> journal;
    alerts->ShowAlert("first", "one", [&] { journal.push_back("first"); });
    alerts->ShowAlert("second", "two", [&] { journal.push_back("second"); });
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(AlertText("Panel/Text"), "second");
    EXPECT_EQ(AlertText("Panel/Button/Label"), "two");
    alertButton->Click();
    EXPECT_EQ(journal, std::vector<std::string>{"second"});
    EXPECT_EQ(Subscribers(alertPopup->CloseEvent()), 2u);
}

TEST_F(PreloaderPopupSystemSetupTest, AnActionThatAsksForTheAlertAgainKeepsRunningOnTheOldShowing) {
    // The action replaces the view model that holds it while it runs.
    int runs = 0;
    alerts->ShowAlert("first", "again", [&] {
        ++runs;
        alerts->ShowAlert("second", "close", nullptr);
        ++runs;
    });
    alertButton->Click();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(AlertText("Panel/Text"), "second");
    alertButton->Click();
    EXPECT_EQ(presenter->Current(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(PreloaderPopupSystemSetupTest, TheNoInternetPopupShowsItsFixedTextsAndRunsTheReconnectBeforeItCloses) {
    bool activeDuringReconnect = false;
    alerts->ShowNoInternet([&] { activeDuringReconnect = noInternetObject->ActiveSelf(); });
    const auto& table = Platform::Localization::LocalizationTable::Shared();
    EXPECT_EQ(ChildAt(*noInternetObject, "Panel/Text").GetComponent<Platform::UI::Text>()->GetText(),
              table.Localize("text-no-internet"));
    EXPECT_EQ(ChildAt(*noInternetObject, "Panel/Button/Label").GetComponent<Platform::UI::Text>()->GetText(),
              table.Localize("button-reconnect"));

    Tap(*noInternetButton);
    EXPECT_TRUE(activeDuringReconnect);
    EXPECT_FALSE(noInternetObject->ActiveSelf());
    EXPECT_EQ(presenter->Current(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(PreloaderPopupSystemSetupTest, APopupTheReconnectAsksForAtOnceReplacesTheNoInternetPopupAndStays) {
    alerts->ShowNoInternet([&] { alerts->ShowAlert("still offline", "ok", nullptr); });
    noInternetButton->Click();
    EXPECT_FALSE(noInternetObject->ActiveSelf());
    EXPECT_TRUE(alertObject->ActiveSelf());
    EXPECT_EQ(presenter->Current(), AsCurrent(alertPopup));
    // The no-internet popup's own close reached only the outside listener.
    EXPECT_EQ(closes, 1);
}

TEST_F(PreloaderPopupSystemSetupTest, ANoInternetRequestWithoutReconnectOnlyCloses) {
    alerts->ShowNoInternet(nullptr);
    noInternetButton->Click();
    EXPECT_FALSE(noInternetObject->ActiveSelf());
    EXPECT_EQ(presenter->Current(), nullptr);
}

TEST_F(PreloaderPopupSystemSetupTest, LeavingTheSceneEndsThePresentersSubscriptions) {
    alerts->ShowAlert("on screen", "ok", nullptr);
    runtime.Scenes().LoadScene("Gameplay");
    EXPECT_EQ(Subscribers(alerts->AlertPopupEvent()), 0u);
    EXPECT_EQ(Subscribers(alerts->NoInternetPopupEvent()), 0u);
    alerts->ShowAlert("nobody listens", "ok", nullptr);
    alerts->ShowNoInternet(nullptr);
}

TEST(PreloaderPopupSystemSetupLifetimeTest, APresenterDestroyedBeforeItWokeLetsGoOfTheConnector) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::Engine::Runtime runtime;
    auto alerts = std::make_shared<GameCore::Connectors::AlertConnector>();
    auto& presenter = Assets::Scenes::Popups::BuildPreloaderPopupSystem(runtime.ActiveScene());
    presenter.GetGameObject().SetActive(false);
    presenter.Setup(alerts);
    EXPECT_EQ(Subscribers(alerts->AlertPopupEvent()), 1u);
    runtime.DestroyImmediate(presenter.GetGameObject());
    EXPECT_EQ(Subscribers(alerts->AlertPopupEvent()), 0u);
    Platform::Log::SetConsoleEnabled(true);
}

} // namespace
