#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "PopupTestScene.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"

#include <gtest/gtest.h>

#include <string>

using namespace PopupTestSupport;
using namespace UI::Popups;
using Platform::Engine::GameObject;

namespace {

constexpr float Frame = 1.0f / 60.0f;

class NewMinerPopupTest : public PopupSceneFixture {
protected:
    NewMinerPopupTest() { Platform::Tween::TweenManager::Main().KillAll(); }
    ~NewMinerPopupTest() override { Platform::Tween::TweenManager::Main().KillAll(); }

    GameObject& Part(const std::string& path) { return ChildAt(popup.GetGameObject(), "Panel/" + path); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<Platform::UI::Text>()->GetText(); }
    // Builds the expected text the long way, number formatting first and then the localized
    // pattern, so the checks hold whatever the table's wording is.
    static std::string Earning(double coins) {
        return Platform::Localization::LocalizationTable::Shared().Localize(
            "text-earn-per-second", {UI::Utils::LargeNumberFormatter::FormatNumber(coins)});
    }
    void Seconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    GameObject& parent = runtime.ActiveScene().CreateRoot("Popups");
    NewMinerPopup& popup = Assets::Scenes::Popups::BuildNewMinerPopup(parent);
    Platform::UI::SpritePtr oldIcon = std::make_shared<Platform::UI::Sprite>();
    Platform::UI::SpritePtr newIcon = std::make_shared<Platform::UI::Sprite>();
};

} // namespace

TEST_F(NewMinerPopupTest, TwoOldMinersFlyThenTheNewOneScalesInAndOnlyThenTheButtonShows) {
    bool closed = false;
    const auto close = popup.CloseEvent().Subscribe([&](Utils::MVVM::IPopup<NewMinerPopupViewModel>* const&) {
        closed = true;
    });
    popup.Show(std::make_shared<NewMinerPopupViewModel>(NewMinerPopupViewModel::Miner{"miner_05", 5, 12.5, oldIcon},
                                                        NewMinerPopupViewModel::Miner{"miner_06", 6, 1500.0, newIcon}));
    const auto& texts = Platform::Localization::LocalizationTable::Shared();
    EXPECT_FALSE(Part("Miner").ActiveSelf());
    EXPECT_FALSE(Part("Button").ActiveSelf());
    EXPECT_EQ(TextOf("Level"), "5");
    EXPECT_EQ(TextOf("Name"), texts.Localize("miner_05"));
    EXPECT_NE(TextOf("Name"), "miner_05") << "the name is localized";
    EXPECT_EQ(TextOf("CoinsPerSecond"), Earning(12.5));
    for (const char* side : {"MinerLeft", "MinerRight"}) {
        EXPECT_EQ(ChildAt(Part(side), "Icon").GetComponent<Platform::UI::Image>()->GetSprite(), oldIcon);
        EXPECT_EQ(TextOf(std::string(side) + "/Icon/Level"), "5") << "the launched miners' badges show their level";
    }

    Seconds(0.4f);
    EXPECT_TRUE(Part("MinerLeft").ActiveSelf());
    EXPECT_TRUE(Part("MinerRight").ActiveSelf());
    // Where the button will be, a tap reaches nothing yet.
    Tap(*Part("Button").GetComponent<Platform::UI::Button>());
    EXPECT_FALSE(closed);

    Seconds(0.5f);  // the launches end at 0.8 s
    EXPECT_FALSE(Part("MinerLeft").ActiveSelf());
    EXPECT_TRUE(Part("Miner").ActiveSelf());
    EXPECT_EQ(Part("Miner").GetComponent<Platform::UI::Image>()->GetSprite(), newIcon);
    EXPECT_EQ(TextOf("Miner/Level"), "6") << "the new miner scales in with its own level in its badge";
    EXPECT_LT(Part("Miner").Rect().LocalScale().x, 1.0f);
    EXPECT_FALSE(Part("Button").ActiveSelf());
    EXPECT_EQ(TextOf("Level"), "5");

    Seconds(0.3f);
    EXPECT_EQ(Part("Miner").Rect().LocalScale().x, 1.0f);
    EXPECT_TRUE(Part("Button").ActiveSelf());
    EXPECT_EQ(TextOf("Level"), "6");
    EXPECT_EQ(TextOf("Name"), texts.Localize("miner_06"));
    EXPECT_EQ(TextOf("CoinsPerSecond"), Earning(1500.0));

    Tap(*Part("Button").GetComponent<Platform::UI::Button>());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
}
