/*
 * Checks that game events survive the trip to JSON and back through GameEventConverter. WriteJson
 * puts out an event's own members and a numeric Type but leaves the player out; ReadJson picks the
 * class from that number and throws ReadFailure when it cannot. A table of events drives the round
 * trip, and single tests cover lenient member names, bad type codes and records that hold events
 * as fields. The type codes in the JSON literals are part of the format, so renumbering an event
 * type breaks them.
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

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::State::Events;
using Orvel::Core::Network::Converters::GameEventConverter;
using Orvel::Core::Network::Json::Document;
using Orvel::Core::Network::Json::ReadFailure;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Enums::MinerSource;
using Orvel::Core::State::Events::Base::GameEvent;

TEST(GameEventConverterTest, WritesTheOwnMembersAndTheTypeCodeButNeverThePlayer) {
    const Document written = GameEventConverter().WriteJson(ChangeMoneyEvent("token", 5.0));

    EXPECT_EQ(written, Document::parse(R"({"Money": 5.0, "Type": 2})"));
    EXPECT_FALSE(written.contains("Player"));

    const auto read = GameEventConverter().ReadJson(written);
    // The pointer form of dynamic_cast gives null for a wrong class, which the ASSERT can report;
    // the reference form used further down throws std::bad_cast instead.
    const auto* money = dynamic_cast<const ChangeMoneyEvent*>(read.get());
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->Money(), 5.0);
    // The token given at the start is gone: the JSON has no player, so the event read back holds
    // an empty one.
    EXPECT_EQ(money->Player(), "");
}

TEST(GameEventConverterTest, EveryCodedEventRoundTripsIntoItsOwnClass) {
    // Pairs an event with a predicate that knows its concrete class, since the loop below handles
    // events through the GameEvent base and cannot compare their members itself.
    struct Case {
        std::shared_ptr<GameEvent> event;
        std::function<bool(const GameEvent&)> same;
    };
    // ChangeMoneyEvent is not in the table because the test above already takes it there and back.
    // UseBonusEvent stands in it twice, with and without a bonus id.
    const std::vector<Case> cases = {
        {std::make_shared<AddMinerEvent>("p", "m-1", MinerSource::RandomOpened, 7),
         [](const GameEvent& e) {
             auto& a = dynamic_cast<const AddMinerEvent&>(e);
             return a.Miner() == "m-1" && a.Source() == MinerSource::RandomOpened && a.Slot() == 7;
         }},
        {std::make_shared<ChangeGemsEvent>("p", 42),
         [](const GameEvent& e) { return dynamic_cast<const ChangeGemsEvent&>(e).Gems() == 42; }},
        {std::make_shared<EndBonusEvent>("p", BoostType::Slots),
         [](const GameEvent& e) { return dynamic_cast<const EndBonusEvent&>(e).BoostType() == BoostType::Slots; }},
        {std::make_shared<MaxLevelIncreasedEvent>("p", 9),
         [](const GameEvent& e) { return dynamic_cast<const MaxLevelIncreasedEvent&>(e).Level() == 9; }},
        {std::make_shared<OrvelsEvent>("p", "new", 3, true, std::vector<std::string>{"a", "b"}),
         [](const GameEvent& e) {
             auto& o = dynamic_cast<const OrvelsEvent&>(e);
             return o.NewMiner() == "new" && o.Slot() == 3 && o.MaxLevelIncreased() &&
                    o.Merged() == std::vector<std::string>{"a", "b"};
         }},
        {std::make_shared<RelocateEvent>("p", 8, 5, 12),
         [](const GameEvent& e) {
             auto& r = dynamic_cast<const RelocateEvent&>(e);
             // Total is not passed in but follows from the size: 8 * 5 = 40.
             return r.Width() == 8 && r.Height() == 5 && r.Powered() == 12 && r.Total() == 40;
         }},
        {std::make_shared<RemoveMinerEvent>("p", "gone", 4),
         [](const GameEvent& e) {
             auto& r = dynamic_cast<const RemoveMinerEvent&>(e);
             return r.Miner() == "gone" && r.Slot() == 4;
         }},
        {std::make_shared<SwapMinersEvent>("p", 1, 2),
         [](const GameEvent& e) {
             auto& s = dynamic_cast<const SwapMinersEvent&>(e);
             return s.Slot1() == 1 && s.Slot2() == 2;
         }},
        {std::make_shared<UpdateBoxUnlockTimeEvent>("p", 638'000'000'000'000'123),
         [](const GameEvent& e) {
             // The value lies far above 2^53, where neighbouring doubles are 128 apart. A detour
             // through double would turn the final 123 into 128, so this holds just when the
             // number stays a 64-bit integer.
             return dynamic_cast<const UpdateBoxUnlockTimeEvent&>(e).UnlockTime() == 638'000'000'000'000'123;
         }},
        {std::make_shared<UpdateShopEvent>("p", "m3", 110.00000238418579),
         [](const GameEvent& e) {
             auto& u = dynamic_cast<const UpdateShopEvent&>(e);
             // Needs full double precision: stored as a float, this price would become exactly
             // 110.
             return u.MinerConfig() == "m3" && u.Price() == 110.00000238418579;
         }},
        {std::make_shared<UpdateSlotsLevelEvent>("p", 2),
         [](const GameEvent& e) { return dynamic_cast<const UpdateSlotsLevelEvent&>(e).Level() == 2; }},
        {std::make_shared<UseBonusEvent>("p", BoostType::PowerUp, 60, 2, std::string("bonus-id")),
         [](const GameEvent& e) {
             auto& u = dynamic_cast<const UseBonusEvent&>(e);
             return u.BoostType() == BoostType::PowerUp && u.Duration() == 60 && u.Power() == 2 &&
                    u.Bonus() == std::optional<std::string>("bonus-id");
         }},
        {std::make_shared<UseBonusEvent>("p", BoostType::Gems, 0, 5, std::nullopt),
         [](const GameEvent& e) { return !dynamic_cast<const UseBonusEvent&>(e).Bonus().has_value(); }},
    };
    GameEventConverter converter;
    for (const auto& c : cases) {
        const Document written = converter.WriteJson(*c.event);
        // Adds the written JSON to a failure message, which tells the cases apart.
        SCOPED_TRACE(written.dump());
        EXPECT_EQ(written.at("Type").get<int>(), static_cast<int>(c.event->Type()));
        // Goes through text instead of handing over the document in memory, so number formatting
        // and parsing are tested too.
        const auto read = converter.ReadJson(Document::parse(written.dump()));
        // A null result ends the whole test, leaving the remaining cases unchecked, because the
        // event is dereferenced next.
        ASSERT_NE(read, nullptr);
        const GameEvent& readEvent = *read;
        const GameEvent& original = *c.event;
        // On references to polymorphic objects typeid gives the dynamic class, so this demands
        // exactly the same class, where the casts in the predicates would also accept a derived
        // one.
        EXPECT_EQ(typeid(readEvent), typeid(original));
        EXPECT_TRUE(c.same(*read));
    }
}

TEST(GameEventConverterTest, ReadsMembersWhoseNamesDifferInCaseAndDefaultsAbsentOnes) {
    // The lower-case slot1 still fills Slot1, and the missing Slot2 becomes 0. The type code
    // stands there in both spellings with the same value.
    const auto read = GameEventConverter().ReadJson(Document::parse(R"({"type": 8, "Type": 8, "slot1": 4})"));
    const auto& swap = dynamic_cast<const SwapMinersEvent&>(*read);
    EXPECT_EQ(swap.Slot1(), 4);
    EXPECT_EQ(swap.Slot2(), 0);
}

TEST(GameEventConverterTest, AMissingNullOrUnknownTypeFails) {
    // The string "2" fails although the number 2 is a known code, so strings are not converted.
    // The last text is an array, which has no members to look a type up in.
    for (const char* text : {R"({"Money": 1.0})", R"({"Type": null})", R"({"Type": 13})", R"({"Type": -1})",
                             R"({"Type": "2"})", R"([2])"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GameEventConverter().ReadJson(Document::parse(text)), ReadFailure);
    }
}

struct Holder {
    std::shared_ptr<GameEvent> Event;
    std::vector<std::shared_ptr<GameEvent>> Events;
};

// The test does not call this directly; it stands in Holder's namespace, where argument-dependent
// lookup on RecordSchema<Holder> can find it.
void Describe(Orvel::Core::Network::Json::RecordSchema<Holder>& schema) {
    schema.Field("Event", &Holder::Event).Field("Events", &Holder::Events);
}

TEST(GameEventConverterTest, RecordsThatHoldEventsReadThemThroughTheConverter) {
    namespace Json = Orvel::Core::Network::Json;
    // Covers an event as a single field and as a list element; code 1 leads to ChangeGemsEvent and
    // 11 to UpdateSlotsLevelEvent.
    const auto ok = Json::Parse<Holder>(R"({"Event": {"Gems": 3, "Type": 1}, "Events": [{"Level": 2, "Type": 11}]})");
    ASSERT_TRUE(ok.Ok()) << ok.Error();
    EXPECT_EQ(dynamic_cast<const ChangeGemsEvent&>(*ok.Value()->Event).Gems(), 3);
    ASSERT_EQ(ok.Value()->Events.size(), 1u);
    EXPECT_EQ(dynamic_cast<const UpdateSlotsLevelEvent&>(*ok.Value()->Events[0]).Level(), 2);

    // One unknown code inside the list fails the whole record, and the failure arrives as a result
    // that is not Ok instead of an exception.
    const auto bad = Json::Parse<Holder>(R"({"Events": [{"Type": 99}]})");
    EXPECT_FALSE(bad.Ok());
}

} // namespace
