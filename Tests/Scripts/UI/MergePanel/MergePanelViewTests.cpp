/*
 * Checks a merge field view through its view model: the tests change the view model and read
 * sizes, parents and positions back from the scene. The fixture binds the two while the field is
 * empty, so cells and miners reach the view as changes, not as initial content. Tests set the
 * field size, make the cells and then place miners by slot number. Layout positions, scrolling and
 * the end of a destroyed view are read after the runtime has run a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Scripts/UI/MergePanel/MergePanelViewModel.h"
#include "Scripts/UI/MergePanel/SizeHelper.h"
#include "Tests/Scripts/UI/FieldScene.h"

using namespace UI::MergePanel;

namespace {

class MergePanelViewTest : public ::testing::Test {
protected:
    MergePanelViewTest() { scene.view->Bind(vm); }

    // Numbers the cells from 0 on each call, so a second call in one test would repeat the
    // indices.
    void MakeCells(int count) {
        for (int i = 0; i < count; ++i) {
            vm->AddCell(std::make_shared<CellViewModel>(i));
        }
    }
    std::shared_ptr<MinerViewModel> Miner(const char* id, int level = 1) {
        return std::make_shared<MinerViewModel>(id, level, nullptr, nullptr, nullptr);
    }
    // The slot must already hold a cell; there is no check here.
    Platform::Engine::GameObject& CellObject(int slot) {
        return scene.view->GetCell(*vm->Cells()[slot])->GetGameObject();
    }

    Tests::UI::FieldScene scene;
    std::shared_ptr<MergePanelViewModel> vm = std::make_shared<MergePanelViewModel>();
};

TEST(SizeHelperTest, FitsSquareCellsByWidthUnlessTheRowsOverflowTheHeight) {
    struct Case {
        float width, height;
        int columns, rows;
        float expected;
    };
    // The width gives 1000 / 4 - 20 = 230, so a row takes 250. Five rows need 1250, more than
    // 1000, and the height decides: 1000 / 5 - 20 = 180. In the last case 600 / 5 - 20 = 100, and
    // six rows of 120 take 720, which fits.
    const Case cases[] = {
        {1000.0f, 1000.0f, 4, 5, 180.0f},  // by width 230, but 5 rows of 250 overflow
        {1000.0f, 2000.0f, 4, 5, 230.0f},  // the rows fit
        {1000.0f, 1250.0f, 4, 5, 230.0f},  // exactly the height: the width-based size stands
        {600.0f, 1000.0f, 5, 6, 100.0f},
    };
    Platform::Engine::Runtime runtime;
    auto& object = runtime.ActiveScene().CreateRoot("grid");
    auto& grid = object.AddComponent<Platform::UI::GridLayoutGroup>();
    grid.SetSpacing({20.0f, 99.0f});  // the vertical spacing plays no part
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SizeHelper::CalculateCellSize(grid, {0.0f, 0.0f, c.width, c.height}, {c.columns, c.rows}),
                        c.expected)
            << c.width << "x" << c.height << " " << c.columns << "x" << c.rows;
    }
}

TEST_F(MergePanelViewTest, LaysTheGridOutForTheFieldSizeAndMakesOneCellViewPerCell) {
    vm->SetSize(4, 5);
    MakeCells(20);
    EXPECT_FLOAT_EQ(scene.grid->CellSize().x, 180.0f);
    EXPECT_FLOAT_EQ(scene.grid->CellSize().y, 180.0f);
    EXPECT_EQ(scene.grid->ConstraintCount(), 4);
    ASSERT_EQ(scene.gridObject.ChildCount(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(&CellObject(i), &scene.gridObject.Child(static_cast<std::size_t>(i)));
        EXPECT_EQ(scene.view->GetCell(*vm->Cells()[i])->ViewModel(), vm->Cells()[i]);
    }
    scene.runtime.RunFrame(0.016f);
    // Slot 0 upper left, slot 4 starts the second row.
    const auto first = CellObject(0).Rect().Position();
    const auto fifth = CellObject(4).Rect().Position();
    EXPECT_NEAR(fifth.x, first.x, 1e-3f);
    // Neighbours are 180 + 20 = 200 apart in both directions, and y falls from one row to the
    // next.
    EXPECT_NEAR(first.y - fifth.y, 200.0f, 1e-3f);
    EXPECT_NEAR(CellObject(1).Rect().Position().x - first.x, 200.0f, 1e-3f);
}

TEST_F(MergePanelViewTest, PlacesMinersInTheirCellsAndMovesThemOnSwaps) {
    vm->SetSize(4, 5);
    MakeCells(20);
    // Powered before any miner arrives, so b has to take the state over from its cell when it is
    // added.
    vm->Cells()[2]->SetPowered(true);
    auto a = Miner("a");
    auto b = Miner("b");
    vm->AddMiner(a, 0);
    vm->AddMiner(b, 2);
    EXPECT_FLOAT_EQ(a->Size().Value(), 180.0f);
    EXPECT_FALSE(a->IsPowered().Value());
    EXPECT_TRUE(b->IsPowered().Value());
    auto miner = scene.view->GetMiner(*a);
    EXPECT_EQ(miner->GetGameObject().Parent(), &CellObject(0));
    EXPECT_FLOAT_EQ(miner->Rect().Width(), 180.0f);

    // Power belongs to the cell, so the swap also exchanges the miners' flags. The handle taken
    // earlier stays valid: the view gets a new parent and is not rebuilt.
    vm->SwapMiners(0, 2);
    EXPECT_EQ(vm->Miners()[0], b);
    EXPECT_EQ(vm->Miners()[2], a);
    EXPECT_EQ(miner->GetGameObject().Parent(), &CellObject(2));
    EXPECT_EQ(miner->Rect().LocalPosition(), (Platform::Engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(a->IsPowered().Value());
    EXPECT_FALSE(b->IsPowered().Value());
    EXPECT_TRUE(vm->Cells()[0]->Filled().Value());

    vm->SwapMiners(2, 7);  // a move into an empty slot
    EXPECT_EQ(vm->Miners()[2], nullptr);
    EXPECT_FALSE(vm->Cells()[2]->Filled().Value());
    EXPECT_TRUE(vm->Cells()[7]->Filled().Value());
    EXPECT_EQ(miner->GetGameObject().Parent(), &CellObject(7));

    // A new field size resizes the miners already shown.
    vm->SetSize(2, 10);
    // Ten rows in a height of 1000 leave 1000 / 10 - 20 = 80.
    EXPECT_FLOAT_EQ(a->Size().Value(), 80.0f);
    // A field that lost a row keeps room for the twenty cells it still holds: five rows of 200.
    vm->SetSize(4, 4);
    // Four rows would fit at 230, so 180 shows that the cells set the row count: 20 / 4 = 5.
    EXPECT_FLOAT_EQ(a->Size().Value(), 180.0f);
}

TEST_F(MergePanelViewTest, ResetPutsTheMinerBackAtItsCellsOriginAndRemoveDestroysItsView) {
    vm->SetSize(4, 5);
    MakeCells(20);
    auto a = Miner("a");
    vm->AddMiner(a, 3);
    auto miner = scene.view->GetMiner(*a);
    // Puts the miner where a drag would leave it, under another parent and off its cell, so the
    // reset has to restore both.
    miner->GetGameObject().SetParent(&scene.dragLayer, true);
    miner->Rect().SetPosition({10.0f, 10.0f, 0.0f});
    vm->ResetMiner(a, 3);
    EXPECT_EQ(miner->GetGameObject().Parent(), &CellObject(3));
    EXPECT_EQ(miner->Rect().Position(), CellObject(3).Rect().Position());

    vm->RemoveMiner(a, 3);
    EXPECT_EQ(vm->Miners()[3], nullptr);
    EXPECT_THROW(scene.view->GetMiner(*a), std::out_of_range);
    scene.runtime.RunFrame(0.016f);
    EXPECT_FALSE(miner);
}

TEST_F(MergePanelViewTest, SlotsBeyondTheCellsAreErrors) {
    vm->SetSize(2, 2);
    MakeCells(4);
    // Four cells give slots 0 to 3, so 4 is the first one past the end.
    EXPECT_THROW(vm->AddMiner(Miner("a"), 4), std::out_of_range);
    EXPECT_THROW(vm->MoveMiner(Miner("a"), -1), std::out_of_range);
    EXPECT_THROW(vm->SwapMiners(0, 9), std::out_of_range);
}

TEST_F(MergePanelViewTest, CellsShowTheirLooksAndScrollTheMatrixOnlyWhilePoweredAndFilled) {
    vm->SetSize(2, 2);
    MakeCells(4);
    auto cell = scene.view->GetCell(*vm->Cells()[0]);
    auto& object = cell->GetGameObject();
    auto* filled = &object.Child(0);
    auto* powered = &object.Child(1);
    auto* highlight = &object.Child(2);
    EXPECT_FALSE(filled->ActiveSelf());
    vm->Cells()[0]->SetPowered(true);
    vm->Cells()[0]->SetHighlight(true);
    EXPECT_TRUE(powered->ActiveSelf());
    EXPECT_TRUE(highlight->ActiveSelf());
    // Two frames would have scrolled by 0.5 if power alone were enough.
    scene.runtime.RunFrames(2, 0.5f);
    EXPECT_EQ(cell->Shift(), (Platform::Engine::Vec2{0.0f, 0.0f}));  // powered but empty

    vm->Cells()[0]->SetFilled(true);
    EXPECT_TRUE(filled->ActiveSelf());
    scene.runtime.RunFrames(3, 0.5f);  // speed 0.5 per second: 0.75, wrapping past 1
    EXPECT_FLOAT_EQ(cell->Shift().y, 0.75f);
    // A frame adds 0.5 * 0.5 = 0.25, so the fourth reaches 1 and wraps to 0. One more brings 0.25,
    // which switching the power off then freezes.
    scene.runtime.RunFrame(0.5f);
    EXPECT_FLOAT_EQ(cell->Shift().y, 0.0f);
    scene.runtime.RunFrame(0.5f);
    vm->Cells()[0]->SetPowered(false);
    scene.runtime.RunFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(cell->Shift().y, 0.25f);  // stays where it stopped
    auto matrix = object.Child(1).Child(0).GetComponent<Platform::UI::RawImage>();
    EXPECT_FLOAT_EQ(matrix->UvRect().y, 0.25f);
}

} // namespace
