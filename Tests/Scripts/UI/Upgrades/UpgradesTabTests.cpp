/*
 * Builds the upgrades tab on the harness canvas, taps its rows and checks where a purchase goes:
 * to the backend, to the shop tab or to a rewarded ad. One ads connector serves both the switcher
 * and the tab, and the fixture stores the callbacks of its rewarded requests, so a test decides
 * later how an ad ended. The balance decides the route of a paid upgrade, so money and gems are
 * set on the player record before the tap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Assets/Gameplay/TabScreensTemplates.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Tests/Scripts/UI/ScreenHarness.h"

using namespace GameCore::Connectors;
using namespace TabScreensTests;
using Platform::Engine::GameObject;
using Tools::TestBackend::FormFields;
using UI::Tabs::Tab;

namespace {

// The rules configuration's three upgrades: u_money (100 money), u_gems (30 gems), u_ads.
class UpgradesTabTest : public TabScreensTest {
protected:
    UpgradesTabTest() {
        switcher->Setup(game.Session, ads);
        auto& tab = Assets::Gameplay::BuildUpgradesTab(Canvas());
        tab.Setup(game.Resolve<UpgradesConnector>(), ads, std::make_shared<NamedIcons>(), switcher);
        // The callback is stored, not called, which leaves the ad pending until a test answers it
        // with true or false. The handle is kept in a member for the fixture's lifetime.
        handles.push_back(ads->ShowRewardedEvent().Subscribe(
            [this](const AdsConnector::RewardedCallback& callback) { rewarded.push_back(callback); }));
    }

    GameObject& Item(std::size_t index) { return runtime.ActiveScene().Find("Items")->Child(index); }
    void Buy(std::size_t index) { Tap(Child(Item(index), "Buy")); }

    std::shared_ptr<AdsConnector> ads = std::make_shared<AdsConnector>();
    std::shared_ptr<UI::Tabs::TabSwitcher> switcher = std::make_shared<UI::Tabs::TabSwitcher>();
    std::vector<AdsConnector::RewardedCallback> rewarded;
    std::vector<Common::Utils::DisposablePtr> handles;
};

TEST_F(UpgradesTabTest, ListsEveryUpgradeInOrderWithTheIconOfItsPositionAndItsPlainPrice) {
    ASSERT_EQ(runtime.ActiveScene().Find("Items")->ChildCount(), 3u);
    const std::vector<std::string> templates = {"UpgradeGems", "UpgradeGems", "UpgradeAds"};
    const std::vector<std::string> costs = {"100", "30", "0"};
    const std::vector<std::string> ids = {"u_money", "u_gems", "u_ads"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The money upgrade shares the row template of the gem upgrade; only the ad upgrade has
        // its own.
        EXPECT_EQ(Item(i).Name(), templates[i]);
        EXPECT_EQ(Child(Item(i), "Icon").GetComponent<Platform::UI::Image>()->GetSprite()->name,
                  "upgrade-" + std::to_string(i));
        // No translation is loaded: the key shows.
        EXPECT_EQ(TextOf(Child(Item(i), "Description")), "upgrades_" + ids[i]);
        EXPECT_EQ(TextOf(Child(Child(Item(i), "Buy"), "Cost")), costs[i]);
    }
}

TEST_F(UpgradesTabTest, AnUpgradeThatCannotBePaidLeadsToTheShopAndSendsNothing) {
    // One short of each price, 99 of 100 money and 29 of 30 gems, to test the edge of
    // affordability.
    game.PlayerRecord()->SetMoney(99);
    game.PlayerRecord()->SetGems(29);
    Buy(0);
    EXPECT_EQ(switcher->CurrentTab(), Tab::Shop);
    // The refused purchase left the shop current. Without going back, the second check would pass
    // even if the next tap did nothing.
    switcher->SwitchTab(Tab::Upgrades);
    Buy(1);
    EXPECT_EQ(switcher->CurrentTab(), Tab::Shop);

    // Paid ones go to the backend, and only they.
    game.PlayerRecord()->SetMoney(100);
    switcher->SwitchTab(Tab::Upgrades);
    Buy(0);
    game.WaitForRequests(1);
    EXPECT_EQ(switcher->CurrentTab(), Tab::Upgrades);
    // A single request in total also proves that the two refused taps sent none.
    ASSERT_EQ(game.Backend->Requests().size(), 1u);
    EXPECT_EQ(game.Backend->Requests()[0].Form, (FormFields{{"id", "u_money"}}));
}

TEST_F(UpgradesTabTest, AnAdvertisementUpgradeBuysOnlyWhenTheAdWasWatched) {
    // Two taps before any answer give two independent pending callbacks, one to refuse and one to
    // grant.
    Buy(2);
    Buy(2);
    ASSERT_EQ(rewarded.size(), 2u);
    rewarded[0](false);
    // The test taps the row without switching tabs, so Game is still current: a refused ad does
    // not lead to the shop.
    EXPECT_EQ(switcher->CurrentTab(), Tab::Game);
    rewarded[1](true);
    game.WaitForRequests(1);
    ASSERT_EQ(game.Backend->Requests().size(), 1u);
    EXPECT_EQ(game.Backend->Requests()[0].Form, (FormFields{{"id", "u_ads"}}));
}

} // namespace
