/*
 * Builds the shop strip on a bare canvas, connects it to the real shop connector and reads the
 * offers back from the scene as a player would see them. Core events change the offers through the
 * connector, and taps travel the other way to a test backend that records the requests.
 * Advertisements are never played: their callbacks are collected, and a test decides when and how
 * each one ends. The fixture connects the strip but leaves starting the game to the tests, so the
 * player's level and balance can be set first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Gameplay/MinerShopTemplate.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/LinearLayoutGroup.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/MinerShop/MinerShopPanelSetup.h"
#include "Tests/Support/RulesConfig.h"
#include "Tests/Scripts/UI/ScreenHarness.h"

using namespace GameCore::Connectors;
using ConnectorTests::ConnectorHarness;
using Platform::Engine::GameObject;
using Platform::UI::Sprite;
using Platform::UI::SpritePtr;
using Tools::TestBackend::FormFields;
using ::testing::ElementsAre;

namespace {

namespace Events = Orvel::Core::State::Events;

// Only the name is filled in, which is enough to tell the skins apart when an offer is read back.
SpritePtr Named(const std::string& name) { return std::make_shared<Sprite>(Sprite{name, nullptr, {}}); }


// One offer on screen, read back from its parts.
struct Offer {
    std::string level;
    std::string icon;
    std::string price;
    std::string background;
    // Empty when the button has no pressed sprite, as icon is when no picture is set.
    std::string pressed;
    // Tells whether the MoneyMark object is active, not whether the offer costs money. An offer in
    // gems has both this and gem set, so the currency cannot be told from this field alone.
    bool money;
    bool gem;
    bool ads;
};

class MinerShopStripTest : public ::testing::Test {
protected:
    MinerShopStripTest() {
        Assets::Gameplay::MinerShopSkins skins{Named("money"), Named("money-pressed"), Named("ads"),
                                               Named("ads-pressed"), Named("gems"), Named("gems-pressed")};
        strip = &Assets::Gameplay::BuildMinerShopStrip(runtime.ActiveScene().CreateRoot("Canvas"), skins);
        strip->Setup(game.Resolve<MinerShopConnector>(), std::make_shared<TabScreensTests::NamedIcons>(), storage, ads);
        // Callbacks are stored and not answered, which keeps an advertisement open until a test
        // calls its entry with true for watched or false for not.
        handles.push_back(ads->ShowRewardedEvent().Subscribe(
            [this](const AdsConnector::RewardedCallback& callback) { rewarded.push_back(callback); }));
    }

    GameObject& Items() { return *runtime.ActiveScene().Find("Items"); }
    bool PlaceholderShown() { return runtime.ActiveScene().Find("Placeholder")->ActiveSelf(); }

    // Takes a copy of what is on screen at this moment, so an offer has to be read again after
    // each update. The index is the position in the strip from the left.
    Offer Read(std::size_t index) {
        GameObject& item = Items().Child(index);
        auto text = [&](const char* name) { return FindIn(item, name)->GetComponent<Platform::UI::Text>()->GetText(); };
        const auto* button = item.GetComponent<Platform::UI::Button>();
        const auto& pressed = button->GetSpriteState().pressedSprite;
        const auto& icon = FindIn(item, "Icon")->GetComponent<Platform::UI::Image>()->GetSprite();
        return {text("Level"),
                icon ? icon->name : "",
                text("Price"),
                item.GetComponent<Platform::UI::Image>()->GetSprite()->name,
                pressed ? pressed->name : "",
                FindIn(item, "MoneyMark")->ActiveSelf(),
                FindIn(item, "GemMark")->ActiveSelf(),
                FindIn(item, "AdsMark")->ActiveSelf()};
    }
    // Searches direct children only and gives null when the name is missing. Read uses the result
    // unchecked, so renaming or nesting a part of the item template breaks it at once.
    static GameObject* FindIn(GameObject& item, const std::string& name) {
        for (const auto& child : item.Children()) {
            if (child->Name() == name) {
                return child.get();
            }
        }
        return nullptr;
    }
    void Tap(std::size_t index) { Items().Child(index).GetComponent<Platform::UI::Button>()->Click(); }
    // Sends the event that the core raises for a new highest level, so the change takes the
    // connector's normal path to the strip.
    void Reach(std::int32_t level) { game.Dispatch(Events::MaxLevelIncreasedEvent(ConnectorHarness::Token, level)); }

    Platform::Engine::Runtime runtime;
    ConnectorHarness game{Tests::Support::ShopRulesConfig()};
    std::shared_ptr<AdsConnector> ads = std::make_shared<AdsConnector>();
    std::shared_ptr<UI::Utils::GameplayViewStorage> storage = std::make_shared<UI::Utils::GameplayViewStorage>();
    // Owned by the scene in runtime, which is declared earlier and so outlives this pointer.
    UI::MinerShop::MinerShopPanelSetup* strip = nullptr;
    std::vector<AdsConnector::RewardedCallback> rewarded;
    std::vector<Common::Utils::DisposablePtr> handles;
};

// Compares field by field, so a failure names the part of the offer that differs.
void ExpectOffer(const Offer& actual, const Offer& expected) {
    EXPECT_EQ(actual.level, expected.level);
    EXPECT_EQ(actual.icon, expected.icon);
    EXPECT_EQ(actual.price, expected.price);
    EXPECT_EQ(actual.background, expected.background);
    EXPECT_EQ(actual.pressed, expected.pressed);
    EXPECT_EQ(actual.money, expected.money);
    EXPECT_EQ(actual.gem, expected.gem);
    EXPECT_EQ(actual.ads, expected.ads);
}

TEST_F(MinerShopStripTest, AnnouncedOffersStandLeftToRightInTheirCurrencySkinAndThePlaceholderGoes) {
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_EQ(Items().ChildCount(), 0u);
    // Set before the game starts, as the offers announced at the start depend on it. Level 3
    // yields the two offers m1 and m3.
    game.MinersRecord()->SetMaxLevelAchieved(3);
    game.InitGame();
    EXPECT_FALSE(PlaceholderShown());
    ASSERT_EQ(Items().ChildCount(), 2u);
    ExpectOffer(Read(0), {"1", "icon-1", "100", "money", "money-pressed", true, false, false});
    ExpectOffer(Read(1), {"3", "icon-3", "30", "gems", "gems-pressed", true, true, false});
    EXPECT_EQ(strip->ShopPanel()->Miners().size(), 2u);
    // The field finds each item by its key to start a bought miner's flight there.
    EXPECT_EQ(storage->GetMinerShopView("m1").Get(), Items().Child(0).GetComponent<UI::MinerShop::MinerShopView>());
    EXPECT_EQ(storage->GetMinerShopView("m3").Get(), Items().Child(1).GetComponent<UI::MinerShop::MinerShopView>());
}

TEST_F(MinerShopStripTest, SkinsAndPricesFollowTheConnectorsUpdates) {
    game.MinersRecord()->SetMaxLevelAchieved(3);
    game.InitGame();
    game.Dispatch(Events::UpdateShopEvent(ConnectorHarness::Token, "m1", 1234));
    // The new price 1234 is shown shortened to 1.23K, while the skin and marks stay as they were.
    ExpectOffer(Read(0), {"1", "icon-1", "1.23K", "money", "money-pressed", true, false, false});

    Reach(5); // m3 moves to the advertisement tier: no price shown
    ExpectOffer(Read(1), {"3", "icon-3", "", "ads", "ads-pressed", false, false, true});
    Reach(7); // and then to money
    ExpectOffer(Read(1), {"3", "icon-3", "300", "money", "money-pressed", true, false, false});
}

TEST_F(MinerShopStripTest, AnOfferAnnouncedAtTheAdvertisementTierShowsNoPrice) {
    game.InitGame();
    // Here the item of m3 is created in the advertisement skin, unlike the test above, where an
    // item already on screen changes to it.
    Reach(6); // straight to the advertisement tier of m3
    ASSERT_EQ(Items().ChildCount(), 2u);
    ExpectOffer(Read(1), {"3", "icon-3", "", "ads", "ads-pressed", false, false, true});
}

TEST_F(MinerShopStripTest, TapsBuyInTheOffersCurrencyWithoutCheckingTheBalance) {
    game.MinersRecord()->SetMaxLevelAchieved(3);
    // With both balances at zero, requests can go out only if the strip and the connector leave
    // the decision to the server.
    game.PlayerRecord()->SetMoney(0);
    game.PlayerRecord()->SetGems(0);
    game.InitGame();
    Tap(0);
    Tap(1);
    game.WaitForRequests(2);
    ASSERT_EQ(game.Backend->Requests().size(), 2u);
    // Both requests are in flight at once, so they may arrive in either order.
    std::vector<FormFields> forms = {game.Backend->Requests()[0].Form, game.Backend->Requests()[1].Form};
    // The gem offer sends "Gems" and the money offer "Money", each with its own level, and neither
    // asks for an advertisement.
    EXPECT_THAT(forms, ::testing::UnorderedElementsAre(FormFields{{"level", "1"}, {"currency", "Money"}},
                                                       FormFields{{"level", "3"}, {"currency", "Gems"}}));
    EXPECT_TRUE(rewarded.empty());
}

TEST_F(MinerShopStripTest, AnAdvertisementOfferBuysOnlyAfterTheAdWasWatchedInTheCurrencyOfThatMoment) {
    game.InitGame();
    Reach(6);
    Tap(1);
    Tap(1);
    // Each tap asks for an advertisement of its own, and nothing is sent while both are open.
    ASSERT_EQ(rewarded.size(), 2u);
    EXPECT_TRUE(game.Backend->Requests().empty());
    rewarded[0](false); // skipped or failed: nothing
    Reach(7);           // the offer moved to money while the second advertisement ran
    // The currency is looked up when the callback runs and not when the offer was tapped. The tap
    // came at the advertisement tier, but the request below carries Money.
    rewarded[1](true);
    game.WaitForRequests(1);
    ASSERT_EQ(game.Backend->Requests().size(), 1u);
    EXPECT_EQ(game.Backend->Requests()[0].Endpoint, "game/buyMiner");
    EXPECT_EQ(game.Backend->Requests()[0].Form, (FormFields{{"level", "3"}, {"currency", "Money"}}));

    Tap(1); // now for money: at once, no advertisement
    // The count stays at the two from before, so this tap went straight to the backend.
    EXPECT_EQ(rewarded.size(), 2u);
    game.WaitForRequests(2);
    EXPECT_EQ(game.Backend->Requests()[1].Form, (FormFields{{"level", "3"}, {"currency", "Money"}}));
}

TEST_F(MinerShopStripTest, OffersStandCentredWhileTheyFitAndTheNewestStayInSightOnceTheyDoNot) {
    auto* layout = Items().GetComponent<Platform::UI::HorizontalLayoutGroup>();
    std::int32_t level = 0;
    // The level runs on across calls, so the keys stay distinct: miner-1 and miner-2 first, then
    // miner-3 to miner-12. The closing frame lets the strip lay itself out before it is measured.
    auto announce = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ++level;
            strip->AddMinerShop(GameCore::Data::AddMinerShopData("miner-" + std::to_string(level), level));
        }
        runtime.RunFrame(0.016f);
    };
    announce(2);
    EXPECT_EQ(layout->ChildAlignment(), Platform::UI::TextAlignment::MiddleCenter);
    announce(10);
    EXPECT_EQ(layout->ChildAlignment(), Platform::UI::TextAlignment::MiddleRight);
    // Adding half the width to the position gives the right edge, which holds for a rectangle
    // measured from its centre.
    const float stripRight = Items().Rect().Position().x + Items().Rect().Width() / 2.0f;
    const auto& newest = Items().Child(Items().ChildCount() - 1).Rect();
    EXPECT_LE(newest.Position().x + newest.Width() / 2.0f, stripRight + 0.5f);
    // Together with the check above, the newest offer must end between 10 units before the strip's
    // right edge and half a unit past it. The first bound alone would accept an offer far to the
    // left.
    EXPECT_GT(newest.Position().x + newest.Width() / 2.0f, stripRight - 10.0f);
}

TEST_F(MinerShopStripTest, AnUpdateForAnOfferNeverAnnouncedChangesNothing) {
    // The update names a key that was never added, so it must neither create an item nor hide the
    // placeholder.
    strip->UpdateMinerShop(GameCore::Data::UpdateMinerShopData("m9", Orvel::Core::State::Data::Currency::Gems, 5));
    EXPECT_EQ(Items().ChildCount(), 0u);
    EXPECT_TRUE(PlaceholderShown());
}

} // namespace
