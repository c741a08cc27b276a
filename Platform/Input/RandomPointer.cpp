/*
 * Produces random taps and drags one frame at a time and can feed them into the runtime's input.
 * NextFrame is a small state machine: it counts down the idle frames, starts a gesture with a
 * press, advances it on later calls, and finishes through End, which picks the next pause. All
 * choices draw from one generator, so adding or reordering draws changes the gestures a seed
 * gives.
 */
#include "Platform/Input/RandomPointer.h"

#include <memory>

#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"

namespace Platform::Input {

std::optional<RandomPointer::Event> RandomPointer::NextFrame(Engine::Vec2 screen) {
    if (_idle > 0) {
        --_idle;
        return std::nullopt;
    }
    switch (_gesture) {
    case Gesture::None:
        _from = RandomPoint(screen);
        _frame = 0;
        if (Between(0, 1) == 0) {
            _gesture = Gesture::Tap;
            _moves = Between(1, 3);
        } else {
            _gesture = Gesture::Drag;
            _to = RandomPoint(screen);
            _moves = Between(3, 17);
        }
        return Event{Action::Press, _from};
    case Gesture::Tap:
        // With _moves at 2, the first call after the press returns nothing and the second
        // releases.
        return ++_frame < _moves ? std::nullopt : std::optional(End(_from));
    case Gesture::Drag:
        if (++_frame <= _moves) {
            // The last step has t equal to 1: four moves give 0.25, 0.5, 0.75 and 1, and the
            // release follows on the next call.
            const float t = static_cast<float>(_frame) / static_cast<float>(_moves);
            return Event{Action::Move, {_from.x + (_to.x - _from.x) * t, _from.y + (_to.y - _from.y) * t}};
        }
        return End(_to);
    }
    return std::nullopt;
}

RandomPointer::Event RandomPointer::End(Engine::Vec2 at) {
    _gesture = Gesture::None;
    _idle = Between(1, 40);
    return {Action::Release, at};
}

Engine::Vec2 RandomPointer::RandomPoint(Engine::Vec2 screen) {
    std::uniform_real_distribution<float> x(0.0f, screen.x);
    std::uniform_real_distribution<float> y(0.0f, screen.y);
    // x is drawn in its own statement before y, which fixes the order of the draws.
    const float px = x(_random);
    return {px, y(_random)};
}

int RandomPointer::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

Engine::HookId RandomPointer::Attach(Engine::Runtime& runtime, std::uint32_t seed) {
    // The hook's copy of this pointer keeps the generator and its gesture state alive between
    // frames.
    auto pointer = std::make_shared<RandomPointer>(seed);
    return runtime.AddHook(Engine::FramePhase::Input, [pointer, &runtime](const Engine::FrameClock&) {
        const auto event = pointer->NextFrame(runtime.ScreenSize());
        if (!event) {
            return;
        }
        InputSystem& input = runtime.Input();
        switch (event->action) {
        case Action::Press: input.PointerDown(event->position); break;
        case Action::Move: input.PointerMove(event->position); break;
        case Action::Release: input.PointerUp(event->position); break;
        }
    });
}

} // namespace Platform::Input
