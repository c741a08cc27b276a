#pragma once

#include "Scripts/GameCore/Preloader/SessionData.h"

#include <string>

namespace GameCore::Services {

// The session token, which is the player id of the whole run. Gameplay only starts once the
// launch stored one; a session without it throws std::logic_error.
const std::string& SessionToken(const Preloader::SessionData& sessionData);

} // namespace GameCore::Services
