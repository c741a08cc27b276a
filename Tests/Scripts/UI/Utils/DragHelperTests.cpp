/*
 * Runs drags of a miner over a grid of cells and checks its parent, position, scale and the
 * announced events. A scripted press makes the view raise its begin-drag event, which the fixture
 * forwards to the drag helper; frames then pull the view towards the pointer until a release, or
 * another drag, ends it. The journal shared by the start and end subscriptions shows the order of
 * the announcements. The fixture runs one frame before reading the cell position, because the grid
 * has no layout until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Input/InputScript.h"
#include "Scripts/UI/MergePanel/MergePanelViewModel.h"
#include "Tests/Scripts/UI/FieldScene.h"

using namespace UI::MergePanel;

namespace {

class DragHelperTest : public ::testing::Test {
protected:
    DragHelperTest() {
        scene.view->Bind(vm);
        // 4 by 5 gives the 20 cells that the loop adds, with indices 0 to 19; the miner goes into
        // cell 0.
        vm->SetSize(4, 5);
        for (int i = 0; i < 20; ++i) {
            vm->AddCell(std::make_shared<CellViewModel>(i));
        }
        vm->AddMiner(miner, 0);
        view = scene.view->GetMiner(*miner);
        // The event hands out a const view while StartDrag takes a mutable one, hence the cast.
        view->BeginDragEvent().Subscribe([this](const MinerView& v) {
            scene.dragHelper->StartDrag(const_cast<MinerView&>(v));
        });
        scene.dragHelper->StartDragEvent().Subscribe([this] { journal.push_back("start"); });
        scene.dragHelper->EndDragEvent().Subscribe([this] { journal.push_back("end"); });
        scene.runtime.RunFrame(0.016f);  // lays the grid out
        cellPosition = view->Rect().Position();
    }

    Platform::Engine::Vec2 CellPoint() const { return {cellPosition.x, cellPosition.y}; }

    Tests::UI::FieldScene scene;
    std::shared_ptr<MergePanelViewModel> vm = std::make_shared<MergePanelViewModel>();
    std::shared_ptr<MinerViewModel> miner = std::make_shared<MinerViewModel>("m", 3, nullptr, nullptr, nullptr);
    Platform::Engine::Ref<MinerView> view;
    Platform::Engine::Vec3 cellPosition;
    std::vector<std::string> journal;
};

TEST_F(DragHelperTest, LiftsTheMinerAndLetsItApproachThePointerAndTheLiftedScale) {
    EXPECT_FALSE(scene.dragHelper->IsDragging());
    Platform::Input::InputScript()
        .Press(CellPoint())
        .Wait(1)
        .Move(CellPoint() + Platform::Engine::Vec2{300.0f, 0.0f})
        .Attach(scene.runtime);
    // After these two frames the view has made one step towards the moved pointer: 300 / 3 = 100
    // units, and a third of the 0.25 that separates scale 1 from the lifted scale 1.25.
    scene.runtime.RunFrames(2, 1.0f / 60.0f);
    ASSERT_TRUE(scene.dragHelper->IsDragging());
    EXPECT_EQ(view->GetGameObject().Parent(), &scene.dragLayer);
    EXPECT_EQ(&*scene.dragHelper->Current(), &*view);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    // A third of the remaining way each frame at 60 frames a second.
    EXPECT_NEAR(view->Rect().Position().x, cellPosition.x + 100.0f, 1e-2f);
    EXPECT_NEAR(view->Rect().LocalScale().x, 1.0f + 0.25f / 3.0f, 1e-4f);
    scene.runtime.RunFrame(1.0f / 60.0f);
    // The step is taken from what remains, not from the whole way: 300 - 100 = 200, and a third of
    // that is about 66.7, so the view stands near 166.7.
    EXPECT_NEAR(view->Rect().Position().x, cellPosition.x + 100.0f + 200.0f / 3.0f, 1e-2f);
    // At a third per sixtieth of a second, a frame of a full second would give a factor of 20 and
    // overshoot far past the pointer without the clamp.
    scene.runtime.RunFrame(1.0f);  // t clamps to 1
    EXPECT_NEAR(view->Rect().Position().x, cellPosition.x + 300.0f, 1e-2f);
    EXPECT_NEAR(view->Rect().LocalScale().x, 1.25f, 1e-5f);
}

TEST_F(DragHelperTest, AReleaseOverNothingPutsTheMinerBackInItsCellUnscaled) {
    Platform::Input::InputScript().Drag(CellPoint(), {990.0f, 990.0f}, 4).Attach(scene.runtime);
    scene.runtime.RunFrames(10, 1.0f / 60.0f);
    EXPECT_FALSE(scene.dragHelper->IsDragging());
    EXPECT_EQ(view->GetGameObject().Parent(), &scene.view->GetCell(*vm->Cells()[0])->GetGameObject());
    // Compared exactly, without a tolerance: the miner is placed back in its cell, not eased
    // towards it.
    EXPECT_EQ(view->Rect().Position(), cellPosition);
    EXPECT_EQ(view->Rect().LocalScale(), (Platform::Engine::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end"}));
    // The miner of the latest drag stays current; a drop now belongs to no drag.
    EXPECT_EQ(&*scene.dragHelper->Current(), &*view);
    EXPECT_FALSE(scene.dragHelper->IsDropOfCurrentDrag());
    // The view no longer moves the target: a later drag move of it changes nothing.
    scene.dragHelper->OnDrag();
    // With no drag running, neither call may announce anything, so the journal keeps its two
    // entries.
    scene.dragHelper->EndDrag();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(DragHelperTest, ASecondDragEndsTheFirstSoNoMinerStaysOnTheLayer) {
    auto other = std::make_shared<MinerViewModel>("o", 3, nullptr, nullptr, nullptr);
    vm->AddMiner(other, 5);
    auto otherView = scene.view->GetMiner(*other);
    // The helper is called directly, without pointer input, so the second start arrives while the
    // first drag is still open.
    scene.dragHelper->StartDrag(*view);
    scene.dragHelper->StartDrag(*otherView);
    EXPECT_EQ(view->GetGameObject().Parent(), &scene.view->GetCell(*vm->Cells()[0])->GetGameObject());
    EXPECT_EQ(otherView->GetGameObject().Parent(), &scene.dragLayer);
    // The end of the first drag is announced before the start of the second, so listeners do not
    // see two drags open at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "end", "start"}));
}

} // namespace
