#include "Platform/Application/Application.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"

namespace Platform::Application {

namespace {
IHapticsBackend* haptics = nullptr;
}

void SetHapticsBackend(IHapticsBackend* backend) { haptics = backend; }

void Haptic(HapticImpact impact) {
    if (haptics != nullptr) {
        haptics->Impact(impact);
        return;
    }
    Log::Debug(impact == HapticImpact::Heavy ? "Haptic: heavy impact" : "Haptic: medium impact");
}

void Quit() {
    if (auto* runtime = Engine::Runtime::TryCurrent(); runtime != nullptr) {
        runtime->RequestQuit();
    }
}

} // namespace Platform::Application
