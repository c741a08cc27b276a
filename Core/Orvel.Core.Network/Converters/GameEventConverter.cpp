/*
 * Translates game events to and from JSON, using a numeric Type member to tell the classes apart.
 * Writing finds the event's class by dynamic_cast, collects its members and adds Type. Reading
 * goes the other way: Type selects a reader function, which builds the event from the remaining
 * members. The player id is not written, and events read back carry an empty one. A context
 * follows the path through the document so that failures can say where they occurred.
 */
#include "Core/Orvel.Core.Network/Converters/GameEventConverter.h"

#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"
#include "Core/Orvel.Core.State/Events/AddStatsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Events/EndBonusEvent.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Events/OrvelsEvent.h"
#include "Core/Orvel.Core.State/Events/RelocateEvent.h"
#include "Core/Orvel.Core.State/Events/RemoveMinerEvent.h"
#include "Core/Orvel.Core.State/Events/SwapMinersEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateBoxUnlockTimeEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateSlotsLevelEvent.h"
#include "Core/Orvel.Core.State/Events/UseBonusEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::Core::Network::Converters {

namespace {

using namespace State::Events;
using State::Events::Base::GameEvent;
using State::Events::Base::GameEventType;

// The member an event's constructor parameter takes: the one of the same name, else one whose
// name differs only in letter case; absent, the parameter takes its type's default.
template <typename T>
T Member(const Json::Document& object, std::string_view name, Json::ReadContext& context) {
    const Json::Document* found = nullptr;
    // The exact name gets a full pass of its own, so in an object with both "slot" and "Slot" the
    // second wins for "Slot", whatever their order.
    for (const auto& item : object.items()) {
        if (item.key() == name) {
            found = &item.value();
            break;
        }
    }
    if (found == nullptr) {
        for (const auto& item : object.items()) {
            if (Json::EqualsIgnoringCase(item.key(), name)) {
                found = &item.value();
                break;
            }
        }
    }
    // Value-initialised, so an absent member yields 0, false, an empty string or list, or an empty
    // optional.
    T value{};
    if (found != nullptr) {
        // Push and Pop enclose the conversion, so the path reads $.Slot while Slot is being
        // converted and is back at $ for the next member.
        context.Push("." + std::string(name));
        Json::ReadValue(*found, value, context);
        context.Pop();
    }
    return value;
}

// Enums travel as their numeric values, so renumbering an enumerator changes the JSON while
// renaming one does not.
template <typename E>
std::int32_t Code(E value) {
    return static_cast<std::int32_t>(value);
}

// An empty optional is written as an explicit null, so the member is present either way.
Json::Document Optional(const std::optional<std::string>& value) {
    return value ? Json::Document(*value) : Json::Document(nullptr);
}

// The first constructor argument is the player id, left empty here as in the other readers;
// whoever receives the event has to know the player. C++ leaves the evaluation order of the
// arguments open, so with two bad members either may be reported first.
std::shared_ptr<GameEvent> ReadAddMiner(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<AddMinerEvent>(std::string(), Member<std::string>(o, "Miner", c),
        Member<State::Enums::MinerSource>(o, "Source", c), Member<std::int32_t>(o, "Slot", c));
}
std::shared_ptr<GameEvent> ReadChangeGems(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<ChangeGemsEvent>(std::string(), Member<std::int32_t>(o, "Gems", c));
}
std::shared_ptr<GameEvent> ReadChangeMoney(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<ChangeMoneyEvent>(std::string(), Member<double>(o, "Money", c));
}
std::shared_ptr<GameEvent> ReadEndBonus(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<EndBonusEvent>(std::string(), Member<State::Data::BoostType>(o, "BoostType", c));
}
std::shared_ptr<GameEvent> ReadMaxLevelIncreased(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<MaxLevelIncreasedEvent>(std::string(), Member<std::int32_t>(o, "Level", c));
}
// A missing Merged gives an empty list and a missing MaxLevelIncreased gives false.
std::shared_ptr<GameEvent> ReadOrvels(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<OrvelsEvent>(std::string(), Member<std::string>(o, "NewMiner", c),
        Member<std::int32_t>(o, "Slot", c), Member<bool>(o, "MaxLevelIncreased", c),
        Member<std::vector<std::string>>(o, "Merged", c));
}
// Total is written for this event but is no constructor argument, so a value in the incoming
// object has no effect.
std::shared_ptr<GameEvent> ReadRelocate(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<RelocateEvent>(std::string(), Member<std::int32_t>(o, "Width", c),
        Member<std::int32_t>(o, "Height", c), Member<std::int32_t>(o, "Powered", c));
}
std::shared_ptr<GameEvent> ReadRemoveMiner(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<RemoveMinerEvent>(
        std::string(), Member<std::string>(o, "Miner", c), Member<std::int32_t>(o, "Slot", c));
}
std::shared_ptr<GameEvent> ReadSwapMiners(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<SwapMinersEvent>(
        std::string(), Member<std::int32_t>(o, "Slot1", c), Member<std::int32_t>(o, "Slot2", c));
}
// Read as 64 bits, because unlock times in ticks of 10,000,000 per second far exceed the 32-bit
// range.
std::shared_ptr<GameEvent> ReadUpdateBoxUnlockTime(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<UpdateBoxUnlockTimeEvent>(std::string(), Member<std::int64_t>(o, "UnlockTime", c));
}
std::shared_ptr<GameEvent> ReadUpdateShop(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<UpdateShopEvent>(
        std::string(), Member<std::string>(o, "MinerConfig", c), Member<double>(o, "Price", c));
}
std::shared_ptr<GameEvent> ReadUpdateSlotsLevel(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<UpdateSlotsLevelEvent>(std::string(), Member<std::int32_t>(o, "Level", c));
}
// Bonus is optional: when the member is absent the event holds no bonus, which differs from an
// empty string.
std::shared_ptr<GameEvent> ReadUseBonus(const Json::Document& o, Json::ReadContext& c) {
    return std::make_shared<UseBonusEvent>(std::string(), Member<State::Data::BoostType>(o, "BoostType", c),
        Member<std::int32_t>(o, "Duration", c), Member<std::int32_t>(o, "Power", c),
        Member<std::optional<std::string>>(o, "Bonus", c));
}

// The members of the event's own class, in declaration order.
Json::Document Members(const GameEvent& value) {
    // Starts as an empty object, so an event whose class matches no branch below is still written,
    // with Type alone.
    Json::Document o = Json::Document::object();
    // The branch is chosen by the object's class and not by its Type value. The keys must agree
    // with the names the Read functions ask for, since a mismatch beyond letter case would
    // silently give the default on reading.
    if (const auto* e = dynamic_cast<const AddMinerEvent*>(&value)) {
        o["Miner"] = e->Miner();
        o["Source"] = Code(e->Source());
        o["Slot"] = e->Slot();
    } else if (const auto* e = dynamic_cast<const ChangeGemsEvent*>(&value)) {
        o["Gems"] = e->Gems();
    } else if (const auto* e = dynamic_cast<const ChangeMoneyEvent*>(&value)) {
        o["Money"] = e->Money();
    } else if (const auto* e = dynamic_cast<const EndBonusEvent*>(&value)) {
        o["BoostType"] = Code(e->BoostType());
    } else if (const auto* e = dynamic_cast<const MaxLevelIncreasedEvent*>(&value)) {
        o["Level"] = e->Level();
    } else if (const auto* e = dynamic_cast<const OrvelsEvent*>(&value)) {
        o["NewMiner"] = e->NewMiner();
        o["Slot"] = e->Slot();
        o["MaxLevelIncreased"] = e->MaxLevelIncreased();
        o["Merged"] = e->Merged();
    } else if (const auto* e = dynamic_cast<const RelocateEvent*>(&value)) {
        o["Width"] = e->Width();
        o["Height"] = e->Height();
        o["Powered"] = e->Powered();
        o["Total"] = e->Total();
    } else if (const auto* e = dynamic_cast<const RemoveMinerEvent*>(&value)) {
        o["Miner"] = e->Miner();
        o["Slot"] = e->Slot();
    } else if (const auto* e = dynamic_cast<const SwapMinersEvent*>(&value)) {
        o["Slot1"] = e->Slot1();
        o["Slot2"] = e->Slot2();
    } else if (const auto* e = dynamic_cast<const UpdateBoxUnlockTimeEvent*>(&value)) {
        o["UnlockTime"] = e->UnlockTime();
    } else if (const auto* e = dynamic_cast<const UpdateShopEvent*>(&value)) {
        o["MinerConfig"] = e->MinerConfig();
        o["Price"] = e->Price();
    } else if (const auto* e = dynamic_cast<const UpdateSlotsLevelEvent*>(&value)) {
        o["Level"] = e->Level();
    } else if (const auto* e = dynamic_cast<const UseBonusEvent*>(&value)) {
        o["BoostType"] = Code(e->BoostType());
        o["Duration"] = e->Duration();
        o["Power"] = e->Power();
        o["Bonus"] = Optional(e->Bonus());
    } else if (const auto* e = dynamic_cast<const AddStatsEvent*>(&value)) {
        o["Id"] = e->Id();
        o["Value"] = e->Value();
    }
    return o;
}

} // namespace

// Type is added after the class's own members, so it would replace one of the same name.
Json::Document GameEventConverter::WriteJson(const GameEvent& value) const {
    Json::Document o = Members(value);
    o["Type"] = Code(value.Type());
    return o;
}

// Starts a new path at $, the document root, for callers that are not already inside a larger
// read.
std::shared_ptr<GameEvent> GameEventConverter::ReadJson(const Json::Document& object) const {
    Json::ReadContext context;
    context.Push("$");
    return ReadJson(object, context);
}

// Reads an event nested in a larger document, continuing the caller's path. Failures go through
// context.Fail, which must not return: the lines after each check use the value just tested.
std::shared_ptr<GameEvent> GameEventConverter::ReadJson(const Json::Document& object, Json::ReadContext& context) const {
    if (!object.is_object()) {
        context.Fail("expected a game event object, got " + std::string(Json::TypeName(object)));
    }
    const auto type = object.find("Type");
    // This lookup is exact in letter case, unlike the lookup of the other members. A null Type
    // counts as missing.
    if (type == object.end() || type->is_null()) {
        context.Fail("the game event has no Type");
    }
    // Stays pushed until the reader is found, so a malformed Type and an unknown one are both
    // reported at $.Type.
    context.Push(".Type");
    GameEventType code{};
    Json::ReadValue(*type, code, context);
    const ReadFunction read = GetType(code);
    if (read == nullptr) {
        context.Fail("unknown game event type " + std::to_string(Code(code)));
    }
    // Popped before the reader runs; otherwise a bad Slot would show up as $.Type.Slot.
    context.Pop();
    // The Type member is the converter's own; the class is read from the rest.
    Json::Document rest = object;
    // Erased from a copy, which leaves the caller's document unchanged.
    rest.erase("Type");
    return read(rest, context);
}

// Maps a type code to the function that builds its class. A new event that is to be read needs a
// case here and a Read function, and a branch in Members for its writing side.
GameEventConverter::ReadFunction GameEventConverter::GetType(GameEventType gameEventType) {
    switch (gameEventType) {
    case GameEventType::AddMiner: return &ReadAddMiner;
    case GameEventType::ChangeGems: return &ReadChangeGems;
    case GameEventType::ChangeMoney: return &ReadChangeMoney;
    case GameEventType::EndBonus: return &ReadEndBonus;
    case GameEventType::MaxLevelIncreased: return &ReadMaxLevelIncreased;
    case GameEventType::Orvels: return &ReadOrvels;
    case GameEventType::Relocate: return &ReadRelocate;
    case GameEventType::RemoveMiner: return &ReadRemoveMiner;
    case GameEventType::SwapMiners: return &ReadSwapMiners;
    case GameEventType::UpdateBoxUnlockTime: return &ReadUpdateBoxUnlockTime;
    case GameEventType::UpdateShop: return &ReadUpdateShop;
    case GameEventType::UpdateSlotsLevel: return &ReadUpdateSlotsLevel;
    case GameEventType::UseBonus: return &ReadUseBonus;
    }
    // Reached for codes without a case, including numbers that name no enumerator; ReadJson turns
    // the null into a failure.
    return nullptr;
}

} // namespace Orvel::Core::Network::Converters
