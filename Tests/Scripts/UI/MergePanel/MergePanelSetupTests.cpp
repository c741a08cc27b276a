#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Input/InputScript.h"
#include "Platform/Input/InputSystem.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"
#include "Assets/Gameplay/EffectTemplates.h"
#include "Assets/Gameplay/MinerShopTemplate.h"
#include "Tests/Scripts/UI/FieldScene.h"

using namespace UI::MergePanel;
using GameCore::Connectors::MinerFieldConnector;
using Platform::Engine::Vec2;

namespace {

// The merge field on the rules configuration's 4 x 5 field, driven by the real field connector
// over the game core, with a level-1 pair on slots 0 and 1 and a level-2 miner on slot 2.
class MergePanelSetupTest : public ::testing::Test {
protected:
    MergePanelSetupTest() {
        a = game.Place(0, 1);
        b = game.Place(1, 1);
        c = game.Place(2, 2);
        setup = &scene.canvas.AddComponent<MergePanelSetup>(MergePanelSetup::Parts{
            *scene.view, scene.animationLayer.Rect(), scene.blueBox.Rect(), scene.effects, Assets::Gameplay::MakeDustEffectTemplate(),
            Assets::Gameplay::MakeCoinEffectTemplate()});
        field = game.Resolve<MinerFieldConnector>();
        handles.push_back(field->ResizeEvent().Subscribe(
            [this](const GameCore::Data::RelocateData& data) { geometry.push_back(data); }));
        setup->Setup(field, game.Resolve<GameCore::Connectors::PopupsConnector>(),
                     std::make_shared<ConnectorTests::FakeResourceHelper>(), storage,
                     std::dynamic_pointer_cast<UI::Utils::DragHelper>(scene.dragHelper->shared_from_this()));
        game.InitGame();
        scene.runtime.RunFrame(0.016f);  // lays the grid out
    }

    Vec2 CellPoint(int slot) {
        auto p = storage->GetCellView(slot)->Rect().Position();
        return {p.x, p.y};
    }
    std::shared_ptr<CellViewModel> Cell(int slot) { return storage->GetCellView(slot)->ViewModel(); }
    void DragAndDrop(int from, int to) {
        Platform::Input::InputScript().Drag(CellPoint(from), CellPoint(to), 4).Attach(scene.runtime);
        scene.runtime.RunFrames(8, 0.016f);
    }
    Platform::Engine::GameObject* ParentOf(const std::string& id) {
        return storage->GetMinerView(id)->GetGameObject().Parent();
    }
    Platform::Engine::GameObject* CellObject(int slot) { return &storage->GetCellView(slot)->GetGameObject(); }

    ConnectorTests::ConnectorHarness game;
    Tests::UI::FieldScene scene;
    std::shared_ptr<UI::Utils::GameplayViewStorage> storage = std::make_shared<UI::Utils::GameplayViewStorage>();
    MergePanelSetup* setup = nullptr;
    std::shared_ptr<MinerFieldConnector> field;
    std::vector<Common::Utils::DisposablePtr> handles;
    std::vector<GameCore::Data::RelocateData> geometry;
    std::string a, b, c;
};

TEST_F(MergePanelSetupTest, TheFirstGeometryMakesAndRegistersEveryCellAndTheStartingMinersOpenInTheirCells) {
    ASSERT_EQ(geometry.size(), 1u);
    const auto& shape = geometry[0];
    ASSERT_EQ(storage->Cells().Count(), static_cast<std::size_t>(shape.Total()));
    EXPECT_EQ(scene.grid->ConstraintCount(), shape.Width());
    for (int slot = 0; slot < shape.Total(); ++slot) {
        EXPECT_EQ(Cell(slot)->Id(), slot);
        EXPECT_EQ(Cell(slot)->Powered().Value(), slot < shape.Powered()) << slot;
        EXPECT_EQ(Cell(slot)->Filled().Value(), slot <= 2) << slot;
    }
    for (const auto& id : {a, b, c}) {
        auto view = storage->GetMinerView(id);
        EXPECT_TRUE(view->ViewModel()->IsUnlocked().Value());
        EXPECT_FLOAT_EQ(view->Rect().Width(), scene.grid->CellSize().x);
    }
    EXPECT_EQ(ParentOf(c), CellObject(2));
    EXPECT_EQ(setup->SlotOf(c), 2);
}

TEST_F(MergePanelSetupTest, ADropOntoTheSameKindMergesIntoTheTargetCellAfterTheFlip) {
    DragAndDrop(0, 1);
    EXPECT_FALSE(storage->Miners().Contains(a));  // the dragged miner leaves at once
    EXPECT_TRUE(setup->IsAnimating(1));
    scene.runtime.RunFrames(30, 0.016f);
    EXPECT_FALSE(setup->IsAnimating(1));
    EXPECT_FALSE(storage->Miners().Contains(b));
    const auto merged = game.MinersRecord()->Miners()[1];
    ASSERT_TRUE(merged.has_value());
    auto view = storage->GetMinerView(*merged);
    EXPECT_EQ(view->ViewModel()->Level(), 2);
    EXPECT_EQ(view->GetGameObject().Parent(), CellObject(1));
    EXPECT_FALSE(Cell(0)->Filled().Value());
    EXPECT_TRUE(Cell(1)->Filled().Value());
}

TEST_F(MergePanelSetupTest, ADropOntoAnEmptyCellOrAnotherKindSwapsWhenTheConnectorReportsIt) {
    DragAndDrop(2, 7);
    EXPECT_EQ(ParentOf(c), CellObject(7));
    EXPECT_EQ(setup->SlotOf(c), 7);
    EXPECT_FALSE(Cell(2)->Filled().Value());
    EXPECT_TRUE(Cell(7)->Filled().Value());
    DragAndDrop(0, 7);  // level 1 onto level 2: the two exchange cells
    EXPECT_EQ(ParentOf(a), CellObject(7));
    EXPECT_EQ(ParentOf(c), CellObject(0));
    EXPECT_EQ(storage->GetMinerView(a)->Rect().Position(), CellObject(7)->Rect().Position());
}

TEST_F(MergePanelSetupTest, ARefusedDropPutsTheMinerBackInItsCellAndSendsNothing) {
    const auto before = game.Endpoints().size();
    Platform::Input::InputScript()
        .Press(CellPoint(2))
        .Wait(1)
        .Move(CellPoint(2) + Vec2{60.0f, 0.0f})
        .Wait(1)
        .Release(CellPoint(2) + Vec2{5.0f, 0.0f})
        .Attach(scene.runtime);
    scene.runtime.RunFrames(6, 0.016f);
    EXPECT_FALSE(scene.dragHelper->IsDragging());
    EXPECT_EQ(ParentOf(c), CellObject(2));
    EXPECT_EQ(storage->GetMinerView(c)->Rect().Position(), CellObject(2)->Rect().Position());
    EXPECT_EQ(storage->GetMinerView(c)->Rect().LocalScale(), (Platform::Engine::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(game.Endpoints().size(), before);
    EXPECT_EQ(setup->SlotOf(c), 2);
}

TEST_F(MergePanelSetupTest, WhileDraggingTheCellsOfOtherMinersOfTheSameLevelAreHighlighted) {
    Platform::Input::InputScript().Press(CellPoint(0)).Wait(1).Move(CellPoint(0) + Vec2{0.0f, 80.0f}).Attach(scene.runtime);
    scene.runtime.RunFrames(3, 0.016f);
    ASSERT_TRUE(scene.dragHelper->IsDragging());
    EXPECT_FALSE(Cell(0)->Highlight().Value());
    EXPECT_TRUE(Cell(1)->Highlight().Value());
    EXPECT_FALSE(Cell(2)->Highlight().Value());
    scene.runtime.Input().PointerUp(CellPoint(0) + Vec2{0.0f, 80.0f});
    scene.runtime.RunFrame(0.016f);
    EXPECT_FALSE(Cell(1)->Highlight().Value());
}

TEST_F(MergePanelSetupTest, AnArrivingBoxFliesInClosedAndACommonBoxOpensByItselfAfterFiveSeconds) {
    GameCore::Data::AddMinerData data("box-1", "m1", 1, Orvel::Core::State::Enums::MinerSource::Common, 9, false);
    field->AddMinerEvent().Trigger(data);
    auto view = storage->GetMinerView("box-1");
    EXPECT_FALSE(view->ViewModel()->IsUnlocked().Value());
    EXPECT_TRUE(setup->IsAnimating(9));
    EXPECT_FALSE(Cell(9)->Filled().Value());
    scene.runtime.RunFrames(60, 0.016f);
    EXPECT_FALSE(setup->IsAnimating(9));
    EXPECT_EQ(view->GetGameObject().Parent(), CellObject(9));
    EXPECT_FALSE(view->ViewModel()->IsUnlocked().Value());
    scene.runtime.RunFrames(240, 0.016f);  // 4.8 s after the placement: still closed
    EXPECT_FALSE(view->ViewModel()->IsUnlocked().Value());
    scene.runtime.RunFrames(20, 0.016f);
    EXPECT_TRUE(view->ViewModel()->IsUnlocked().Value());
    EXPECT_TRUE(Cell(9)->Filled().Value());
}

TEST_F(MergePanelSetupTest, APressOpensAShopBoxAtOnceAndASecondPressDoesNothing) {
    GameCore::Data::AddMinerData data("box-2", "m1", 1, Orvel::Core::State::Enums::MinerSource::Shop, 9, false);
    field->AddMinerEvent().Trigger(data);
    auto vm = storage->GetMinerView("box-2")->ViewModel();
    int clicks = 0;
    handles.push_back(vm->ClickEvent().Subscribe([&] { ++clicks; }));
    vm->PointerDown();
    EXPECT_TRUE(vm->IsUnlocked().Value());
    EXPECT_TRUE(Cell(9)->Filled().Value());
    vm->PointerDown();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MergePanelSetupTest, ABoughtMinerFliesInFromTheShopItemOfItsKind) {
    auto& item = Assets::Gameplay::MinerShopItemTemplate({}).Instantiate(scene.canvas);
    item.Rect().SetAnchoredPosition({-300.0f, -450.0f});
    storage->AddMinerShopView("m1", item);
    scene.runtime.RunFrame(0.016f);
    const auto from = item.Rect().Position();

    field->AddMinerEvent().Trigger(
        GameCore::Data::AddMinerData("bought", "m1", 1, Orvel::Core::State::Enums::MinerSource::Shop, 9, false));
    EXPECT_TRUE(setup->IsAnimating(9));
    scene.runtime.RunFrame(0.016f);
    const auto early = storage->GetMinerView("bought")->Rect().Position();
    const auto cell = storage->GetCellView(9)->Rect().Position();
    EXPECT_LT(std::abs(early.x - from.x), std::abs(early.x - cell.x));
    scene.runtime.RunFrames(60, 0.016f);
    EXPECT_FALSE(setup->IsAnimating(9));
    EXPECT_EQ(ParentOf("bought"), CellObject(9));

    // A kind the strip does not show lands without a flight.
    field->AddMinerEvent().Trigger(
        GameCore::Data::AddMinerData("unlisted", "m2", 2, Orvel::Core::State::Enums::MinerSource::Shop, 10, false));
    EXPECT_FALSE(setup->IsAnimating(10));
    EXPECT_EQ(ParentOf("unlisted"), CellObject(10));
}

TEST_F(MergePanelSetupTest, ADropOntoACellWhoseBoxIsStillFlyingInIsRefusedWithoutAskingTheConnector) {
    GameCore::Data::AddMinerData data("box-3", "m1", 1, Orvel::Core::State::Enums::MinerSource::Random, 9, false);
    field->AddMinerEvent().Trigger(data);
    const auto before = game.Endpoints().size();
    DragAndDrop(2, 9);
    EXPECT_TRUE(setup->IsAnimating(9));
    EXPECT_EQ(ParentOf(c), CellObject(2));
    EXPECT_EQ(setup->SlotOf(c), 2);
    EXPECT_EQ(game.MinersRecord()->Miners()[2], c);
    EXPECT_EQ(game.Endpoints().size(), before);
}

TEST_F(MergePanelSetupTest, AMergeOntoAClosedBoxOpensItAtOnceAndReplacesItAtTheFlip) {
    using Orvel::Core::State::Enums::MinerSource;
    field->AddMinerEvent().Trigger(GameCore::Data::AddMinerData("box-4", "m1", 1, MinerSource::Shop, 9, false));
    auto box = storage->GetMinerView("box-4");
    ASSERT_FALSE(box->ViewModel()->IsUnlocked().Value());
    field->OrvelsEvent().Trigger(GameCore::Data::OrvelsData("new", 2, 9, {a, "box-4"}, false, true));
    EXPECT_FALSE(storage->Miners().Contains(a));
    EXPECT_TRUE(box->ViewModel()->IsUnlocked().Value());
    EXPECT_TRUE(Cell(9)->Filled().Value());
    EXPECT_TRUE(setup->IsAnimating(9));
    scene.runtime.RunFrames(30, 0.016f);
    EXPECT_FALSE(setup->IsAnimating(9));
    EXPECT_FALSE(storage->Miners().Contains("box-4"));
    auto merged = storage->GetMinerView("new");
    EXPECT_EQ(merged->GetGameObject().Parent(), CellObject(9));
    EXPECT_EQ(setup->SlotOf("new"), 9);
    // At the location's highest level the miner shows "MAX" in place of its level.
    auto& levelText = *merged->GetGameObject().Child(0).Child(1).GetComponent<Platform::UI::Text>();
    EXPECT_EQ(levelText.GetText(), "MAX");
    auto& other = *storage->GetMinerView(c)->GetGameObject().Child(0).Child(1).GetComponent<Platform::UI::Text>();
    EXPECT_EQ(other.GetText(), "2");
}

TEST_F(MergePanelSetupTest, EventsAboutMinersTheFieldDoesNotShowAreErrors) {
    EXPECT_THROW(field->RemoveMinerEvent().Trigger(GameCore::Data::RemoveMinerData("nobody")), std::out_of_range);
    EXPECT_THROW(field->OrvelsEvent().Trigger(GameCore::Data::OrvelsData("n", 2, 1, {"nobody", b}, false, false)),
                 std::out_of_range);
    EXPECT_TRUE(storage->Miners().Contains(b));
}

} // namespace
