/*
 * Builds the real bottom panel in a scene with a drag layer and one miner, then taps its parts by
 * name and calls the trash can's pointer handlers directly. Tab switches, interstitials and miner
 * removals are written to one journal, so the tests can check their order as well as their number.
 * Starting a drag swaps the social block for the trash can, a drop there removes the miner through
 * the field connector, and ending the drag swaps them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Gameplay/BottomPanelTemplate.h"
#include "Assets/Gameplay/MergeFieldTemplates.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/MergePanel/MinerView.h"
#include "Scripts/UI/MergePanel/MinerViewModel.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/Utils/DragHelper.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"

using namespace GameCore::Connectors;
using ConnectorTests::ConnectorHarness;
using Platform::Engine::GameObject;
using Platform::UI::Sprite;
using UI::Tabs::Tab;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The bottom panel on the real connectors, with the drag layer of the field and one miner on the
// field that can be dragged.
class BottomPanelTest : public ::testing::Test {
protected:
    // Order matters here: the miner is placed first because its view is bound to the id that Place
    // returns, and the drag layer and switcher must exist before the panel's Setup receives them.
    BottomPanelTest() {
        switcher->Setup(game.Session, ads);
        GameObject& canvas = runtime.ActiveScene().CreateRoot("Canvas");
        dragHelper = &canvas.CreateChild("DragLayer").AddComponent<UI::Utils::DragHelper>();
        minerId = game.Place(0, 1);
        GameObject& cell = canvas.CreateChild("Cell");
        miner = &Assets::Gameplay::MakeMinerTemplate().Instantiate(cell);
        miner->Bind(std::make_shared<UI::MergePanel::MinerViewModel>(minerId, 1, nullptr, nullptr, nullptr));
        auto& panel = Assets::Gameplay::BuildBottomPanel(canvas, normal, highlighted);
        // The fixture holds the drag helper as a raw pointer into the scene, while Setup wants a
        // shared one. Going through shared_from_this joins the component's existing ownership; a
        // new shared_ptr made from the raw pointer would delete it a second time.
        panel.Setup(game.Resolve<PlayerBoxConnector>(), game.Resolve<MinerFieldConnector>(),
                    std::dynamic_pointer_cast<UI::Utils::DragHelper>(dragHelper->shared_from_this()), switcher);
        // The journal is connected after the panel's Setup, so anything raised while building
        // stays out of it.
        handles.push_back(switcher->SwitchTabEvent().Subscribe(
            [this](const Tab& tab) { journal.push_back("tab " + std::to_string(static_cast<int>(tab))); }));
        handles.push_back(ads->ShowInterstitialEvent().Subscribe([this] { journal.push_back("interstitial"); }));
        handles.push_back(game.Resolve<MinerFieldConnector>()->RemoveMinerEvent().Subscribe(
            [this](const GameCore::Data::RemoveMinerData&) { journal.push_back("removed"); }));
    }

    // The name has to be in the scene, as the result is dereferenced at once. Hidden objects are
    // found too: the trash can is looked up while inactive.
    GameObject& Part(const std::string& name) { return *runtime.ActiveScene().Find(name); }
    void Tap(const std::string& name) { Part(name).GetComponent<Platform::UI::Button>()->Click(); }
    UI::BottomPanel::TrashCanView& Trash() { return *Part("TrashCan").GetComponent<UI::BottomPanel::TrashCanView>(); }
    std::string TrashSprite() { return Part("TrashCan").GetComponent<Platform::UI::Image>()->GetSprite()->name; }

    // Members are destroyed in reverse order, so the scene goes last, after the subscriptions and
    // the journal they write to. The raw pointers below point into this scene.
    Platform::Engine::Runtime runtime;
    ConnectorHarness game;
    std::shared_ptr<AdsConnector> ads = std::make_shared<AdsConnector>();
    std::shared_ptr<UI::Tabs::TabSwitcher> switcher = std::make_shared<UI::Tabs::TabSwitcher>();
    std::shared_ptr<const Sprite> normal = std::make_shared<Sprite>(Sprite{"trash", nullptr, {}});
    std::shared_ptr<const Sprite> highlighted = std::make_shared<Sprite>(Sprite{"trash-lit", nullptr, {}});
    UI::Utils::DragHelper* dragHelper = nullptr;
    UI::MergePanel::MinerView* miner = nullptr;
    std::string minerId;
    std::vector<std::string> journal;
    std::vector<Common::Utils::DisposablePtr> handles;
};

// Each real switch writes a pair, the tab and then an interstitial. Five taps give four pairs
// because the second tap on Shop finds its tab already open.
TEST_F(BottomPanelTest, TheTabButtonsSwitchToTheirTabsAndARepeatedTapDoesNothing) {
    Tap("Shop");
    Tap("Shop");
    Tap("Upgrades");
    Tap("Missions");
    Tap("Referral");
    EXPECT_THAT(journal, ElementsAre("tab 1", "interstitial", "tab 2", "interstitial", "tab 3", "interstitial", "tab 4",
                                     "interstitial"));
}

TEST_F(BottomPanelTest, TheBlueBoxSpeedsTheBoxUpAndFromAnotherTabFirstReturnsToTheMainTab) {
    Tap("BlueBox"); // on the main tab: no switch, no interstitial
    EXPECT_THAT(journal, IsEmpty());
    // The request travels in the background, so the test waits for it before moving on.
    game.WaitForRequests(1);

    Tap("Missions");
    EXPECT_FALSE(game.Session->Working());
    // Drops the pair written by the switch to Missions, leaving just what the box tap causes.
    journal.clear();
    Tap("BlueBox");
    EXPECT_THAT(journal, ElementsAre("tab 0", "interstitial"));
    EXPECT_TRUE(game.Session->Working());
    // The count runs from the start of the test, so 2 means one request from each tap on the box.
    game.WaitForRequests(2);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"game/speedUpBlueBox", "game/speedUpBlueBox"}));
}

TEST_F(BottomPanelTest, TheBoxFillFollowsTheBoxProgressOnlyFromItsFirstChange) {
    // The fill and the time are reached by child position, so reordering the box's children in the
    // template breaks this test.
    auto& fill = *Part("BlueBox").Child(0).Child(0).GetComponent<Platform::UI::Image>();
    auto& time = *Part("BlueBox").Child(0).Child(1).GetComponent<Platform::UI::Text>();
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
    game.Tick(); // paused: the box shows full, without a time
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
    EXPECT_EQ(time.GetText(), "");
    // The countdown shows only while the session works. A spawn time 75 seconds ahead reads as one
    // minute and 15 seconds.
    game.Session->SetWorking(true);
    game.Resolve<Orvel::Core::State::Repository::PlayerBoxRepository>()->Get(ConnectorTests::ConnectorHarness::Token)->SetSpawnTime(
        *game.Now + 75 * ConnectorTests::ConnectorHarness::TicksPerSecond);
    game.Tick();
    EXPECT_EQ(time.GetText(), "1:15");
}

TEST(BlueBoxViewTest, TheTimeLeftReadsInSecondsUnderAMinuteAndInMinutesAndSecondsFromOne) {
    struct Case {
        int seconds;
        const char* shown;
    };
    // Zero and negative times show nothing. The format changes between 59 and 60, and from there
    // seconds are padded to two digits: 605 is 10 minutes and 5 seconds, shown as "10:05".
    for (const Case& c : {Case{0, ""}, Case{-5, ""}, Case{1, "1s"}, Case{59, "59s"}, Case{60, "1:00"}, Case{605, "10:05"}}) {
        EXPECT_EQ(UI::BottomPanel::BlueBoxView::FormatSecondsLeft(c.seconds), c.shown) << c.seconds;
    }
}

TEST_F(BottomPanelTest, TheTrashCanReplacesTheSocialBlockWhileAMinerIsDragged) {
    EXPECT_TRUE(Part("Social").ActiveSelf());
    EXPECT_FALSE(Part("TrashCan").ActiveSelf());
    dragHelper->StartDrag(*miner);
    EXPECT_FALSE(Part("Social").ActiveSelf());
    EXPECT_TRUE(Part("TrashCan").ActiveSelf());
    Platform::Input::PointerEventData pointer{};
    Trash().OnPointerEnter(pointer);
    EXPECT_EQ(TrashSprite(), "trash-lit");
    Trash().OnPointerExit(pointer);
    EXPECT_EQ(TrashSprite(), "trash");
    dragHelper->EndDrag(); // released elsewhere: nothing removed
    EXPECT_TRUE(Part("Social").ActiveSelf());
    EXPECT_FALSE(Part("TrashCan").ActiveSelf());
    EXPECT_EQ(TrashSprite(), "trash");
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(BottomPanelTest, ADropOnTheTrashCanRemovesTheDraggedMiner) {
    dragHelper->StartDrag(*miner);
    Platform::Input::PointerEventData pointer{};
    Trash().OnPointerEnter(pointer);
    // The drop comes before EndDrag because the can acts only while a miner is being dragged. It
    // also puts the normal picture back by itself, which is checked before the drag ends.
    Trash().OnDrop(pointer);
    EXPECT_EQ(TrashSprite(), "trash");
    dragHelper->EndDrag();
    EXPECT_THAT(journal, ElementsAre("removed"));
    EXPECT_EQ(game.MinersRecord()->Miners()[0], std::nullopt);
}

TEST_F(BottomPanelTest, ADropAfterTheMinerDragEndedRemovesNothing) {
    // The drag layer still names the last dragged miner; a later drop (another element's drag
    // ending over the can) is not that drag's.
    dragHelper->StartDrag(*miner);
    dragHelper->EndDrag();
    runtime.RunFrames(1, 0.016f);
    // EndDrag hid the can, so it is shown by hand. The drop then reaches an active can, and the
    // ended drag is what keeps the miner.
    Part("TrashCan").SetActive(true);
    Platform::Input::PointerEventData pointer{};
    Trash().OnDrop(pointer);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_NE(game.MinersRecord()->Miners()[0], std::nullopt);
}

} // namespace
