/*
 * Feeds SDL events to SdlInput and checks what the game objects under the pointer, or the focused
 * field, receive. Events are pushed onto SDL's queue, Frame hands them to the translator and runs
 * one frame, and small behaviours write the callbacks they get into a shared journal. The
 * journal's order is part of what is tested. Positions go in as window pixels, or as fractions for
 * fingers, and come out in world units.
 */
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/Log/Log.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/Viewport.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Text.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"

namespace Platform::Sdl {
namespace {

using Engine::GameObject;

// Writes each callback as "name what" into a journal shared by all the boxes, so one list shows
// both who was called and in which order. It holds the journal by reference, and the fixture owns
// it.
class DragJournal : public Engine::Behaviour,
                    public Input::IPointerDownHandler,
                    public Input::IBeginDragHandler,
                    public Input::IDragHandler,
                    public Input::IEndDragHandler,
                    public Input::IDropHandler {
public:
    DragJournal(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnPointerDown(const Input::PointerEventData&) override { Note("down"); }
    void OnBeginDrag(const Input::PointerEventData&) override { Note("begin"); }
    void OnDrag(const Input::PointerEventData& e) override {
        // Positions are cut to whole numbers, so the tests use points that map to whole world
        // units.
        Note("drag " + std::to_string(static_cast<int>(e.position.x)) + "," + std::to_string(static_cast<int>(e.position.y)));
    }
    void OnEndDrag(const Input::PointerEventData&) override { Note("end"); }
    // The dragged object can be null; the question mark keeps the entry readable then.
    void OnDrop(const Input::PointerEventData& e) override { Note("drop " + (e.pointerDrag ? e.pointerDrag->Name() : "?")); }

private:
    void Note(const std::string& what) { _journal.push_back(_name + " " + what); }
    std::vector<std::string>& _journal;
    std::string _name;
};

// A 500 x 500 window showing a 1000 x 1000 reference area: window (x, y) is world (2x, 1000 - 2y).
class SdlInputTest : public HeadlessSdlTest {
protected:
    // The first function turns window points into world points. The second gives the window's
    // size, which finger events need because SDL reports them as fractions: 0.2 x 500 = 100
    // pixels, world 200.
    SdlInputTest()
        : translator(runtime.Input(),
                     [](float x, float y) { return Viewport::Fit(1000.0f, 1000.0f, 500, 500).ToWorld(x, y); },
                     [] { return SDL_FPoint{500.0f, 500.0f}; }) {
        Log::SetConsoleEnabled(false);
        runtime.SetScreenSize({1000.0f, 1000.0f});
        // SDL's queue is shared by the whole process, so events from start-up or an earlier test
        // would otherwise reach this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SdlInputTest() override { Log::SetConsoleEnabled(true); }

    // Each box is 200 units wide and high around its centre: the miner at (200, 800) takes world x
    // 100 to 300 and y 700 to 900.
    GameObject& Box(const std::string& name, float x, float y) {
        GameObject& box = runtime.ActiveScene().CreateRoot(name);
        box.Rect().SetSizeDelta({200.0f, 200.0f});
        box.Rect().SetPosition({x, y, 0.0f});
        box.AddComponent<UI::Image>();
        box.AddComponent<DragJournal>(journal, name);
        return box;
    }

    static void PushMouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        // A result of 1 means the event was queued; 0 would mean a filter dropped it. ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    static void PushMouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    // Takes x and y as fractions of the window from 0 to 1, unlike the mouse helpers, which take
    // pixels.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    // What the window does at the input phase: every waiting event goes to the translator.
    void Frame() {
        // Empties the queue before the frame runs, so events pushed together are handled in one
        // frame, in the order they were pushed.
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            translator.Handle(event);
        }
        runtime.RunFrame(1.0f / 60.0f);
    }

    // Has to stay above the translator, whose constructor takes this runtime's input.
    Engine::Runtime runtime;
    SdlInput translator;
    std::vector<std::string> journal;
};

TEST_F(SdlInputTest, PressMoveAndReleaseDragAMinerOntoTheCellUnderThePointer) {
    Box("miner", 200.0f, 800.0f);
    Box("cell", 600.0f, 800.0f);
    Box("other cell", 600.0f, 200.0f);
    Frame();

    // Window (100, 100) is world (200, 1000 - 200) = (200, 800), the miner's centre.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"miner down"});
    EXPECT_TRUE(runtime.Input().IsPrimaryHeld());
    EXPECT_EQ(runtime.Input().PointerPosition(), (Engine::Vec2{200.0f, 800.0f}));

    // Two moves in one frame are not merged: the journal has a drag for 400,800 and one for
    // 600,800. Releasing over the cell then gives the drop before the end of the drag, and the
    // other cell hears nothing.
    PushMouseMotion(200, 100);
    PushMouseMotion(300, 100);
    Frame();
    PushMouseButton(SDL_MOUSEBUTTONUP, 300, 100);
    Frame();

    EXPECT_EQ(journal, (std::vector<std::string>{"miner down", "miner begin", "miner drag 400,800",
                                                 "miner drag 600,800", "cell drop miner", "miner end"}));
    EXPECT_FALSE(runtime.Input().IsPrimaryHeld());
}

// Takes the wheel's turns with where the pointer was.
class WheelJournal : public Engine::Behaviour, public Input::IScrollHandler {
public:
    explicit WheelJournal(std::vector<std::string>& journal) : _journal(journal) {}
    void OnScroll(const Input::PointerEventData& e) override {
        _journal.push_back(std::to_string(static_cast<int>(e.position.x)) + "," + std::to_string(static_cast<int>(e.position.y)) +
                           " " + std::to_string(static_cast<int>(e.scrollDelta.x)) + "," +
                           std::to_string(static_cast<int>(e.scrollDelta.y)));
    }

private:
    std::vector<std::string>& _journal;
};

TEST_F(SdlInputTest, TheMouseWheelScrollsWhatIsUnderThePointerFlippedWheelsTheRightWay) {
    GameObject& list = Box("list", 500.0f, 500.0f);
    list.AddComponent<WheelJournal>(journal);
    // A flipped wheel reports its turn with the opposite sign, so the same -1 has to arrive as 1
    // the second time. Window (250, 240) is world (500, 520), inside the list.
    for (const Uint32 direction : {SDL_MOUSEWHEEL_NORMAL, SDL_MOUSEWHEEL_FLIPPED}) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = -1;
        wheel.wheel.direction = direction;
        wheel.wheel.mouseX = 250;
        wheel.wheel.mouseY = 240;
        // Goes straight to the translator, not through the queue; the single frame at the end
        // serves all three turns.
        translator.Handle(wheel);
    }
    SDL_Event far{};
    far.type = SDL_MOUSEWHEEL;
    far.wheel.y = 2;
    far.wheel.mouseX = 10; // beside the list: nothing takes it
    far.wheel.mouseY = 10;
    translator.Handle(far);
    runtime.RunFrame(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"500,520 0,-1", "500,520 0,1"}));
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAndOtherButtonsAreSkipped) {
    Box("miner", 200.0f, 800.0f);
    Frame();
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it makes from touches with this id. The finger's own events arrive as
    // well, so taking both would press twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    fromTouch.button.x = 100;
    fromTouch.button.y = 100;
    SDL_PushEvent(&fromTouch);
    SDL_Event right = fromTouch;
    // Clears the touch mark, which leaves the right button as the only reason to skip this event.
    // Both presses are over the miner, so either would show in the journal if it were let through.
    right.button.which = 0;
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&right);
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(runtime.Input().IsPrimaryHeld());
}

TEST_F(SdlInputTest, TheFirstFingerIsThePointerAndEveryFingerCounts) {
    Box("miner", 200.0f, 800.0f);
    Box("cell", 600.0f, 800.0f);
    Frame();

    // Finger 7 lands on window (100, 100), the miner. Finger 8 lands on world (900, 100), where
    // there is no box.
    PushFinger(SDL_FINGERDOWN, 7, 0.2f, 0.2f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    Frame();
    EXPECT_EQ(runtime.Input().TouchCount(), 2);
    EXPECT_TRUE(runtime.Input().IsPrimaryHeld());

    PushFinger(SDL_FINGERMOTION, 8, 0.5f, 0.5f); // the second finger moves nothing
    PushFinger(SDL_FINGERMOTION, 7, 0.6f, 0.2f);
    PushFinger(SDL_FINGERUP, 7, 0.6f, 0.2f);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"miner down", "miner begin", "miner drag 600,800", "cell drop miner",
                                                 "miner end"}));
    // Finger 8 is still down and still counted, but it does not take over as the pointer when the
    // first finger lifts.
    EXPECT_EQ(runtime.Input().TouchCount(), 1);
    EXPECT_FALSE(runtime.Input().IsPrimaryHeld());

    PushFinger(SDL_FINGERUP, 8, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(runtime.Input().TouchCount(), 0);
}

TEST_F(SdlInputTest, TypingEditingAndPastingReachTheFocusedField) {
    GameObject& object = runtime.ActiveScene().CreateRoot("email");
    auto& field = object.AddComponent<UI::InputField>();
    field.SetTextComponent(&object.CreateChild("label").AddComponent<UI::Text>());
    Frame();
    // Typed text and keys go to the focused field, so the focus has to be set before the events
    // are handled.
    runtime.Input().Focus(&field);

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "ab", sizeof(typed.text.text));
    SDL_PushEvent(&typed);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    ASSERT_EQ(SDL_SetClipboardText("cd@example.org\nsecond line"), 0);
    // Reuses the key event with only the key and the modifier changed, which makes it Ctrl+V.
    key.key.keysym.sym = SDLK_v;
    key.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&key);
    Frame();

    // "ab" loses its last letter to the backspace, then the paste adds the clipboard's first line;
    // the line break and what follows it are left out.
    EXPECT_EQ(field.GetText(), "acd@example.org");
}

} // namespace
} // namespace Platform::Sdl
