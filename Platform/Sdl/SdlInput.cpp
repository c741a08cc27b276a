/*
 * Feeds SDL events into one pointer, one touch count and the text entry of the input system.
 * Handle deals with mouse, wheel and keys itself and passes touches to HandleFinger; both turn
 * positions into world units through World before passing them on. The mouse (_mouseHeld) and one
 * finger (_primary) compete for the same pointer: whichever presses first owns it, and the other's
 * presses and moves are dropped until it lets go.
 */
#include "Platform/Sdl/SdlInput.h"

#include <algorithm>
#include <string>
#include <utility>

#include <SDL2/SDL_clipboard.h>

namespace Platform::Sdl {

SdlInput::SdlInput(Input::InputSystem& input, WindowToWorld toWorld, WindowSize windowSize)
    : _input(input), _toWorld(std::move(toWorld)), _windowSize(std::move(windowSize)) {}

Engine::Vec2 SdlInput::World(float windowX, float windowY) const {
    const SDL_FPoint world = _toWorld(windowX, windowY);
    return {world.x, world.y};
}

// SDL gives a finger's place as a fraction of the window, while _toWorld expects mouse
// coordinates: x 0.25 in a window 800 wide becomes 200 before it is mapped.
Engine::Vec2 SdlInput::FingerWorld(const SDL_TouchFingerEvent& finger) const {
    const SDL_FPoint size = _windowSize();
    return World(finger.x * size.x, finger.y * size.y);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !_primary) {
            _mouseHeld = true;
            _input.PointerDown(World(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && !_primary) {
            _input.PointerMove(World(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // Released only if the mouse made the press, so each PointerUp from the mouse has its
        // PointerDown; a press ignored during a touch ends without one.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && _mouseHeld) {
            _mouseHeld = false;
            _input.PointerUp(World(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _input.Scroll(World(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
                          {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
        }
        break;
    case SDL_TEXTINPUT:
        _input.TypeText(std::string(event.text.text));
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            _input.Backspace();
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            _input.Submit();
        } else if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
            Paste();
        }
        break;
    default:
        break;
    }
}

void SdlInput::Paste() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return;
    }
    // One line only: the inputs are single-line, and a pasted line break must not submit.
    std::string line(text);
    SDL_free(text);
    // With no line break find_first_of gives npos and the whole text stays; ab, a line break and
    // cd give ab, and text that starts with a break leaves nothing to type.
    line = line.substr(0, line.find_first_of("\r\n"));
    if (!line.empty()) {
        _input.TypeText(std::move(line));
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    const auto found = std::find(_fingers.begin(), _fingers.end(), finger.fingerId);
    const bool primary = _primary && *_primary == finger.fingerId;
    if (type == SDL_FINGERDOWN) {
        // A second down for a finger already listed would leave the touch count too high, as its
        // up removes one entry only.
        if (found != _fingers.end()) {
            return;
        }
        _fingers.push_back(finger.fingerId);
        _input.SetTouchCount(static_cast<int>(_fingers.size()));
        if (!_primary && !_mouseHeld) {
            _primary = finger.fingerId;
            _input.PointerDown(FingerWorld(finger));
        }
        return;
    }
    if (found == _fingers.end()) {
        return;
    }
    if (type == SDL_FINGERMOTION) {
        if (primary) {
            _input.PointerMove(FingerWorld(finger));
        }
        return;
    }
    _fingers.erase(found);
    if (primary) {
        // A finger still down does not take over the press; the next press starts anew.
        _primary.reset();
        _input.PointerUp(FingerWorld(finger));
    }
    // Counted after the release, so the input system gets PointerUp while the finger is still in
    // its count; on a press the count rises first.
    _input.SetTouchCount(static_cast<int>(_fingers.size()));
}

} // namespace Platform::Sdl
