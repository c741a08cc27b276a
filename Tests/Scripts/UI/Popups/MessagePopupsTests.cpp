#include "Assets/Scenes/Popups/GameplayPopupsLayout.h"
#include "PopupTestScene.h"
#include "Platform/Application/Application.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/GameCore/Preloader/RestClient.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"

#include <gtest/gtest.h>

#include "Tests/Support/RecordingDesktop.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace PopupTestSupport;
using namespace UI::Popups;
using namespace Assets::Scenes::Popups;
using Platform::Engine::GameObject;
using Utils::MVVM::IPopup;

namespace {

// The popups shown by hand, as a presenter would: Show, and a close subscription tied to the
// showing. The journal records the popup's own events and its closes in order.
class MessagePopupsTest : public PopupSceneFixture {
protected:
    // Show comes first so that the close handler is tied to the showing that has just begun and
    // ends with it. Subscribed earlier, it would not belong to this showing.
    template <typename T>
    void ShowAsPresenter(IPopup<T>& popup, std::shared_ptr<T> vm) {
        popup.Show(std::move(vm));
        Utils::MVVM::MVVMExtensions::AddTo(popup.CloseEvent().Subscribe([this](IPopup<T>* const&) {
            journal.push_back("close");
        }),
                                           popup);
    }

    static Platform::UI::Button& ButtonOf(GameObject& popup, const std::string& name) {
        return *ChildAt(popup, "Panel/" + name).GetComponent<Platform::UI::Button>();
    }
    // The name is a path below Panel, so "Button/Label" reaches the label inside the button; a
    // missing step makes ChildAt throw.
    static std::string TextOf(GameObject& popup, const std::string& name) {
        return ChildAt(popup, "Panel/" + name).GetComponent<Platform::UI::Text>()->GetText();
    }

    GameObject& parent = runtime.ActiveScene().CreateRoot("Popups");
    std::vector<std::string> journal;
};

TEST_F(MessagePopupsTest, TheGiftGrantsBeforeItClosesAndHasNoOtherButton) {
    auto& gift = BuildGiftPopup(parent);
    GameObject& object = gift.GetGameObject();
    const auto grant = gift.ClickEvent().Subscribe([&] { journal.push_back(object.ActiveSelf() ? "grant" : "late"); });
    ShowAsPresenter<GiftPopupViewModel>(gift, std::make_shared<GiftPopupViewModel>(1250));
    EXPECT_EQ(TextOf(object, "Gems"), "1250");
    EXPECT_EQ(Platform::Localization::LocalizationTable::Shared().Localize("button-take"),
              TextOf(object, "Button/Label"));
    EXPECT_EQ(runtime.ActiveScene().FindAll<Platform::UI::Button>().size(), 1u);

    Tap(ButtonOf(object, "Button"));
    EXPECT_EQ(journal, (std::vector<std::string>{"grant", "close"}));
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(MessagePopupsTest, TheBonusOfferAcceptsOrClosesWithoutAccepting) {
    auto& bonus = BuildBonusPopup(parent, "chip");
    GameObject& object = bonus.GetGameObject();
    const auto accept = bonus.AcceptEvent().Subscribe([&] { journal.push_back("accept"); });
    ShowAsPresenter<BonusPopupViewModel>(bonus, std::make_shared<BonusPopupViewModel>());
    Tap(ButtonOf(object, "CloseButton"));
    EXPECT_EQ(journal, std::vector<std::string>{"close"});

    journal.clear();
    ShowAsPresenter<BonusPopupViewModel>(bonus, std::make_shared<BonusPopupViewModel>());
    Tap(ButtonOf(object, "AcceptButton"));
    EXPECT_EQ(journal, (std::vector<std::string>{"accept", "close"}));
    EXPECT_FALSE(object.ActiveSelf());
}

// Records the addresses the browser is asked to open.
using Tests::Support::RecordingDesktop;

TEST_F(MessagePopupsTest, TheBalanceOpensTheAccountPageWithoutTheTokenBeforeItCloses) {
    RecordingDesktop desktop;
    GameCore::Preloader::RestClientSettings settings;
    settings.BaseUrl = "http://127.0.0.1:8080/";
    auto& balance = BuildBalancePopup(parent);
    balance.Setup(std::make_shared<GameCore::Preloader::RestClient>(settings));
    GameObject& object = balance.GetGameObject();
    const auto closed = balance.CloseEvent().Subscribe([&](IPopup<BalancePopupViewModel>* const&) {
        journal.push_back(std::to_string(desktop.opened.size()) + " opened");
    });

    ShowAsPresenter<BalancePopupViewModel>(balance, std::make_shared<BalancePopupViewModel>(42, "token-secret"));
    EXPECT_EQ(TextOf(object, "Balance"), "42");
    Tap(ButtonOf(object, "NavigateButton"));
    EXPECT_EQ(desktop.opened, std::vector<std::string>{"http://127.0.0.1:8080/auth.html"});
    EXPECT_EQ(journal, (std::vector<std::string>{"1 opened", "close"}));
    EXPECT_FALSE(object.ActiveSelf());

    journal.clear();
    ShowAsPresenter<BalancePopupViewModel>(balance, std::make_shared<BalancePopupViewModel>(7, "token-secret"));
    EXPECT_EQ(TextOf(object, "Balance"), "7");
    Tap(ButtonOf(object, "CloseButton"));
    EXPECT_EQ(journal, (std::vector<std::string>{"1 opened", "close"}));
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(MessagePopupsTest, TheRewardPopupsShowTheirPrizeAndCloseOnTheirButton) {
    const auto sprite = std::make_shared<Platform::UI::Sprite>();
    auto& win = BuildRouletteWinPopup(parent);
    ShowAsPresenter<RouletteWinPopupViewModel>(win, std::make_shared<RouletteWinPopupViewModel>(17, sprite));
    EXPECT_EQ(TextOf(win.GetGameObject(), "Level"), "17");
    EXPECT_EQ(ChildAt(win.GetGameObject(), "Panel/Icon").GetComponent<Platform::UI::Image>()->GetSprite(), sprite);
    Tap(ButtonOf(win.GetGameObject(), "Button"));
    EXPECT_FALSE(win.GetGameObject().ActiveSelf());

    auto& reward = BuildWheelRewardPopup(parent);
    ShowAsPresenter<WheelRewardPopupViewModel>(reward, std::make_shared<WheelRewardPopupViewModel>(sprite, "50 gems"));
    EXPECT_EQ(TextOf(reward.GetGameObject(), "Description"), "50 gems");
    EXPECT_EQ(ChildAt(reward.GetGameObject(), "Panel/Icon").GetComponent<Platform::UI::Image>()->GetSprite(), sprite);
    Tap(ButtonOf(reward.GetGameObject(), "Button"));
    EXPECT_FALSE(reward.GetGameObject().ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "close"}));
}

TEST_F(MessagePopupsTest, AForcedHideEndsTheShowingsButtonsWithoutAClose) {
    auto& gift = BuildGiftPopup(parent);
    const auto grant = gift.ClickEvent().Subscribe([&] { journal.push_back("grant"); });
    ShowAsPresenter<GiftPopupViewModel>(gift, std::make_shared<GiftPopupViewModel>(5));
    gift.HideForce();
    EXPECT_FALSE(gift.GetGameObject().ActiveSelf());
    gift.GetGameObject().SetActive(true);
    ButtonOf(gift.GetGameObject(), "Button").Click();
    EXPECT_TRUE(journal.empty());
}

} // namespace
