/*
 * Plays pointer input and connector events against a merge field built from real views, then
 * checks the views, the cell flags and the game state against each other. The fixture puts three
 * miners into the core, connects the panel and starts the game, so a test begins with a laid out
 * field. From there a drag travels through the drag helper and the connector, while events
 * triggered straight on the connector reach the panel without the core having produced them. The
 * view storage is shared between panel and tests and is how a view is found by slot or miner id.
 * Animations advance only when a test runs frames, so frame counts decide which stage is observed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Input/InputScript.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/LogCapture.h"
#include "Scripts/UI/MergePanel/MergePanelSetup.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"
#include "Assets/Art/ArtSprites.h"
#include "Assets/Gameplay/EffectTemplates.h"
#include "Assets/Gameplay/MinerShopTemplate.h"
#include "Tests/Scripts/UI/FieldScene.h"

using namespace UI::MergePanel;
using GameCore::Connectors::MinerFieldConnector;
using Platform::Engine::Vec2;
using Orvel::Core::State::Enums::MinerSource;

namespace {

// The merge field on the rules configuration's 4 x 5 field, driven by the real field connector
// over the game core, with a level-1 pair on slots 0 and 1 and a level-2 miner on slot 2.
class MergePanelSetupTest : public ::testing::Test {
protected:
    // The order matters. The miners are placed before the game starts so that they belong to the
    // starting state, and the panel is connected before InitGame so that it hears the first
    // geometry. The closing frame gives the cells the positions that the pointer helpers read.
    MergePanelSetupTest() {
        a = game.Place(0, 1);
        b = game.Place(1, 1);
        c = game.Place(2, 2);
        setup = &scene.canvas.AddComponent<MergePanelSetup>(MergePanelSetup::Parts{
            *scene.view, scene.animationLayer.Rect(), scene.blueBox.Rect(), scene.effects, Assets::Gameplay::MakeDustEffectTemplate(),
            Assets::Gameplay::MakeCoinEffectTemplate()});
        field = game.Resolve<MinerFieldConnector>();
        // Subscribed before InitGame, otherwise the first resize would be missed and geometry
        // would stay empty. The handle is kept in the fixture so that the subscription lasts for
        // the whole test.
        handles.push_back(field->ResizeEvent().Subscribe(
            [this](const GameCore::Data::RelocateData& data) { geometry.push_back(data); }));
        setup->Setup(field, game.Resolve<GameCore::Connectors::PopupsConnector>(),
                     std::make_shared<ConnectorTests::FakeResourceHelper>(), storage,
                     std::dynamic_pointer_cast<UI::Utils::DragHelper>(scene.dragHelper->shared_from_this()));
        game.InitGame();
        scene.runtime.RunFrame(0.016f);  // lays the grid out
    }

    // Drops the z coordinate of the cell's position to get a pointer position. The value is
    // meaningful only after a frame has laid out the grid, which the constructor sees to.
    Vec2 CellPoint(int slot) {
        auto p = storage->GetCellView(slot)->Rect().Position();
        return {p.x, p.y};
    }
    std::shared_ptr<CellViewModel> Cell(int slot) { return storage->GetCellView(slot)->ViewModel(); }
    // Plays the whole gesture, release included, within 8 frames, which is 0.128 s of scene time.
    // That is short enough for a merge flip or a box flight to be still running on return, and
    // several tests rely on it.
    void DragAndDrop(int from, int to) {
        Platform::Input::InputScript().Drag(CellPoint(from), CellPoint(to), 4).Attach(scene.runtime);
        scene.runtime.RunFrames(8, 0.016f);
    }
    // The parent object is the field's own record of where a miner stands, so comparing it with
    // CellObject checks the scene itself and not just the slot the panel reports.
    Platform::Engine::GameObject* ParentOf(const std::string& id) {
        return storage->GetMinerView(id)->GetGameObject().Parent();
    }
    Platform::Engine::GameObject* CellObject(int slot) { return &storage->GetCellView(slot)->GetGameObject(); }

    // Declared first and therefore destroyed last among the fields, so the game outlives the
    // scene, the storage and the subscriptions that are built on it.
    ConnectorTests::ConnectorHarness game;
    Tests::UI::FieldScene scene;
    std::shared_ptr<UI::Utils::GameplayViewStorage> storage = std::make_shared<UI::Utils::GameplayViewStorage>();
    // Not owned here: the component belongs to the canvas in the scene and is valid as long as the
    // scene is.
    MergePanelSetup* setup = nullptr;
    std::shared_ptr<MinerFieldConnector> field;
    std::vector<Common::Utils::DisposablePtr> handles;
    std::vector<GameCore::Data::RelocateData> geometry;
    // Ids that the game gave the miners on slots 0, 1 and 2. They stay the same when a miner
    // moves, so tests follow a miner by id and a cell by slot.
    std::string a, b, c;
};

TEST_F(MergePanelSetupTest, TheFirstGeometryMakesAndRegistersEveryCellAndTheStartingMinersOpenInTheirCells) {
    ASSERT_EQ(geometry.size(), 1u);
    const auto& shape = geometry[0];
    ASSERT_EQ(storage->Cells().Count(), static_cast<std::size_t>(shape.Total()));
    EXPECT_EQ(scene.grid->ConstraintCount(), shape.Width());
    for (int slot = 0; slot < shape.Total(); ++slot) {
        EXPECT_EQ(Cell(slot)->Id(), slot);
        // Powered cells are the first ones in slot order: with a powered count of 8, slots 0 to 7
        // would be powered and slot 8 would not.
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
    // Checked before further frames run: the dragged view is already gone, while the target's view
    // stays on screen until the flip replaces it.
    EXPECT_FALSE(storage->Miners().Contains(a));  // the dragged miner leaves at once
    EXPECT_TRUE(setup->IsAnimating(1));
    // 30 frames are 0.48 s, enough for the flip to finish and for the merged miner's view to take
    // the target's place.
    scene.runtime.RunFrames(30, 0.016f);
    EXPECT_FALSE(setup->IsAnimating(1));
    EXPECT_FALSE(storage->Miners().Contains(b));
    // The id of the merged miner is made by the core, so it has to be read from the state before
    // its view can be looked up.
    const auto merged = game.MinersRecord()->Miners()[1];
    ASSERT_TRUE(merged.has_value());
    auto view = storage->GetMinerView(*merged);
    EXPECT_EQ(view->ViewModel()->Level(), 2);
    EXPECT_EQ(view->GetGameObject().Parent(), CellObject(1));
    EXPECT_FALSE(Cell(0)->Filled().Value());
    EXPECT_TRUE(Cell(1)->Filled().Value());
}

// The first active child on the path of names below the object, or none.
Platform::Engine::GameObject* Below(Platform::Engine::GameObject* object, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        Platform::Engine::GameObject* next = nullptr;
        // Names may repeat among the children, for example when one miner's view replaces another
        // in a cell. Skipping destroyed and inactive ones makes the search land on the view that
        // is showing.
        for (const auto& child : object->Children()) {
            if (child->Name() == name && !child->IsDestroyed() && child->ActiveSelf()) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        object = next;
    }
    return object;
}

TEST_F(MergePanelSetupTest, TheLevelNumberStaysInItsBadgeWhileTheMergeFlipTurnsThePicture) {
    DragAndDrop(0, 1);
    float turned = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        // Looked up again in each frame, because the flip replaces the miner's view on the way and
        // a pointer from an earlier frame could refer to the old one.
        Platform::Engine::GameObject* icon = Below(CellObject(1), {"Miner", "CommonState", "Icon"});
        ASSERT_NE(icon, nullptr) << frame;
        Platform::Engine::GameObject* level = Below(icon, {"Level"});
        ASSERT_NE(level, nullptr) << "the number belongs to the picture";
        // Where the picture's badge is now, and where the number's middle is.
        const auto side = icon->Rect().LocalRect();
        // The badge centre is a fraction of the picture's size. With a left edge at -50, a width
        // of 100 and a fraction of 0.25, the local x is -25. The picture's transform then carries
        // the point into world space, turn included.
        const Vec2 badge = icon->Rect().LocalToWorld().Apply(
            {side.x + Assets::Art::MinerBadge::centre.x * side.width, side.y + Assets::Art::MinerBadge::centre.y * side.height});
        const auto own = level->Rect().LocalRect();
        const Vec2 number = level->Rect().LocalToWorld().Apply({own.x + own.width / 2.0f, own.y + own.height / 2.0f});
        EXPECT_NEAR(number.x, badge.x, 0.5f) << frame;
        EXPECT_NEAR(number.y, badge.y, 0.5f) << frame;
        // Keeps the largest turn seen in either direction. Without it the two position checks
        // would also pass on a picture that never moved.
        turned = std::max(turned, std::abs(icon->Rect().Rotation()));
        scene.runtime.RunFrame(0.016f);
    }
    EXPECT_GT(turned, 10.0f) << "the flip turned the picture";
}

TEST_F(MergePanelSetupTest, ADropOntoAnEmptyCellOrAnotherKindSwapsWhenTheConnectorReportsIt) {
    // Slot 7 is empty at this point, so the core treats the drop as a swap with an empty cell and
    // slot 2 is left unfilled.
    DragAndDrop(2, 7);
    EXPECT_EQ(ParentOf(c), CellObject(7));
    EXPECT_EQ(setup->SlotOf(c), 7);
    EXPECT_FALSE(Cell(2)->Filled().Value());
    EXPECT_TRUE(Cell(7)->Filled().Value());
    DragAndDrop(0, 7);  // level 1 onto level 2: the two exchange cells
    EXPECT_EQ(ParentOf(a), CellObject(7));
    EXPECT_EQ(ParentOf(c), CellObject(0));
    // The right parent alone is not enough, since a miner could keep an offset from the drag.
    // Equal positions show that it rests on the cell.
    EXPECT_EQ(storage->GetMinerView(a)->Rect().Position(), CellObject(7)->Rect().Position());
}

TEST_F(MergePanelSetupTest, ARefusedDropPutsTheMinerBackInItsCellAndSendsNothing) {
    // The number of requests before the gesture. An unchanged number afterwards shows that the
    // refusal was decided without the server.
    const auto before = game.Endpoints().size();
    // The pointer travels 60 units away, which starts a real drag, and is released 5 units from
    // where it began, so the drop falls on the miner's own cell.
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
    // Position and scale are both restored, so a miner picked up and put back looks the same as
    // before.
    EXPECT_EQ(storage->GetMinerView(c)->Rect().LocalScale(), (Platform::Engine::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(game.Endpoints().size(), before);
    EXPECT_EQ(setup->SlotOf(c), 2);
}

TEST_F(MergePanelSetupTest, WhileDraggingTheCellsOfOtherMinersOfTheSameLevelAreHighlighted) {
    // The script has no release, so the drag is still in progress when the highlights are read
    // after three frames.
    Platform::Input::InputScript().Press(CellPoint(0)).Wait(1).Move(CellPoint(0) + Vec2{0.0f, 80.0f}).Attach(scene.runtime);
    scene.runtime.RunFrames(3, 0.016f);
    ASSERT_TRUE(scene.dragHelper->IsDragging());
    // The dragged miner is level 1 as well, yet its own cell stays dark. Slot 1 lights up as the
    // other level 1 miner, and slot 2 does not because it holds level 2.
    EXPECT_FALSE(Cell(0)->Highlight().Value());
    EXPECT_TRUE(Cell(1)->Highlight().Value());
    EXPECT_FALSE(Cell(2)->Highlight().Value());
    // Ends the gesture by hand. The highlight has to go out with the drag, whatever the drop leads
    // to.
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
    // A cell counts as filled once its miner is unlocked, so a closed box leaves it unfilled both
    // in flight and after landing.
    EXPECT_FALSE(Cell(9)->Filled().Value());
    scene.runtime.RunFrames(60, 0.016f);
    EXPECT_FALSE(setup->IsAnimating(9));
    EXPECT_EQ(view->GetGameObject().Parent(), CellObject(9));
    EXPECT_FALSE(view->ViewModel()->IsUnlocked().Value());
    // Counted from the event, 60 and 240 frames make 300, or 4.8 s. The 20 frames that follow
    // bring it to 5.12 s, so the five second limit falls between the two checks. Changing any of
    // these counts can move a check to the wrong side.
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
    // The press goes straight to the view model and no frame runs in between, so neither the
    // pointer path nor the timed opening can be what unlocks the box.
    vm->PointerDown();
    EXPECT_TRUE(vm->IsUnlocked().Value());
    EXPECT_TRUE(Cell(9)->Filled().Value());
    vm->PointerDown();
    // The second press finds the miner unlocked and raises no further click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(MergePanelSetupTest, ABoughtMinerFliesInFromTheShopItemOfItsKind) {
    auto& item = Assets::Gameplay::MinerShopItemTemplate(Assets::Gameplay::ArtMinerShopSkins()).Instantiate(scene.canvas);
    item.Rect().SetAnchoredPosition({-300.0f, -450.0f});
    // Registers the item under the kind's key. The panel looks there for the start of the flight,
    // so this has to happen before the miner is announced.
    storage->AddMinerShopView("m1", item);
    // Lets the layout settle before the position is read, as the flight is compared with it below.
    scene.runtime.RunFrame(0.016f);
    const auto from = item.Rect().Position();

    field->AddMinerEvent().Trigger(
        GameCore::Data::AddMinerData("bought", "m1", 1, Orvel::Core::State::Enums::MinerSource::Shop, 9, false));
    EXPECT_TRUE(setup->IsAnimating(9));
    scene.runtime.RunFrame(0.016f);
    const auto early = storage->GetMinerView("bought")->Rect().Position();
    const auto cell = storage->GetCellView(9)->Rect().Position();
    // One frame into the flight the miner must still be nearer to the shop item than to its cell.
    // Only the horizontal distance is compared.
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
    // The box is announced on the connector alone, so slot 9 is still empty in the game state. The
    // core would have no reason to refuse a move there, which leaves the refusal to the field.
    GameCore::Data::AddMinerData data("box-3", "m1", 1, Orvel::Core::State::Enums::MinerSource::Random, 9, false);
    field->AddMinerEvent().Trigger(data);
    const auto before = game.Endpoints().size();
    DragAndDrop(2, 9);
    // The 8 frames of the drag do not finish the flight, so the cell was still busy when the drop
    // came.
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
    // Stands in for the core's merge answer: miner a and the closed box become the level 2 miner
    // "new" on slot 9. Neither the box nor the result exists in the game state, so the whole
    // reaction comes from the event.
    field->OrvelsEvent().Trigger(GameCore::Data::OrvelsData("new", 2, 9, {a, "box-4"}, false, true));
    EXPECT_FALSE(storage->Miners().Contains(a));
    // The box opens without a press or a wait, because the merge has to show a miner in the cell
    // and not a box while the flip runs.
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
    auto& levelText = *merged->GetGameObject().Child(0).Child(0).Child(0).GetComponent<Platform::UI::Text>();
    EXPECT_EQ(levelText.GetText(), "MAX");
    // The three Child(0) steps find the level text by position, so putting another child first at
    // any of these depths breaks the lookup. This miner was not made at the highest level and
    // still shows its number.
    auto& other = *storage->GetMinerView(c)->GetGameObject().Child(0).Child(0).Child(0).GetComponent<Platform::UI::Text>();
    EXPECT_EQ(other.GetText(), "2");
}

// The core frees the merged ids at once and hands them to the next miners of their kind, so a
// box may arrive under the old target's id before the flip. The target gives way to the new
// miner at that moment; the field then shows each miner once and in its own cell.
TEST_F(MergePanelSetupTest, AnArrivalUnderTheIdOfAMergeTargetStillShownFlipsThatMergeFirst) {
    Platform::LogCapture log;
    DragAndDrop(0, 1);
    const auto merged = game.MinersRecord()->Miners()[1];
    ASSERT_TRUE(merged.has_value());
    ASSERT_TRUE(setup->IsAnimating(1));
    // Together with the checks above this pins the starting point: the core already holds the
    // merged miner, while the view of b still stands in slot 1 waiting for the flip.
    ASSERT_TRUE(storage->Miners().Contains(b));

    // Reuses the id b for a new box on slot 5. Two views under one id cannot be told apart in the
    // storage, so the pending flip has to be completed first.
    field->AddMinerEvent().Trigger(GameCore::Data::AddMinerData(b, "m1", 1, MinerSource::Shop, 5, false));
    EXPECT_FALSE(setup->IsAnimating(1));
    EXPECT_EQ(setup->SlotOf(*merged), 1);
    EXPECT_EQ(ParentOf(*merged), CellObject(1));
    EXPECT_EQ(setup->SlotOf(b), 5);

    scene.runtime.RunFrames(60, 0.016f);
    // Swaps are given by slot, so they show whether each slot leads to the right view. If the old
    // b were still tied to slot 1, the wrong miner would move here.
    field->SwapMinersEvent().Trigger(GameCore::Data::SwapMinersData(5, 6));
    field->SwapMinersEvent().Trigger(GameCore::Data::SwapMinersData(1, 7));
    EXPECT_EQ(ParentOf(b), CellObject(6));
    EXPECT_EQ(ParentOf(*merged), CellObject(7));
    EXPECT_EQ(storage->GetMinerView(*merged)->ViewModel()->Level(), 2);
    for (const int slot : {0, 1, 5}) {
        EXPECT_FALSE(Cell(slot)->Filled().Value()) << slot;
    }
    for (const int slot : {2, 6, 7}) {
        EXPECT_TRUE(Cell(slot)->Filled().Value()) << slot;
    }
    EXPECT_FALSE(log.Contains("[error]"));
}

TEST_F(MergePanelSetupTest, AnAnswerWithPartsThatCannotBePlacedFoldsTheRestAndTheNextDropIsStillSent) {
    // Every answer also carries a sound grant after the unusable part, which must still arrive.
    struct Case {
        // The name labels failures, extra is a piece of JSON added to the answer, placed is the
        // slot of the valid miner, and logged is the text that identifies the skipped part.
        const char* name;
        std::int32_t location;
        std::string extra;
        std::int32_t placed;
        const char* logged;
    };
    const auto miner = [](const std::string& config, int slot) {
        return "{\"Config\": \"" + config + "\", \"Slot\": " + std::to_string(slot) + ", \"Source\": -1}";
    };
    // Starts with a comma because it is appended after other fields. Two entries X and Y give ,
    // "AddedMiners": [X, Y], with a separator only before the second.
    const auto grant = [](std::initializer_list<std::string> miners) {
        std::string list;
        for (const auto& entry : miners) {
            list += (list.empty() ? "" : ", ") + entry;
        }
        return ", \"AddedMiners\": [" + list + "]";
    };
    // All cases run on one game, so what one case places is still there in the next. Each valid
    // miner therefore needs a slot of its own, and slots 17 and 18 must stay free for the drags
    // below.
    const Case cases[] = {
        {"a slot beyond the cells shown", 1, grant({miner("m1", 40), miner("m1", 9)}), 9, "slot 40"},
        {"a slot below the slot list", 1, grant({miner("m1", -1), miner("m1", 10)}), 10, "slot -1"},
        {"a slot past the slot list", 1, grant({miner("m1", 64), miner("m1", 11)}), 11, "slot 64"},
        {"an unknown miner kind", 1, grant({miner("m99", 12), miner("m1", 13)}), 13, "m99"},
        {"a location that is not configured", 42, grant({miner("m1", 14)}), 14, "location 42"},
        {"an unknown shop level", 1, ", \"MinerShop\": {\"42\": 3, \"2\": 4}" + grant({miner("m1", 15)}), 15, "level 42"},
    };
    auto proxy = game.Resolve<GameCore::Services::PlayerActionProxy>();
    int answer = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A different amount for each case, 701 for the first and 702 for the second, so an answer
        // that was dropped as a whole would show up as the previous amount.
        const double money = 700.0 + ++answer;
        const std::string body = "{\"Money\": " + std::to_string(money) + ", \"Gems\": 5, \"Location\": " +
                                 std::to_string(test.location) + ", \"BoxUnlockTime\": " +
                                 std::to_string(ConnectorTests::ConnectorHarness::Start) + test.extra + "}";
        game.Game->Set("collectMission", body);
        // Created anew for each case, so that lines from earlier cases do not enter the count
        // below.
        Platform::LogCapture log;
        proxy->CollectMission("1");
        game.WaitForRequests(game.Endpoints().size() + 1);

        EXPECT_EQ(game.PlayerRecord()->Money(), money);
        // Holds for the answer naming location 42 too: the unknown location is not taken over, and
        // the player stays at 1.
        EXPECT_EQ(game.Resolve<Orvel::Core::State::Repository::PlayerSlotsRepository>()->Get(game.Token)->Level(), 1);
        const auto shop = game.Resolve<Orvel::Core::State::Repository::PlayerShopRepository>()->Get(game.Token);
        EXPECT_FALSE(shop->BoughtCount().Contains(42));
        const auto& placed = game.MinersRecord()->Miners()[test.placed];
        EXPECT_TRUE(placed.has_value());
        EXPECT_EQ(placed ? setup->SlotOf(*placed) : std::nullopt, test.placed);
        // One line names each skipped part (the request log quotes the whole answer besides).
        const auto lines = log.Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    return line.find("skipped") != std::string::npos &&
                                           line.find(test.logged) != std::string::npos;
                                }),
                  1);
        // The field shows exactly the miners the state holds.
        const auto& slots = game.MinersRecord()->Miners();
        std::size_t held = 0;
        for (std::int32_t slot = 0; slot < slots.Count(); ++slot) {
            if (slots[slot]) {
                ++held;
                EXPECT_EQ(setup->SlotOf(*slots[slot]), slot) << slot;
            }
        }
        // The loop proves that each held miner is shown in its slot. Equal counts add the other
        // direction, that no view is left without a miner in the state.
        EXPECT_EQ(storage->Miners().Count(), held);

        // The miner c starts on slot 2, goes to 17 in the first case and then alternates between
        // 18 and 17, so each case makes a real move into an empty cell.
        const std::int32_t from = *setup->SlotOf(c);
        const std::int32_t to = from == 17 ? 18 : 17;
        const auto sent = game.Endpoints().size();
        DragAndDrop(from, to);
        // The swap has to reach the server, which shows that the partly unusable answer did not
        // block later actions.
        game.WaitForRequests(sent + 1);
        EXPECT_EQ(game.Endpoints().back(), "game/swapMiners");
        EXPECT_EQ(game.MinersRecord()->Miners()[to], c);
        EXPECT_EQ(ParentOf(c), CellObject(to));
    }
}

TEST_F(MergePanelSetupTest, EventsAboutMinersTheFieldDoesNotShowAreErrors) {
    EXPECT_THROW(field->RemoveMinerEvent().Trigger(GameCore::Data::RemoveMinerData("nobody")), std::out_of_range);
    EXPECT_THROW(field->OrvelsEvent().Trigger(GameCore::Data::OrvelsData("n", 2, 1, {"nobody", b}, false, false)),
                 std::out_of_range);
    // The merge names b as its second miner. It must still be shown after the throw, so the
    // unknown id has to be noticed before b is taken away.
    EXPECT_TRUE(storage->Miners().Contains(b));
}

} // namespace
