#pragma once

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <string>
#include <utility>

namespace GameCore::Events {

// Play has started from the loaded state. Offline: the loaded money was not zero, so the offline
// income is offered before the simulation runs. Selected by class; the type code stays unset.
class InitGameEvent final : public CoreEvents::Base::GameEvent {
public:
    InitGameEvent(const std::string& player, bool offline) : GameEvent(player), _offline(offline) {}

    bool Offline() const { return _offline; }

private:
    bool _offline;
};

} // namespace GameCore::Events
