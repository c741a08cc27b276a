/*
 * Times one complete draw and present of a static, field-like scene on an offscreen canvas and
 * reports heap allocations per frame beside the time. BuildScene fills the runtime's active scene
 * once, and one untimed frame is drawn before the measured loop. Nothing in the scene changes
 * between iterations, so the figures describe a steady frame rather than loading.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Bench/Support/AllocationCounter.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SceneRenderer.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Text.h"

namespace {

using namespace Platform;

// A field-like scene of 300 objects on a 1080 x 1920 reference: 100 cells (rounded shapes),
// each with a miner icon (circle) and a level text, under a scrolling raw-image background.
void BuildScene(Engine::Runtime& runtime) {
    // One sprite per shape is shared by all the cells, so they differ in place, angle and text but
    // not in source picture.
    auto cellShape = std::make_shared<UI::Sprite>(
        UI::Sprite{"cell", std::make_shared<UI::Texture>(UI::Texture{"shape:rounded:12", 96, 96}), {}});
    auto minerShape = std::make_shared<UI::Sprite>(
        UI::Sprite{"miner", std::make_shared<UI::Texture>(UI::Texture{"shape:circle", 96, 96}), {}});
    Engine::GameObject& root = runtime.ActiveScene().CreateRoot("field");
    root.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.Rect().SetSizeDelta({0.0f, 0.0f});
    auto& background = root.AddComponent<UI::RawImage>();
    background.SetTexture(std::make_shared<UI::Texture>(UI::Texture{"shape:ring:8", 128, 128}));
    background.SetUvRect({0.25f, 0.0f, 4.0f, 8.0f});
    for (int i = 0; i < 99; ++i) {
        // Nine columns 100 apart and rows 120 apart: i = 98 gives column 8 and row 10, so x = 940
        // and y = 1500.
        const float x = 140.0f + static_cast<float>(i % 9) * 100.0f;
        const float y = 300.0f + static_cast<float>(i / 9) * 120.0f;
        Engine::GameObject& cell = root.CreateChild("cell " + std::to_string(i));
        cell.Rect().SetSizeDelta({96.0f, 96.0f});
        cell.Rect().SetPosition({x, y, 0.0f});
        auto& cellImage = cell.AddComponent<UI::Image>();
        cellImage.SetSprite(cellShape);
        cellImage.SetColor({0.3f, 0.3f, 0.4f, 1.0f});
        Engine::GameObject& miner = cell.CreateChild("miner");
        miner.Rect().SetSizeDelta({72.0f, 72.0f});
        miner.Rect().SetPosition({x, y, 0.0f});
        // Steps of 7 from 0 to 686 give no two icons the same angle.
        miner.Rect().SetLocalRotation(static_cast<float>(i * 7));
        auto& minerImage = miner.AddComponent<UI::Image>();
        minerImage.SetSprite(minerShape);
        minerImage.SetColor({1.0f, 0.8f, 0.2f, 0.9f});
        Engine::GameObject& level = cell.CreateChild("level");
        level.Rect().SetSizeDelta({96.0f, 30.0f});
        level.Rect().SetPosition({x, y - 30.0f, 0.0f});
        auto& text = level.AddComponent<UI::Text>();
        // Levels cycle through 1 to 12, so only twelve different strings occur; i = 12 shows 1
        // again.
        text.SetText(std::to_string(i % 12 + 1));
        text.SetFontSize(24.0f);
    }
}

void BM_DrawSceneOf300ObjectsWithTheSoftwareRenderer(benchmark::State& state) {
    // Has to come before Acquire, because SDL picks its video driver when video starts.
    Sdl::SdlLibrary::UseHeadlessVideo();
    auto library = Sdl::SdlLibrary::Acquire();
    Engine::Runtime runtime;
    BuildScene(runtime);
    // Half the scene's reference size on both axes, which keeps its aspect ratio.
    auto canvas = Sdl::Canvas::Offscreen(540, 960);
    Sdl::SpriteLibrary sprites;
    Sdl::TextRasterizer texts;
    Sdl::SceneRenderer renderer(*canvas, sprites, texts);
    renderer.Draw(runtime); // pictures and texts made once, as in a running game
    canvas->Present();
    {
        // The inner scope starts the count after the first frame and ends it before the next
        // counter is written.
        Bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            renderer.Draw(runtime);
            canvas->Present();
        }
    }
    state.counters["graphics"] = renderer.DrawnGraphics();
}

BENCHMARK(BM_DrawSceneOf300ObjectsWithTheSoftwareRenderer)->Unit(benchmark::kMillisecond);

} // namespace
