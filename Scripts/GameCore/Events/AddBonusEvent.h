#pragma once

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Scripts/GameCore/CoreNamespaces.h"

#include <string>
#include <utility>

namespace GameCore::Events {

// A flying bonus is offered: Id is the item of the flying-bonus table. Selected by class; the
// type code stays unset.
class AddBonusEvent final : public CoreEvents::Base::GameEvent {
public:
    AddBonusEvent(const std::string& player, std::string id) : GameEvent(player), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

} // namespace GameCore::Events
