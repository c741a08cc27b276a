/*
 * Shows the relocation popup with chosen levels and money, then checks its figures, the state of
 * its relocate button and the events its taps raise. The fixture builds the popup under a fresh
 * root and subscribes to its two events, which both write to one journal, so a test can compare
 * their order as well as their number. Show makes a new view model for each showing, and Part
 * finds children below the popup's panel.
 */
#include "Assets/Art/ArtSprites.h"
#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "PopupTestScene.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace PopupTestSupport;
using namespace UI::Popups;
using Platform::Engine::GameObject;

namespace {

class RelocationPopupTest : public PopupSceneFixture {
protected:
    // The body runs after the member initializers below, so the popup is already built when its
    // events are subscribed to.
    RelocationPopupTest() {
        closed = popup.CloseEvent().Subscribe([this](Utils::MVVM::IPopup<RelocationPopupViewModel>* const&) {
            journal.push_back("close");
        });
        moved = popup.ClickEvent().Subscribe([this] { journal.push_back("relocate"); });
    }

    // The view model takes the needed level before the current one, the reverse of this helper's
    // order. The fixed numbers 2, 16, 12 and 14 are the level, slots, powered slots and highest
    // miner level that the figures test reads back.
    void Show(std::int32_t currentLevel, std::int32_t levelNeeded, double money, double cost) {
        popup.Show(std::make_shared<RelocationPopupViewModel>(image, "Copper Hollow", 2, 16, 12, 14, levelNeeded,
                                                              currentLevel, money, cost));
    }
    GameObject& Part(const std::string& path) { return ChildAt(popup.GetGameObject(), "Panel/" + path); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<Platform::UI::Text>()->GetText(); }
    Platform::UI::Button& RelocateButton() { return *Part("RelocateButton").GetComponent<Platform::UI::Button>(); }

    GameObject& parent = runtime.ActiveScene().CreateRoot("Popups");
    // Has to stay below parent, since members are initialized in the order of declaration and the
    // popup is built under it.
    RelocationPopup& popup = Assets::Scenes::Popups::BuildRelocationPopup(parent);
    Platform::UI::SpritePtr image = std::make_shared<Platform::UI::Sprite>();
    std::vector<std::string> journal;
    Common::Utils::DisposablePtr closed;
    Common::Utils::DisposablePtr moved;
};

} // namespace

TEST_F(RelocationPopupTest, ShowsTheNextLocationsFigures) {
    Show(6, 6, 5000.0, 5000.0);
    EXPECT_EQ(Part("Image").GetComponent<Platform::UI::Image>()->GetSprite(), image);
    EXPECT_EQ(TextOf("Name"), "Copper Hollow");
    EXPECT_EQ(TextOf("Level"), "2");
    EXPECT_EQ(TextOf("Slots"), "16");
    EXPECT_EQ(TextOf("Powered"), "12");
    EXPECT_EQ(TextOf("MaxMinerLevel"), "14");
}

TEST_F(RelocationPopupTest, TheButtonFollowsTheRequiredLevelFirstAndThenTheMoney) {
    const auto& texts = Platform::Localization::LocalizationTable::Shared();
    const std::string price = texts.Localize("button-relocate") + "\n" + texts.Localize("text-coins", {UI::Utils::LargeNumberFormatter::FormatNumber(5000.0)});
    const std::string assemble = texts.Localize("text-assemble-first", {"6"});
    struct Case {
        std::int32_t currentLevel;
        double money;
        bool active;
        std::string label;
    };
    // The button opens when the level is at least 6 and the money at least 5000. The label depends
    // on the level alone: at level 6 with 4999.99 it already shows the price, though the button is
    // still disabled.
    const std::vector<Case> cases = {
        {5, 1e12, false, assemble},    // below the level, whatever the money
        {6, 4999.99, false, price},    // the level, but money short of the price
        {6, 5000.0, true, price},      // money equal to the price
        {30, 6000.0, true, price},
    };
    // Index 0 collects the label colours of the disabled rows and index 1 those of the enabled
    // ones. The table has two rows of each kind, so front() below has an element in both groups.
    std::vector<Platform::Engine::Color> inks[2];
    for (const auto& c : cases) {
        Show(c.currentLevel, 6, c.money, 5000.0);
        // Names the level and money of the row in a failure message, as the rows share the same
        // checks.
        SCOPED_TRACE(std::to_string(c.currentLevel) + " / " + std::to_string(c.money));
        EXPECT_EQ(RelocateButton().Interactable(), c.active);
        EXPECT_EQ(TextOf("RelocateButton/Label"), c.label);
        const auto ink = Part("RelocateButton/Label").GetComponent<Platform::UI::Text>()->GetColor();
        inks[c.active ? 1 : 0].push_back(ink);
        // A move not open yet shows the grey face, an open one its own.
        const auto& face = Part("RelocateButton").GetComponent<Platform::UI::Image>()->ActiveSprite();
        EXPECT_EQ(face == Assets::Art::Sprites::Button(Assets::Art::ButtonColour::Grey), !c.active);
        // Hides the popup so that the next row begins with a fresh showing.
        popup.HideForce();
    }
    // One colour for the enabled button's text, another for the disabled one's.
    for (const auto& group : inks) {
        for (const auto& ink : group) {
            EXPECT_EQ(ink, group.front());
        }
    }
    EXPECT_NE(inks[0].front(), inks[1].front());
}

TEST_F(RelocationPopupTest, RelocateAsksForTheMoveBeforeClosingAndCloseOnlyCloses) {
    // The level is met but 1 coin is short of 5000, so the button is disabled for lack of money
    // alone.
    Show(6, 6, 1.0, 5000.0);
    Tap(RelocateButton());
    EXPECT_TRUE(journal.empty()) << "a button that is not interactable takes no tap";

    Tap(*Part("CloseButton").GetComponent<Platform::UI::Button>());
    EXPECT_EQ(journal, std::vector<std::string>{"close"});
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());

    // Drops the close recorded above, so the next comparison covers only the second showing.
    journal.clear();
    Show(6, 6, 5000.0, 5000.0);
    Tap(RelocateButton());
    // Order matters: the move is asked for first, so its subscriber hears of it before the close
    // is announced.
    EXPECT_EQ(journal, (std::vector<std::string>{"relocate", "close"}));
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
}
