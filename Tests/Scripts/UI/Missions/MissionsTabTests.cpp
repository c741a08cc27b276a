/*
 * Checks a tab that lists missions with their progress and a collect button, driven by statistic
 * events and taps. The fixture loads the texts, connects the tab and fills the player's record
 * before it starts the game, so the first list already reflects one collected mission and one that
 * is half done. The tests then read the items' children by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Assets/Gameplay/TabScreensTemplates.h"
#include "Core/Orvel.Core.State/Events/AddStatsEvent.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Localization/Localization.h"
#include "Tests/Scripts/UI/ScreenHarness.h"

using namespace GameCore::Connectors;
using namespace TabScreensTests;
using Platform::Engine::GameObject;

namespace {

// The rules configuration's missions: "1" create 2 of level 2, "2" plug in 1 of level 1, "3"
// create 1 of level 2; mission "2" was collected before the game started.
class MissionsTabTest : public TabScreensTest {
protected:
    MissionsTabTest() {
        // The arguments are the count and then the level. The table is shared by the whole
        // process, so the destructor loads an empty one to keep these texts out of other tests.
        Platform::Localization::LocalizationTable::Shared().LoadJson(
            R"({"mission_0": "Create {0} miners of level {1}", "mission_1": "Plug in {0} of level {1}"})");
        auto& tab = Assets::Gameplay::BuildMissionsTab(Canvas());
        tab.Setup(game.Resolve<MissionsConnector>());
        auto record = game.Resolve<Orvel::Core::State::Repository::PlayerMissionsRepository>()->Get(ConnectorTests::ConnectorHarness::Token);
        // Its statistic of 5 is well past the count of 1, so it is the collected mark that keeps
        // mission 2 off the list, not a lack of progress.
        record->Collected().push_back("2");
        record->Stats().Set("2", 5);
        record->Stats().Set("1", 1);
        game.InitGame();
    }
    ~MissionsTabTest() override { Platform::Localization::LocalizationTable::Shared().LoadJson("{}"); }

    GameObject& Items() { return *runtime.ActiveScene().Find("Items"); }
    // The value replaces the statistic and is not added to it: after the initial 1, sending 0
    // shows 0/2 and then 2 shows 2/2.
    void Stat(const std::string& id, std::int32_t value) {
        game.Dispatch(Orvel::Core::State::Events::AddStatsEvent(ConnectorTests::ConnectorHarness::Token, id, value));
    }
    float BarWidth(GameObject& item) { return Child(item, "Progress").Rect().SizeDelta().x; }
};

TEST_F(MissionsTabTest, ListsTheMissionsNotCollectedWithTheirTextAndProgress) {
    ASSERT_EQ(Items().ChildCount(), 2u);
    EXPECT_EQ(TextOf(Child(Items().Child(0), "Description")), "Create 2 miners of level 2");
    EXPECT_EQ(TextOf(Child(Items().Child(0), "ProgressText")), "1/2");
    // The full bar is 400 wide, so 1 of 2 gives 200.
    EXPECT_FLOAT_EQ(BarWidth(Items().Child(0)), 200.0f);
    EXPECT_FALSE(Child(Items().Child(0), "Collect").ActiveSelf());
    EXPECT_EQ(TextOf(Child(Items().Child(1), "ProgressText")), "0/1");
    EXPECT_FLOAT_EQ(BarWidth(Items().Child(1)), 0.0f);
}

TEST_F(MissionsTabTest, TheBarAndTextFollowTheStatisticAndTheCollectButtonShowsAtTheCount) {
    GameObject& first = Items().Child(0);
    struct Case {
        std::int32_t value;
        float width;
        const char* text;
        bool collect;
    };
    // The bar stops at its full 400 while the text keeps counting, as 5/2 shows.
    for (const Case& test : {Case{0, 0.0f, "0/2", false}, Case{2, 400.0f, "2/2", true}, Case{5, 400.0f, "5/2", true}}) {
        Stat("1", test.value);
        EXPECT_FLOAT_EQ(BarWidth(first), test.width) << test.value;
        EXPECT_EQ(TextOf(Child(first, "ProgressText")), test.text);
        EXPECT_EQ(Child(first, "Collect").ActiveSelf(), test.collect) << test.value;
    }
    Stat("2", 9); // collected before the start: nothing shows it
    EXPECT_EQ(Items().ChildCount(), 2u);
}

TEST_F(MissionsTabTest, CollectingSendsTheCollectionAndRemovesTheItemAtOnce) {
    Stat("3", 1);
    GameObject& second = Items().Child(1);
    Tap(Child(second, "Collect"));
    Tap(Child(second, "Collect")); // the item is going: a second tap sends nothing
    EXPECT_TRUE(second.IsDestroyRequested());
    // The requested destruction is carried out in this frame, so the reference to the second item
    // must not be used after it.
    runtime.RunFrame(0.016f);
    ASSERT_EQ(Items().ChildCount(), 1u);
    game.WaitForRequests(1);
    ASSERT_EQ(game.Backend->Requests().size(), 1u);
    EXPECT_EQ(game.Backend->Requests()[0].Endpoint, "game/collectMission");
    Stat("3", 2); // a statistic of a collected mission changes nothing visible
    EXPECT_EQ(Items().ChildCount(), 1u);
}

} // namespace
