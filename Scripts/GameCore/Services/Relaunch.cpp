#include "Scripts/GameCore/Services/Relaunch.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Tasks/MainThread.h"

namespace GameCore::Services {

bool Relaunch(Preloader::SessionData& sessionData, Preloader::SessionData::LaunchReason reason) {
    Platform::Engine::Runtime* runtime = Platform::Engine::Runtime::TryCurrent();
    if (runtime == nullptr || !runtime->Scenes().IsRegistered(RelaunchScene)) {
        return false;
    }
    sessionData.SetWorking(false);
    sessionData.SetLaunch(reason);
    // Later, never inside the call: outside a frame the load would destroy the scene under its
    // caller (a button's click). Several requests in one go load the scene once.
    Platform::Tasks::MainThread::Instance().Post([] {
        Platform::Engine::Runtime* current = Platform::Engine::Runtime::TryCurrent();
        if (current == nullptr || current->Scenes().PendingLoad() == RelaunchScene ||
            current->ActiveScene().Name() == RelaunchScene) {
            return;
        }
        current->Scenes().LoadScene(RelaunchScene);
    });
    return true;
}

} // namespace GameCore::Services
