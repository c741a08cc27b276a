/*
 * Checks the hand that hints at a next move after the player has been idle, by stepping the field
 * scene and reading the hand's place, its colour and the controller's remaining delay. The fixture
 * fills a view model bound to the view, then registers the resulting cell and miner views in the
 * storage the controller works from. The tests set up competing hints and show their precedence: a
 * closed box, then a merge, then a move to a powered cell, and the blue box when nothing else is
 * left. A press cancels the hint and restarts the wait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Input/InputSystem.h"
#include "Scripts/UI/MergePanel/MergePanelViewModel.h"
#include "Scripts/UI/Tooltip/TooltipController.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"
#include "Tests/Scripts/UI/FieldScene.h"

using namespace UI::MergePanel;
using Platform::Engine::Vec3;

namespace {

// A 4 x 5 field whose cells and miners are registered as the merge field registers them.
class TooltipTest : public ::testing::Test {
protected:
    TooltipTest() {
        // Binding comes before the cells are added, so that each added cell has a view for GetCell
        // to return in the loop below.
        scene.view->Bind(vm);
        vm->SetSize(4, 5);
        for (int i = 0; i < 20; ++i) {
            auto cell = std::make_shared<CellViewModel>(i);
            cell->SetPowered(i < 8);
            vm->AddCell(cell);
            storage->AddCellView(i, scene.view->GetCell(*cell));
        }
        scene.blueBox.Rect().SetPosition({900.0f, 50.0f, 0.0f});
        auto& handObject = scene.canvas.CreateChild("Hand");
        hand = &handObject.AddComponent<Platform::UI::Image>();
        // The hand lies over the thing it points at, so as a raycast target it would take the
        // player's presses itself.
        hand->SetRaycastTarget(false);
        controller = &scene.canvas.AddComponent<UI::Tooltip::TooltipController>(
            UI::Tooltip::TooltipController::Parts{*hand, scene.blueBox.Rect()});
        controller->Setup(storage);
        // A frame of zero length updates the layout without using up any of the idle delay.
        scene.runtime.RunFrame(0.0f);  // lays the grid out
    }

    // Places an open (or closed) miner of the level and registers its view.
    std::shared_ptr<MinerViewModel> Place(const std::string& id, int level, int slot, bool open = true) {
        auto miner = std::make_shared<MinerViewModel>(id, level, nullptr, nullptr, nullptr);
        vm->AddMiner(miner, slot);
        // A closed miner keeps its cell unfilled and is not unlocked; that is the state the closed
        // box test needs.
        if (open) {
            miner->Unlock();
            vm->Cells()[slot]->SetFilled(true);
        }
        storage->AddMinerView(id, scene.view->GetMiner(*miner));
        return miner;
    }
    Vec3 PositionOf(int slot) { return scene.view->GetCell(*vm->Cells()[slot])->Rect().Position(); }
    Vec3 Hand() const { return hand->Rect().Position(); }
    // Steps of half a second are exact in binary, so 2.5 seconds are five frames with no rounding
    // drift and the delays can be compared closely.
    void Idle(float seconds) { scene.runtime.RunFrames(static_cast<int>(std::lround(seconds / 0.5f)), 0.5f); }
    // Compares x and y to within a hundredth and ignores depth.
    bool HandAt(Vec3 p) const {
        return std::abs(Hand().x - p.x) < 1e-2f && std::abs(Hand().y - p.y) < 1e-2f;
    }

    Tests::UI::FieldScene scene;
    std::shared_ptr<MergePanelViewModel> vm = std::make_shared<MergePanelViewModel>();
    std::shared_ptr<UI::Utils::GameplayViewStorage> storage = std::make_shared<UI::Utils::GameplayViewStorage>();
    // Both pointers refer to components on the scene's canvas, so they are valid only as long as
    // the scene is.
    Platform::UI::Image* hand = nullptr;
    UI::Tooltip::TooltipController* controller = nullptr;
};

TEST_F(TooltipTest, WithNothingToSuggestTapsTheBlueBoxAfterTheIdleDelayAndAgainEveryThreeSeconds) {
    Idle(2.0f);
    EXPECT_FALSE(controller->IsShowingHint());
    int frames = 0;
    // The comma expression counts each check of the condition. About five steps of 0.1 take the
    // idle time from 2.0 to 2.5, and the tolerance of one absorbs float sums and the extra check.
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return ++frames, controller->IsShowingHint(); }, 20, 0.1f));
    EXPECT_NEAR(frames, 6, 1);  // 2.5 idle seconds
    EXPECT_TRUE(HandAt(scene.blueBox.Rect().Position()));
    EXPECT_NEAR(controller->Delay(), 3.0f, 1e-3f);
    scene.runtime.RunFrame(0.1f);
    EXPECT_GT(hand->GetColor().a, 0.0f);  // fading in, not yet tapping
    EXPECT_LT(hand->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(hand->Rect().LocalScale().x, 1.25f);
    // Moves the hand away, so that finding it at the blue box again proves a new hint and not a
    // leftover position.
    hand->Rect().SetPosition({0.0f, 0.0f, 0.0f});
    frames = 0;
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return ++frames, HandAt(scene.blueBox.Rect().Position()); }, 40, 0.1f));
    EXPECT_NEAR(frames, 30, 1);  // three idle seconds after the start
}

TEST_F(TooltipTest, APressHidesTheHandAtOnceAndRestartsTheCountdown) {
    Idle(2.5f);
    scene.runtime.RunFrames(3, 0.1f);
    ASSERT_GT(hand->GetColor().a, 0.0f);
    // The pointer is never released in this test, so everything below happens during a held press.
    scene.runtime.Input().PointerDown({500.0f, 990.0f});
    scene.runtime.RunFrame(0.1f);
    EXPECT_FALSE(controller->IsShowingHint());
    EXPECT_EQ(hand->GetColor(), Platform::Engine::Color::Clear());
    // The wait is back at the first delay of 2.5 and not at the 3 seconds used between repeated
    // hints.
    EXPECT_FLOAT_EQ(controller->Delay(), 2.5f);
    Idle(5.0f);  // held: no hint however long
    EXPECT_FALSE(controller->IsShowingHint());
    EXPECT_EQ(hand->GetColor(), Platform::Engine::Color::Clear());
}

// Slots 0 and 1 hold two level 2 miners that could merge, yet the hand goes to the closed box in
// slot 12.
TEST_F(TooltipTest, AClosedBoxIsHintedBeforeAnythingElse) {
    Place("a", 2, 0);
    Place("b", 2, 1);
    Place("box", 1, 12, false);
    Idle(2.5f);
    EXPECT_TRUE(HandAt(PositionOf(12)));
    EXPECT_FLOAT_EQ(controller->Delay(), 3.0f);
}

// Two pairs compete: level 5 in slots 9 and 11, level 3 in slots 10 and 12. The higher level wins,
// and the hand goes from slot 11 to slot 9.
TEST_F(TooltipTest, TheMergeHintDragsTheLaterOfTheHighestEqualPairOntoTheEarlierAndRepeats) {
    Place("a5", 5, 9);
    Place("b3", 3, 10);
    Place("c5", 5, 11);
    Place("d3", 3, 12);
    Idle(2.5f);
    ASSERT_TRUE(HandAt(PositionOf(11)));
    EXPECT_FLOAT_EQ(controller->Delay(), 30.0f);
    // At most 200 frames of 0.05 are ten seconds, well inside the delay of 30, so the arrival
    // belongs to the same hint.
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return HandAt(PositionOf(9)); }, 200, 0.05f));
    // Finished, the move starts again from the same miner.
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return HandAt(PositionOf(11)); }, 200, 0.05f));
    EXPECT_GT(controller->Delay(), 29.0f);
}

TEST_F(TooltipTest, ThePowerHintMovesTheHighestUnpoweredMinerToTheFirstFreePoweredCell) {
    // Slots 0-7 are powered; 0, 1 and 3 hold miners, so 2 and 4-7 are free. Levels differ, or
    // the merge hint would come first.
    Place("p0", 1, 0);
    Place("p1", 2, 1);
    Place("p3", 3, 3);
    Place("lowest", 5, 17);
    // Level 6 beats the 5 in slot 17 and the 4 in slot 19, so slot 9 is the start whatever the
    // order of placing.
    Place("highest", 6, 9);
    Place("right", 4, 19);
    Idle(2.5f);
    EXPECT_TRUE(HandAt(PositionOf(9)));
    EXPECT_FLOAT_EQ(controller->Delay(), 30.0f);
    // Slot 2 is the lowest free powered slot, as 0 and 1 are taken; 4 to 7 are free too but come
    // later.
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return HandAt(PositionOf(2)); }, 200, 0.05f));
}

} // namespace
