#include <benchmark/benchmark.h>

#include "Bench/Support/AllocationCounter.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

using namespace Platform::Engine;

namespace {

// Moves its object a little every frame and reads back its world position, as a screen's
// per-frame behaviour does.
class Mover : public Behaviour {
public:
    void Update() override {
        Vec2 at = Rect().AnchoredPosition();
        Rect().SetAnchoredPosition({at.x + Time().DeltaTime(), at.y});
        _sum += Rect().Position().x;
    }
    void LateUpdate() override { Rect().SetLocalRotation(Rect().LocalRotation() + 0.1f); }

private:
    float _sum = 0.0f;
};

// A gameplay-like screen: a panel with an 8 by 8 grid of cells (image, icon, level text), a top
// bar with texts; 200 UI objects in all, 64 of them with an updating behaviour.
void BuildScene(Runtime& runtime) {
    Scene& scene = runtime.ActiveScene();
    GameObject& canvas = scene.CreateRoot("canvas");
    canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    canvas.Rect().SetSizeDelta({0.0f, 0.0f});
    GameObject& field = canvas.CreateChild("field");
    field.Rect().SetSizeDelta({1000.0f, 1000.0f});
    auto& grid = field.AddComponent<Platform::UI::GridLayoutGroup>();
    grid.SetConstraint(Platform::UI::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(8);
    grid.SetCellSize({120.0f, 120.0f});
    int objects = 2;
    for (int i = 0; i < 64; ++i) {
        GameObject& cell = field.CreateChild("cell");
        cell.AddComponent<Platform::UI::Image>();
        GameObject& miner = cell.CreateChild("miner");
        miner.AddComponent<Platform::UI::Image>();
        miner.AddComponent<Mover>();
        GameObject& level = miner.CreateChild("level");
        level.AddComponent<Platform::UI::Text>().SetText("12");
        objects += 3;
    }
    GameObject& top = canvas.CreateChild("top");
    for (; objects < 200; ++objects) {
        top.CreateChild("label").AddComponent<Platform::UI::Text>().SetText("1.5K");
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    Runtime runtime;
    BuildScene(runtime);
    runtime.RunFrames(3, 1.0f / 60.0f);
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        runtime.RunFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_HeadlessFrame);

// The same frame with the pointer moving over the field (hit tests, enter and exit).
void BM_HeadlessFrameWithPointer(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    Runtime runtime;
    BuildScene(runtime);
    runtime.RunFrames(3, 1.0f / 60.0f);
    float x = 100.0f;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        x = x > 1000.0f ? 100.0f : x + 7.0f;
        runtime.Input().PointerMove({x, 960.0f});
        runtime.RunFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_HeadlessFrameWithPointer);

} // namespace
