/*
 * Builds the shop and referral tabs on a test canvas and checks what they show and which connector
 * events or application calls their buttons lead to. ShopTabTest sets the shop tab up in its
 * constructor, so the tab is already listening when a test calls InitGame to load the
 * configuration and state. Taps are observed through subscriptions on the purchase and popup
 * connectors, or through the last opened page and the clipboard. Two tests call static text
 * helpers and need no scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Assets/Gameplay/TabScreensTemplates.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Platform/Application/Application.h"
#include "Scripts/IAP/PurchaseResult.h"
#include "Scripts/UI/Shop/ShopPurchaseView.h"
#include "Tests/Scripts/UI/ScreenHarness.h"

using namespace GameCore::Connectors;
using namespace TabScreensTests;
using GameCore::Data::ProductData;
using Platform::Engine::GameObject;
using ::testing::ElementsAre;

namespace {

// The price has no fixed number of decimals: 5 gives $5 and 19.5 gives $19.5, with no padding
// zeros.
TEST(ShopPurchaseViewTest, APriceShowsADollarAndItsShortestDecimalText) {
    EXPECT_EQ(UI::Shop::ShopPurchaseView::PriceText(4.99), "$4.99");
    EXPECT_EQ(UI::Shop::ShopPurchaseView::PriceText(5), "$5");
    EXPECT_EQ(UI::Shop::ShopPurchaseView::PriceText(0.1), "$0.1");
    EXPECT_EQ(UI::Shop::ShopPurchaseView::PriceText(19.5), "$19.5");
}

class ShopTabTest : public TabScreensTest {
protected:
    ShopTabTest() {
        auto& tab = Assets::Gameplay::BuildShopTab(Canvas(), "https://example.com/terms", "https://example.com/privacy");
        tab.Setup(game.Resolve<PurchaseConnector>(), game.Resolve<PopupsConnector>());
    }

    // Looks the object up by name in the whole active scene and dereferences it at once, so the
    // name has to exist.
    GameObject& Part(const std::string& name) { return *runtime.ActiveScene().Find(name); }
};

TEST_F(ShopTabTest, TheSubscriptionOfferIsUsableUntilTheSubscriptionIsActive) {
    auto purchases = game.Resolve<PurchaseConnector>();
    std::vector<std::string> seen;
    auto handle = purchases->InitPurchaseEvent().Subscribe([&](const std::string& product) { seen.push_back(product); });
    game.InitGame(); // no subscription held
    auto* button = Part("Subscription").GetComponent<Platform::UI::Button>();
    EXPECT_TRUE(Part("NotActive").ActiveSelf());
    EXPECT_FALSE(Part("Active").ActiveSelf());
    Tap(Part("Subscription"));
    EXPECT_THAT(seen, ElementsAre(PurchaseConnector::SUBSCRIPTION));

    // The tap only asked for the purchase. The card changes when the connector is handed the
    // result, which the test does here in place of the store.
    purchases->Subscription(IAP::PurchaseResult(std::string(PurchaseConnector::SUBSCRIPTION), "store-token"));
    EXPECT_TRUE(Part("Active").ActiveSelf());
    EXPECT_FALSE(Part("NotActive").ActiveSelf());
    EXPECT_FALSE(button->Interactable());
    Tap(Part("Subscription"));
    // The second tap landed on a disabled button, so the count stays at the one request made
    // before.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ShopTabTest, TheSubscriptionCardListsWhatTheConfiguredSubscriptionGives) {
    game.InitGame();
    // The rules configuration's subscription is the advertisements' removal alone.
    EXPECT_EQ(Part("Benefits").GetComponent<Platform::UI::Text>()->GetText(), "No advertisements");
    EXPECT_EQ(Part("Period").GetComponent<Platform::UI::Text>()->GetText(), "30 days");
}

TEST(ShopPanelSetupTest, EachBoostOfTheSubscriptionIsOneLineAndAKindWithoutALineIsLeftOut) {
    using Orvel::Core::State::Config::SubscriptionConfigItem;
    using Orvel::Core::State::Data::BoostType;
    // Five boosts go in and three lines come out. Gems and the value 99 have no line and leave no
    // blank one behind, and the line for PowerAll does not mention its amount.
    const std::vector<SubscriptionConfigItem> boosts{
        {BoostType::PowerUp, 3}, {BoostType::Gems, 50}, {BoostType::PowerAll, 1}, {static_cast<BoostType>(99), 1},
        {BoostType::BoxFilling, 4}};
    EXPECT_EQ(UI::Shop::ShopPanelSetup::DescribeBoosts(boosts),
              "Miners earn x3\nEvery slot is powered\nThe box fills 4 times faster");
    // An empty list gives an empty text, with no stray line break.
    EXPECT_EQ(UI::Shop::ShopPanelSetup::DescribeBoosts({}), "");
}

TEST_F(ShopTabTest, EachGemPackShowsItsGemsAndPriceAndBuysItsProduct) {
    auto purchases = game.Resolve<PurchaseConnector>();
    std::vector<std::string> seen;
    auto handle = purchases->InitPurchaseEvent().Subscribe([&](const std::string& product) { seen.push_back(product); });
    game.InitGame();
    GameObject& packs = Part("GemPacks");
    // An assertion that ends the test, since the lines below read child 0 and need it to exist.
    ASSERT_EQ(packs.ChildCount(), 1u); // the rules configuration sells one pack: 100 gems for 0.99
    EXPECT_EQ(TextOf(Child(packs.Child(0), "Gems")), "100");
    EXPECT_EQ(TextOf(Child(Child(packs.Child(0), "Buy"), "Price")), "$0.99");
    Tap(Child(packs.Child(0), "Buy"));
    // The event carries the product's id from the configuration, not the gems or the price shown
    // on the card.
    EXPECT_THAT(seen, ElementsAre("pack"));
}

// InitGame is not called here: the wheel button and the links work from the tab's setup alone.
TEST_F(ShopTabTest, TheWheelButtonOpensTheWheelAndTheLinksOpenTheirPages) {
    std::size_t wheels = 0;
    auto handle = game.Resolve<PopupsConnector>()->WheelPopupEvent().Subscribe([&] { ++wheels; });
    Tap(Part("Wheel"));
    EXPECT_EQ(wheels, 1u);
    Tap(Part("Terms"));
    EXPECT_EQ(Platform::Application::LastOpenedUrl(), "https://example.com/terms");
    Tap(Part("Privacy"));
    EXPECT_EQ(Platform::Application::LastOpenedUrl(), "https://example.com/privacy");
}

// Uses the base fixture, so no shop tab is built; its gem cards also have a child named Gems,
// which a lookup by name could otherwise meet.
TEST_F(TabScreensTest, TheReferralTabShowsTheLoadedFiguresAndCopiesTheCode) {
    auto state = std::make_shared<Orvel::Core::Network::Data::GameState>();
    state->ReferralCode = "FRIEND-42";
    state->Referrals = 3;
    state->ReferralRewards = 150;
    // The session gets the prepared state before InitGame, because that is the state whose figures
    // the tab is expected to show.
    game.Session->Setup(std::string(ConnectorTests::ConnectorHarness::Token), std::nullopt, game.Config, state);
    Assets::Gameplay::BuildReferralTab(Canvas()).Setup(game.Resolve<ReferralConnector>());
    game.InitGame();
    EXPECT_EQ(TextOf(*runtime.ActiveScene().Find("Code")), "FRIEND-42");
    EXPECT_EQ(TextOf(*runtime.ActiveScene().Find("Referrals")), "3");
    EXPECT_EQ(TextOf(*runtime.ActiveScene().Find("Gems")), "150");
    Tap(*runtime.ActiveScene().Find("Copy"));
    EXPECT_EQ(Platform::Application::GetClipboardText(), "FRIEND-42");
}

} // namespace
