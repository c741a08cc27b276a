#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Engine/FramePhase.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdl/SceneRenderer.h"
#include "Platform/Sdl/SdlDesktop.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/SpriteLibrary.h"
#include "Platform/Sdl/TextRasterizer.h"
#include "Platform/Sdl/Window.h"

namespace Platform::Sdl {

// Plugs a window into a runtime's frame: at the input phase the window's events become the
// engine's pointer and text input, at the draw phase the scenes are drawn and shown. The rest of
// the frame is the headless engine's own. Run() drives frames with the real time between them.
// While it lives, the engine's browser and clipboard calls go through SDL, and advertisements
// are countdowns over the game that the player may close early (the scripted presenter, which
// completes them at once, comes back after it). Make it after the runtime and let it go before.
class WindowHost {
public:
    WindowHost(Engine::Runtime& runtime, const WindowOptions& options = {},
               std::filesystem::path assetsRoot = {});
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Frames until the window is closed or the runtime asks to quit. A frame longer than
    // maxFrameSeconds counts as that long (a debugger pause does not fast-forward the game).
    void Run(float maxFrameSeconds = 0.1f);
    // One frame of the given length.
    void RunFrame(float seconds);

    // Writes the next drawn frame to a PNG file, before it is shown.
    void RequestScreenshot(std::string path);
    // Whether a requested screenshot could not be written (the reason is logged).
    bool ScreenshotFailed() const { return _screenshotFailed; }

    Window& GetWindow() { return _window; }
    SceneRenderer& Renderer() { return _renderer; }
    SpriteLibrary& Sprites() { return _sprites; }
    // Frames drawn and shown so far. A frame is shown only when something visible changed since
    // the last one (see Engine::ChangeMark), when events arrived, or while an animation draws.
    std::uint64_t PresentedFrames() const { return _presentedFrames; }

private:
    SDL_FPoint WindowToWorld(float x, float y) const;
    bool NeedsDrawing() const;
    // Gives the free pages amid the C heap back to the system.
    static void ReturnFreedMemory();

    Engine::Runtime& _runtime;
    Window _window;
    SpriteLibrary _sprites;
    TextRasterizer _texts;
    SceneRenderer _renderer;
    SdlInput _input;
    SdlDesktop _desktop;
    Engine::HookId _inputHook = 0;
    Engine::HookId _drawHook = 0;
    std::optional<std::string> _screenshot;
    bool _screenshotFailed = false;
    std::uint64_t _presentedFrames = 0;
    std::uint64_t _shownRevision = 0;
    std::pair<int, int> _shownSize{0, 0};
    bool _eventsSinceShown = false;
};

// Draws the runtime's current scenes once onto a canvas of its own (no window, no display) and
// writes them to a PNG file; false (and a logged reason) when the file cannot be written.
bool SaveScreenshot(const Engine::Runtime& runtime, int width, int height, const std::string& path,
                    std::filesystem::path assetsRoot = {});

} // namespace Platform::Sdl
