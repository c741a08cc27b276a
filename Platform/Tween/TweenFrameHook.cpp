#include "Platform/Tween/TweenFrameHook.h"

#include <memory>

#include "Platform/Engine/FrameClock.h"
#include "Platform/Tasks/LifetimeToken.h"

namespace Platform::Tween {
namespace {

// The main manager's hook. Its life token is held by the hook itself, so it expires when the
// runtime drops its hooks (at its end) or the hook is removed.
struct MainHook {
    std::weak_ptr<void> life;
    const Engine::Runtime* runtime = nullptr;
    Engine::HookId id = 0;
};

MainHook& Main() {
    static MainHook hook;
    return hook;
}

} // namespace

Engine::HookId DriveTweens(Engine::Runtime& runtime, TweenManager& manager) {
    const bool main = &manager == &TweenManager::Main();
    if (main && !Main().life.expired() && Main().runtime == &runtime) {
        return Main().id;
    }
    auto life = std::make_shared<Tasks::LifetimeToken>();
    const Engine::HookId id = runtime.AddHook(
        Engine::FramePhase::Tweens, [&manager, life](const Engine::FrameClock& clock) { manager.Update(clock.DeltaTime()); });
    if (main) {
        Main() = {life->Watch(), &runtime, id};
    }
    return id;
}

void DriveMainTweens() {
    if (auto* runtime = Engine::Runtime::TryCurrent()) {
        DriveTweens(*runtime);
    }
}

} // namespace Platform::Tween
