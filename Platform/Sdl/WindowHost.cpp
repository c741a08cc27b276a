#include "Platform/Sdl/WindowHost.h"

#include <algorithm>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/FrameClock.h"
#include "Platform/Engine/FramePacer.h"
#include "Platform/Ads/AdMediation.h"
#include "Platform/Ads/CountdownAdPresenter.h"
#include "Platform/Application/Application.h"
#include "Platform/Log/Log.h"

namespace Platform::Sdl {

WindowHost::WindowHost(Engine::Runtime& runtime, const WindowOptions& options, std::filesystem::path assetsRoot)
    : _runtime(runtime),
      _window(options),
      _sprites(std::move(assetsRoot)),
      _renderer(_window.GetCanvas(), _sprites, _texts),
      _input(
          runtime.Input(), [this](float x, float y) { return WindowToWorld(x, y); },
          [this] {
              int width = 0;
              int height = 0;
              SDL_GetWindowSize(_window.Handle(), &width, &height);
              return SDL_FPoint{static_cast<float>(width), static_cast<float>(height)};
          }) {
    _inputHook = _runtime.AddHook(Engine::FramePhase::Input, [this](const Engine::FrameClock&) {
        _window.PollEvents([this](const SDL_Event& event) {
            _eventsSinceShown = true;
            const bool resized = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            if (resized || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
                // The kept picture is gone with the renderer's targets, or with the window's pixels
                // when it took another size (even one it came back from): the next frame paints whole.
                _window.GetCanvas().SetRetained(true);
            }
            if (event.type == SDL_RENDER_DEVICE_RESET) {
                // So are the textures, and with them the only copy of the pictures' pixels.
                _window.GetCanvas().ForgetTextures();
                _sprites.ForgetReleased();
                _texts.ForgetReleased();
            }
            _input.Handle(event);
        });
        if (_window.CloseRequested()) {
            _runtime.RequestQuit();
        }
    });
    _drawHook = _runtime.AddHook(Engine::FramePhase::Draw, [this](const Engine::FrameClock&) {
        if (!NeedsDrawing()) {
            return;
        }
        _shownRevision = Engine::ChangeMark::Revision();
        _shownSize = {_window.GetCanvas().Width(), _window.GetCanvas().Height()};
        const bool events = _eventsSinceShown;
        _eventsSinceShown = false;
        const std::size_t fontsOpen = _texts.OpenFontCount();
        _renderer.Draw(_runtime);
        if (_texts.OpenFontCount() < fontsOpen) {
            ReturnFreedMemory();
        }
        Canvas& canvas = _window.GetCanvas();
        if (!_renderer.Changed() && (events || _screenshot)) {
            // Nothing was painted: the screen is shown again from the kept picture.
            canvas.ShowKeptPicture();
        }
        if (_screenshot) {
            _screenshotFailed = !canvas.SavePng(*_screenshot) || _screenshotFailed;
            _screenshot.reset();
        }
        // A change that left every pixel as it was (a value set back) shows nothing new.
        if (_renderer.Changed() || events) {
            canvas.Present();
            ++_presentedFrames;
        }
    });
    _window.GetCanvas().SetRetained(true);
    // The window's canvas is the only one to draw these pictures: once it has made a texture of
    // one, the texture's copy of the pixels is the one kept.
    _sprites.SetReleasable(true);
    _texts.SetReleasable(true);
    SDL_StartTextInput();
    Application::SetDesktopBackend(&_desktop);
    Ads::AdMediation::Instance().SetPresenter(std::make_shared<Ads::CountdownAdPresenter>());
}

WindowHost::~WindowHost() {
    Ads::AdMediation::Instance().SetPresenter(nullptr);
    Application::SetDesktopBackend(nullptr);
    // A runtime that ended first took its hooks with it.
    if (Engine::Runtime::TryCurrent() == &_runtime) {
        _runtime.RemoveHook(_inputHook);
        _runtime.RemoveHook(_drawHook);
    }
}

void WindowHost::ReturnFreedMemory() {
#if defined(__GLIBC__)
    // Closed fonts leave their hundreds of KiB amid the heap, which glibc keeps resident (only the
    // top of the heap goes back by itself). Fonts close a while after a screen's texts are made,
    // so this runs seldom; it takes under a millisecond.
    malloc_trim(0);
#endif
}

bool WindowHost::NeedsDrawing() const {
    // Input and window events count as change: an uncovered or resized window must be painted
    // again, and the pointer may have changed what a frame shows.
    return _presentedFrames == 0 || _eventsSinceShown || _screenshot.has_value() || _renderer.DrewAnimation() ||
           Engine::ChangeMark::Revision() != _shownRevision ||
           _shownSize != std::pair{_window.GetCanvas().Width(), _window.GetCanvas().Height()};
}

SDL_FPoint WindowHost::WindowToWorld(float x, float y) const {
    // Mouse coordinates are window points; the canvas may have more pixels (high-DPI screens).
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window.Handle(), &windowWidth, &windowHeight);
    // With a window 540 points wide and a canvas of 1080 pixels the factor is 2, so a mouse at x
    // 100 is at pixel 200.
    const float pixelsX = static_cast<float>(_window.GetCanvas().Width()) / static_cast<float>(std::max(windowWidth, 1));
    const float pixelsY = static_cast<float>(_window.GetCanvas().Height()) / static_cast<float>(std::max(windowHeight, 1));
    const Engine::Vec2 screen = _runtime.ScreenSize();
    // Fitted anew on each call, so a resized window needs no extra step.
    const Viewport viewport =
        Viewport::Fit(screen.x, screen.y, _window.GetCanvas().Width(), _window.GetCanvas().Height());
    return viewport.ToWorld(x * pixelsX, y * pixelsY);
}

void WindowHost::RunFrame(float seconds) { _runtime.RunFrame(seconds); }

void WindowHost::Run(float maxFrameSeconds) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // 60 frames a second: without vsync (the software renderer) the loop would otherwise spin a
    // whole core. The time between frames goes to the backend's answers.
    Engine::FramePacer pacer(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0)));
    while (!_runtime.QuitRequested() && !_window.CloseRequested()) {
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        // Taken before the frame runs, so the next measure includes both this frame's work and the
        // wait after it.
        last = now;
        // With the default limit, a pause of two seconds advances the game by 0.1.
        RunFrame(std::clamp(seconds, 0.0f, maxFrameSeconds));
        pacer.WaitForNextFrame(_runtime);
    }
}

// A second request before the next draw replaces the first path.
void WindowHost::RequestScreenshot(std::string path) { _screenshot = std::move(path); }

bool SaveScreenshot(const Engine::Runtime& runtime, int width, int height, const std::string& path,
                    std::filesystem::path assetsRoot) {
    auto canvas = Canvas::Offscreen(width, height);
    SpriteLibrary sprites(std::move(assetsRoot));
    TextRasterizer texts;
    SceneRenderer renderer(*canvas, sprites, texts);
    renderer.Draw(runtime);
    return canvas->SavePng(path);
}

} // namespace Platform::Sdl
