#pragma once

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <string>
#include <utility>

namespace GameCore::Events {

// The backend answered a wheel spin: Id is the won item of the wheel table. Raised before the
// spin's values are folded into the state. Selected by class; the type code stays unset.
class SpinWheelEvent final : public CoreEvents::Base::GameEvent {
public:
    SpinWheelEvent(const std::string& player, std::string id) : GameEvent(player), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

} // namespace GameCore::Events
