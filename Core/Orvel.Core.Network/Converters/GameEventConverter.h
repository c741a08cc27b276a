#pragma once

#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Core/Orvel.Core.State/Events/Base/GameEventType.h"

#include <memory>

namespace Orvel::Core::Network::Converters {

// Carries game events polymorphically in JSON: an event is written as the members of its own
// class with its Type code (never its Player), and read back into the class the code names.
class GameEventConverter final {
public:
    using ReadFunction = std::shared_ptr<State::Events::Base::GameEvent> (*)(
        const Json::Document& object, Json::ReadContext& context);

    // The event's own members in its class's order, then "Type" as its integer code. A class the
    // converter does not know (the shell's own events) is written as its Type alone.
    Json::Document WriteJson(const State::Events::Base::GameEvent& value) const;

    // Reads an object whose "Type" names one of the thirteen core event classes. A missing, null
    // or unknown Type, or a member of the wrong type, throws Json::ReadFailure; the event's
    // Player is empty, since it is never written.
    std::shared_ptr<State::Events::Base::GameEvent> ReadJson(const Json::Document& object) const;
    std::shared_ptr<State::Events::Base::GameEvent> ReadJson(
        const Json::Document& object, Json::ReadContext& context) const;

private:
    // The reader of the class a code names, or null for a code outside the table.
    static ReadFunction GetType(State::Events::Base::GameEventType gameEventType);
};

} // namespace Orvel::Core::Network::Converters

namespace Orvel::Core::Network::Json {

// Every backend record that holds a game event reads it through the converter.
template <>
struct ValueReader<std::shared_ptr<State::Events::Base::GameEvent>> {
    static void Read(const Document& node, std::shared_ptr<State::Events::Base::GameEvent>& target,
        ReadContext& context) {
        if (node.is_null()) {
            target.reset();
            return;
        }
        target = Converters::GameEventConverter().ReadJson(node, context);
    }
};

} // namespace Orvel::Core::Network::Json
