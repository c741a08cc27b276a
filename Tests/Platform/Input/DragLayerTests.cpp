#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/UI/Image.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Engine;
using namespace Platform::Input;
using ::testing::ElementsAre;

namespace {

// The shape of the game's drag: a miner lifted onto a drag layer keeping its world position,
// following the pointer, and put back into its cell when the drag ends.
class Miner : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Miner(GameObject& layer, std::vector<std::string>& journal) : _layer(layer), _journal(journal) {}
    void OnBeginDrag(const PointerEventData&) override {
        _home = GetGameObject().Parent();
        GetGameObject().SetParent(&*_layer, true);
        _journal.push_back("lifted");
    }
    void OnDrag(const PointerEventData& event) override {
        Rect().SetPosition({event.position.x, event.position.y, 0.0f});
    }
    void OnEndDrag(const PointerEventData&) override {
        _journal.push_back(GetGameObject().IsDestroyRequested() ? "ended while being destroyed" : "ended");
        if (GetGameObject().Parent() == &*_layer) {
            GetGameObject().SetParent(_home, true);
            Rect().SetAnchoredPosition({0.0f, 0.0f});
        }
    }

private:
    Ref<GameObject> _layer;
    GameObject* _home = nullptr;
    std::vector<std::string>& _journal;
};

class TrashCan : public Behaviour, public IDropHandler {
public:
    void OnDrop(const PointerEventData& event) override {
        if (event.pointerDrag) {
            Destroy(*event.pointerDrag);
        }
    }
};

class DragLayerTest : public ::testing::Test {
protected:
    DragLayerTest() {
        runtime.SetScreenSize({1000.0f, 1000.0f});
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
        cell.Rect().SetPosition({200.0f, 500.0f, 0.0f});
        cell.AddComponent<Platform::UI::Image>();
        trash.Rect().SetPosition({800.0f, 100.0f, 0.0f});
        trash.AddComponent<Platform::UI::Image>();
        trash.AddComponent<TrashCan>();
        GameObject& miner = cell.CreateChild("miner");
        miner.AddComponent<Platform::UI::Image>();
        miner.AddComponent<Miner>(layer, journal);
        this->miner = miner;
    }
    EngineTests::QuietLog quiet;
    std::vector<std::string> journal;
    Runtime runtime;
    GameObject& canvas = runtime.ActiveScene().CreateRoot("canvas");
    GameObject& cell = canvas.CreateChild("cell");
    GameObject& trash = canvas.CreateChild("trash");
    GameObject& layer = canvas.CreateChild("drag layer");  // above the field
    Ref<GameObject> miner;
};

TEST_F(DragLayerTest, AReleaseElsewherePutsTheMinerBackInItsCell) {
    InputScript().Drag({200.0f, 500.0f}, {500.0f, 700.0f}, 5).Attach(runtime);
    runtime.RunFrames(3, 0.016f);
    EXPECT_EQ(miner->Parent(), &layer);
    EXPECT_NEAR(miner->Rect().Position().x, 320.0f, 1e-3f);
    runtime.RunFrames(5, 0.016f);
    EXPECT_EQ(miner->Parent(), &cell);
    EXPECT_NEAR(miner->Rect().Position().x, 200.0f, 1e-3f);
    EXPECT_THAT(journal, ElementsAre("lifted", "ended"));
}

TEST_F(DragLayerTest, ADropOnTheTrashCanDestroysTheMinerAtTheEndOfTheFrame) {
    InputScript().Drag({200.0f, 500.0f}, {800.0f, 100.0f}, 3).Attach(runtime);
    runtime.RunFrames(10, 0.016f);
    EXPECT_THAT(journal, ElementsAre("lifted", "ended while being destroyed"));
    EXPECT_FALSE(miner);
    EXPECT_EQ(cell.ChildCount(), 0u);
    EXPECT_EQ(layer.ChildCount(), 0u);
}

} // namespace
