#pragma once

#include "Scripts/GameCore/Preloader/SessionData.h"

namespace GameCore::Services {

// The scene the game starts again from.
inline constexpr const char* RelaunchScene = "Preloader";

// Starts the game again from the launch sequence, which loads the backend's record anew: the
// running state is dropped with the gameplay scene, and the new game starts paused, as at any
// launch, until its own start decides. Inside a frame the scene changes at the frame's end.
// False, with nothing changed, where no such scene is registered (a run without scenes).
bool Relaunch(Preloader::SessionData& sessionData, Preloader::SessionData::LaunchReason reason);

} // namespace GameCore::Services
