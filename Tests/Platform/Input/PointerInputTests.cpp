#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Tests/Platform/Engine/EngineTestSupport.h"

using namespace Platform::Engine;
using namespace Platform::Input;
using namespace Platform::UI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Journals every pointer event it receives as "<name>.<event>".
class Listener : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    Listener(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData& e) override { Note("drag " + std::to_string(int(e.position.x))); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
    void OnDrop(const PointerEventData& e) override { Note("drop " + (e.pointerDrag ? e.pointerDrag->Name() : "?")); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void Update() override { Note("update"); }

private:
    void Note(const std::string& what) { _journal.push_back(_name + " " + what); }
    std::vector<std::string>& _journal;
    std::string _name;
};

// Receives only drops (the drop target of the field's cells).
class DropOnly : public Behaviour, public IDropHandler {
public:
    explicit DropOnly(std::vector<std::string>& journal) : _journal(journal) {}
    void OnDrop(const PointerEventData&) override { _journal.push_back("cell drop"); }

private:
    std::vector<std::string>& _journal;
};

class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest() {
        runtime.SetScreenSize({1000.0f, 1000.0f});
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
    }

    // A square of the given size centred at (x, y) in screen space, with an image catching the pointer.
    GameObject& Box(GameObject& parent, const std::string& name, float x, float y, float size = 100.0f) {
        GameObject& box = parent.CreateChild(name);
        box.Rect().SetSizeDelta({size, size});
        box.Rect().SetPosition({x, y, 0.0f});
        box.AddComponent<Image>();
        return box;
    }

    void Frame() { runtime.RunFrame(0.016f); }

    EngineTests::QuietLog quiet;
    std::vector<std::string> journal;
    Runtime runtime;
    InputSystem& input = runtime.Input();
    GameObject& canvas = runtime.ActiveScene().CreateRoot("canvas");
};

TEST_F(PointerInputTest, PressThresholdDragAndDropOntoAChildOfTheTarget) {
    GameObject& cell = Box(canvas, "cell", 700.0f, 500.0f, 200.0f);
    cell.AddComponent<DropOnly>(journal);
    Box(cell, "cell icon", 700.0f, 500.0f, 100.0f);
    GameObject& miner = Box(canvas, "miner", 300.0f, 500.0f);
    miner.AddComponent<Listener>(journal, "miner");
    Frame();
    journal.clear();

    input.PointerDown({300.0f, 500.0f});
    input.PointerMove({305.0f, 500.0f});  // below the threshold
    Frame();
    EXPECT_THAT(journal, ElementsAre("miner enter", "miner down", "miner update"));
    EXPECT_TRUE(input.IsPrimaryHeld());
    EXPECT_TRUE(input.WasPrimaryPressedThisFrame());
    journal.clear();

    input.PointerMove({320.0f, 500.0f});
    Frame();
    // The first drag move comes with the drag begin.
    EXPECT_THAT(journal, ElementsAre("miner begin", "miner drag 320", "miner exit", "miner update"));
    journal.clear();

    // The dragged miner follows the pointer onto the cell's icon, a child of the drop target.
    input.PointerMove({700.0f, 500.0f});
    miner.Rect().SetPosition({700.0f, 500.0f, 0.0f});
    input.PointerUp({700.0f, 500.0f});
    Frame();
    EXPECT_THAT(journal, ElementsAre("miner drag 700", "cell drop", "miner end", "miner up", "miner enter", "miner update"));
    EXPECT_FALSE(input.IsPrimaryHeld());
    EXPECT_TRUE(input.WasPrimaryReleasedThisFrame());
    Frame();
    EXPECT_FALSE(input.WasPrimaryReleasedThisFrame());
}

TEST_F(PointerInputTest, DraggedObjectAboveATargetIsNotHitItself) {
    GameObject& target = Box(canvas, "target", 500.0f, 500.0f, 300.0f);
    target.AddComponent<Listener>(journal, "target");
    GameObject& dragged = Box(canvas, "dragged", 500.0f, 500.0f);  // drawn above the target
    dragged.AddComponent<Listener>(journal, "dragged");
    Frame();
    journal.clear();

    input.PointerDown({500.0f, 500.0f});
    input.PointerMove({520.0f, 500.0f});
    input.PointerUp({520.0f, 500.0f});
    Frame();
    EXPECT_THAT(journal, ElementsAre("dragged enter", "dragged down", "dragged begin", "dragged drag 520", "dragged exit",
                                     "target enter", "target drop dragged", "dragged end", "dragged up", "target exit",
                                     "dragged enter", "target update", "dragged update"));
}

TEST_F(PointerInputTest, InactiveObjectsAndNonRaycastGraphicsReceiveNothing) {
    GameObject& hidden = Box(canvas, "hidden", 500.0f, 500.0f);
    hidden.AddComponent<Listener>(journal, "hidden");
    hidden.SetActive(false);
    GameObject& ghost = Box(canvas, "ghost", 200.0f, 200.0f);
    ghost.GetComponent<Image>()->SetRaycastTarget(false);
    ghost.AddComponent<Listener>(journal, "ghost");
    Frame();
    journal.clear();

    input.PointerDown({500.0f, 500.0f});
    input.PointerUp({500.0f, 500.0f});
    input.PointerDown({200.0f, 200.0f});
    input.PointerUp({200.0f, 200.0f});
    Frame();
    EXPECT_THAT(journal, ElementsAre("ghost update"));
    EXPECT_EQ(input.Raycast({500.0f, 500.0f}), nullptr);
}

TEST_F(PointerInputTest, EnterAndExitFollowThePointer) {
    GameObject& can = Box(canvas, "can", 800.0f, 100.0f);
    can.AddComponent<Listener>(journal, "can");
    Frame();
    journal.clear();
    input.PointerMove({800.0f, 100.0f});
    input.PointerMove({810.0f, 110.0f});
    input.PointerMove({100.0f, 900.0f});
    Frame();
    EXPECT_THAT(journal, ElementsAre("can enter", "can exit", "can update"));
}

TEST_F(PointerInputTest, ButtonClicksCallListenersInOrderAndNotAfterADrag) {
    GameObject& object = Box(canvas, "button", 500.0f, 500.0f);
    Button& button = object.AddComponent<Button>();
    SpritePtr pressed = std::make_shared<Sprite>();
    button.SetTransition(ButtonTransition::SpriteSwap);
    button.SetSpriteState({nullptr, pressed, nullptr, nullptr});
    button.SetTargetGraphic(object.GetComponent<Image>());
    button.AddListener([&] { journal.push_back("first"); });
    button.AddListener([&] { journal.push_back("second"); });

    input.PointerDown({500.0f, 500.0f});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(object.GetComponent<Image>()->ActiveSprite(), pressed);
    input.PointerUp({510.0f, 500.0f});
    Frame();
    EXPECT_THAT(journal, ElementsAre("first", "second"));
    EXPECT_EQ(object.GetComponent<Image>()->ActiveSprite(), nullptr);

    button.SetInteractable(false);
    input.PointerDown({500.0f, 500.0f});
    input.PointerUp({500.0f, 500.0f});
    Frame();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PointerInputTest, AThrowingHandlerIsLoggedAndOthersStillRun) {
    Platform::LogCapture capture;
    GameObject& object = Box(canvas, "button", 500.0f, 500.0f);
    Button& button = object.AddComponent<Button>();
    button.AddListener([] { throw std::runtime_error("click failed"); });
    GameObject& other = Box(canvas, "other", 100.0f, 100.0f);
    other.AddComponent<Listener>(journal, "other");
    input.PointerDown({500.0f, 500.0f});
    input.PointerUp({500.0f, 500.0f});
    input.PointerDown({100.0f, 100.0f});
    Frame();
    EXPECT_TRUE(capture.Contains("click failed"));
    EXPECT_THAT(journal, ElementsAre("other enter", "other down", "other update"));
}

TEST_F(PointerInputTest, TypedTextGoesToTheClickedField) {
    GameObject& object = Box(canvas, "password", 500.0f, 500.0f);
    InputField& field = object.AddComponent<InputField>();
    Text& shown = object.CreateChild("text").AddComponent<Text>();
    field.SetTextComponent(&shown);
    field.SetContentType(ContentType::Password);
    field.SetCharacterLimit(5);
    std::vector<std::string> changes;
    field.AddValueChangedListener([&](const std::string& text) { changes.push_back(text); });

    input.TypeText("ignored");
    input.PointerDown({500.0f, 500.0f});
    input.PointerUp({500.0f, 500.0f});
    input.TypeText("s\xC3\xA9\ncret!");
    input.Backspace();
    Frame();
    EXPECT_EQ(field.GetText(), "s\xC3\xA9" "cr");
    EXPECT_EQ(shown.GetText(), "****");
    EXPECT_THAT(changes, ElementsAre("s\xC3\xA9" "cre", "s\xC3\xA9" "cr"));
}

TEST_F(PointerInputTest, RootsAreHitInDrawOrderWithTheRunWideSceneOnTop) {
    GameObject& popupLayer = runtime.PersistentScene().CreateRoot("popups");
    Box(popupLayer, "popup", 500.0f, 500.0f);
    GameObject& overlay = runtime.ActiveScene().CreateRoot("overlay");
    Box(overlay, "overlay box", 500.0f, 500.0f);
    Box(canvas, "field box", 500.0f, 500.0f);
    EXPECT_EQ(input.Raycast({500.0f, 500.0f})->Name(), "popup");
    popupLayer.SetActive(false);
    EXPECT_EQ(input.Raycast({500.0f, 500.0f})->Name(), "overlay box");
    overlay.SetSortOrder(-1);
    EXPECT_EQ(input.Raycast({500.0f, 500.0f})->Name(), "field box");
}

TEST_F(PointerInputTest, PollingReportsPositionAndTouches) {
    input.SetTouchCount(2);
    input.PointerMove({12.0f, 34.0f});
    Frame();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.PointerPosition(), (Vec2{12.0f, 34.0f}));
    EXPECT_FALSE(input.IsPrimaryHeld());
}

} // namespace
