#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_rect.h>

#include <functional>
#include <optional>
#include <vector>

#include "Platform/Input/InputSystem.h"

namespace Platform::Sdl {

// Turns SDL's mouse, touch and text events into the engine's raw pointer and text input. The left
// mouse button and the first finger on the screen are the primary pointer; the touch count is the
// number of fingers down. Mouse events that SDL makes up from touches are skipped, so a touch is
// not counted twice. Typed text, backspace, enter and ctrl+V (the clipboard's first line) go to
// the focused text input.
class SdlInput {
public:
    // Maps a point of the window (SDL's mouse coordinates) to the UI's world units.
    using WindowToWorld = std::function<SDL_FPoint(float windowX, float windowY)>;
    // The window's size in SDL's mouse coordinates, for touches (which SDL gives from 0 to 1).
    using WindowSize = std::function<SDL_FPoint()>;

    SdlInput(Input::InputSystem& input, WindowToWorld toWorld, WindowSize windowSize);

    void Handle(const SDL_Event& event);

private:
    Engine::Vec2 World(float windowX, float windowY) const;
    Engine::Vec2 FingerWorld(const SDL_TouchFingerEvent& finger) const;
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void Paste();

    Input::InputSystem& _input;
    WindowToWorld _toWorld;
    WindowSize _windowSize;
    std::vector<SDL_FingerID> _fingers;
    std::optional<SDL_FingerID> _primary;
    bool _mouseHeld = false;
};

} // namespace Platform::Sdl
