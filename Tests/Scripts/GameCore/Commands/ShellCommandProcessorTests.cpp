/*
 * Runs the shell's two commands, granting a miner and applying a given merge result, through the
 * real command service on a started player. Each test processes commands, then compares the names
 * of the raised events in order and reads the repositories to see what was stored. Refused
 * commands are checked for leaving no trace: no event, no extra miner and no emptied slot. The
 * state launched by the fixture, three miners with a highest level of 3, is what the expected
 * numbers rest on.
 */
#include "Core/Common.Utils/GameException.h"
#include "Core/Orvel.Core.Commands/Base/IGameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"
#include "Core/Orvel.Core.State/Events/OrvelsEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Platform/Log/Log.h"
#include "Scripts/GameCore/Commands/AddMinerCommand.h"
#include "Scripts/GameCore/Commands/AddMinerCommandProcessor.h"
#include "Scripts/GameCore/Commands/OrvelsCommand.h"
#include "Scripts/GameCore/Commands/OrvelsCommandProcessor.h"
#include "Scripts/GameCore/Services/GameLoop.h"
#include "Tests/Support/RulesConfig.h"
#include "Tests/Support/ShellHarness.h"
#include "Tests/Support/ThrownMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace GameCore::Commands;
using namespace Orvel::Core::State::Repository;
using Orvel::Core::State::Enums::MinerSource;
using Orvel::Core::State::Events::AddMinerEvent;
using Orvel::Core::State::Events::OrvelsEvent;
using Tests::Support::ShellHarness;
using Names = std::vector<std::string>;

// The state is launched under this token and the commands carry it too, which is how they find the
// same player.
const std::string Token = "token-0001";

// A started player on location 1 of the rules configuration with level-1 miners on slots 0 and 1
// and a level-3 miner on slot 2; the highest level reached is 3.
class ShellCommandProcessorTest : public ::testing::Test {
protected:
    ShellCommandProcessorTest() {
        Platform::Log::SetConsoleEnabled(false);
        Orvel::Core::Network::Data::GameState state;
        state.Player = Orvel::Core::Network::Data::PlayerState{100.0, 0, ShellHarness::Start};
        state.Slots = Orvel::Core::Network::Data::PlayerSlotsState{1};
        state.Miners.emplace();
        state.Miners->Miners.emplace();
        state.Miners->Miners->Set(0, 1);
        state.Miners->Miners->Set(1, 1);
        state.Miners->Miners->Set(2, 3);
        state.Miners->MaxLevelAchieved = 3;
        shell.Launch(Token, state);
        shell.Resolve<GameCore::Services::GameLoop>()->Init();
        // Discards the names of events raised while starting, so that a test sees only what its
        // own commands raise.
        shell.TakeNames();
    }

    void Process(const Orvel::Core::Commands::Base::GameCommand& command) {
        shell.Resolve<Orvel::Core::Commands::Services::GameCommandService>()->Process(command);
    }
    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayerMiners> Miners() {
        return shell.Resolve<PlayerMinersRepository>()->Get(Token);
    }
    // Goes from the slot to the miner's id and from there to the stored miner, whose configuration
    // id names its kind. An empty slot gives no value instead of an error.
    std::optional<std::string> ConfigAt(std::int32_t slot) {
        const auto& id = Miners()->Miners()[slot];
        if (!id) {
            return std::nullopt;
        }
        return shell.Resolve<MinerRepository>()->Get(*id)->ConfigId();
    }
    // Collects the events of one type with their contents, where TakeNames gives only names. The
    // caller keeps the returned handle while recording, and declares the vector before it so that
    // the subscription goes first.
    template <typename T>
    Common::Utils::DisposablePtr Record(std::vector<T>& seen) {
        return shell.Resolve<Orvel::Core::State::Services::EventSubscriptionService>()->Subscribe<T>(
            [&seen](const T& event) { seen.push_back(event); });
    }

    ShellHarness shell{Tests::Support::RulesConfig()};
};

// The order matters as well as the count: the shell's processors come after six others, at indexes
// 6 and 7. Each must accept its own command and refuse the other's.
TEST_F(ShellCommandProcessorTest, TheCommandRegistryEndsWithTheShellsTwoProcessors) {
    const auto processors = shell.Provider->ResolveAll<Orvel::Core::Commands::Base::IGameCommandProcessor>();
    ASSERT_EQ(processors.size(), 8u);
    EXPECT_NE(dynamic_cast<AddMinerCommandProcessor*>(processors[6].get()), nullptr);
    EXPECT_NE(dynamic_cast<OrvelsCommandProcessor*>(processors[7].get()), nullptr);
    const AddMinerCommand add(Token, "m1", 5, MinerSource::Shop);
    const OrvelsCommand merge(Token, 0, 1, "id", "m2");
    EXPECT_TRUE(processors[6]->AppliesTo(add));
    EXPECT_FALSE(processors[6]->AppliesTo(merge));
    EXPECT_TRUE(processors[7]->AppliesTo(merge));
    EXPECT_FALSE(processors[7]->AppliesTo(add));
}

TEST_F(ShellCommandProcessorTest, AGrantedMinerTakesItsSlotWithTheAnswersSourceAndCountsForMissions) {
    std::vector<AddMinerEvent> added;
    auto handle = Record(added);
    // Level 2 is mission "1"'s creation level; level 9 lies far above the highest level reached.
    Process(AddMinerCommand(Token, "m2", 5, MinerSource::Shop));
    Process(AddMinerCommand(Token, "m9", 2, MinerSource::Random)); // overwrites the level-3 miner

    // The stats event belongs to the level-2 grant, which mission "1" counts; the level-9 grant
    // raises only its own event.
    EXPECT_EQ(shell.TakeNames(), (Names{"AddMinerEvent", "AddStatsEvent", "AddMinerEvent"}));
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].Slot(), 5);
    EXPECT_EQ(added[0].Source(), MinerSource::Shop);
    EXPECT_EQ(added[1].Slot(), 2);
    EXPECT_EQ(added[1].Source(), MinerSource::Random);
    EXPECT_EQ(Miners()->Miners()[5], added[0].Miner());
    EXPECT_EQ(ConfigAt(2), "m9");
    // A granted miner of level 9 does not raise the highest level, which stays at the starting 3.
    EXPECT_EQ(Miners()->MaxLevelAchieved(), 3);
}

// Slots run from 0 to 63, so 64 and -1 fall just outside on either side. The unknown kind is sent
// to slot 4, a valid and empty one, so only the kind can be the cause.
TEST_F(ShellCommandProcessorTest, AGrantWithAnUnusableSlotOrKindChangesNothing) {
    struct Case {
        const char* name;
        std::string config;
        std::int32_t slot;
    };
    const Case cases[] = {{"slot past the field", "m1", 64}, {"negative slot", "m1", -1}, {"unknown kind", "m77", 4}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_ANY_THROW(Process(AddMinerCommand(Token, test.config, test.slot, MinerSource::Common)));
        EXPECT_EQ(shell.TakeNames(), Names{});
        // Three is the number of starting miners: a failed grant must not leave a stored miner
        // that no slot refers to.
        EXPECT_EQ(shell.Resolve<MinerRepository>()->Count(), 3);
        EXPECT_FALSE(Miners()->Miners()[4].has_value());
    }
}

TEST_F(ShellCommandProcessorTest, AGivenMergeResultReplacesBothMinersAndReturnsTheirIds) {
    // Both ids are copied before the merge, because afterwards slot 0 is empty and slot 2 holds
    // the new miner.
    const std::string first = *Miners()->Miners()[0];
    const std::string second = *Miners()->Miners()[2];
    std::vector<OrvelsEvent> merges;
    auto handle = Record(merges);

    // Levels 1 and 3 are merged into a level-4 miner: the command's result is applied as given,
    // without requiring equal levels. Level 4 exceeds the highest level of 3, so that event is
    // raised too, ahead of the merge event.
    Process(OrvelsCommand(Token, 0, 2, "given-id", "m4"));

    EXPECT_EQ(shell.TakeNames(), (Names{"MaxLevelIncreasedEvent", "OrvelsEvent"}));
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].NewMiner(), "given-id");
    EXPECT_EQ(merges[0].Slot(), 2);
    EXPECT_TRUE(merges[0].MaxLevelIncreased());
    // The merged ids are listed in the order of the command's slots, first slot 0 and then slot 2.
    EXPECT_EQ(merges[0].Merged(), (std::vector<std::string>{first, second}));
    EXPECT_FALSE(Miners()->Miners()[0].has_value());
    EXPECT_EQ(Miners()->Miners()[2], std::optional<std::string>("given-id"));
    EXPECT_EQ(ConfigAt(2), "m4");
    EXPECT_EQ(Miners()->MaxLevelAchieved(), 4);
    // Back in the pool: the next level-1 miner reuses the first merged id.
    EXPECT_EQ(shell.Resolve<Orvel::Core::State::Services::MinerPoolService>()->TakeMiner("m1")->Id(), first);
}

TEST_F(ShellCommandProcessorTest, AMergeResultBelowTheHighestLevelRaisesOnlyTheMerge) {
    // Level 2 lies below the highest level of 3, so no increase is announced. The stats event
    // follows the merge event here.
    Process(OrvelsCommand(Token, 0, 1, "given-id", "m2"));
    // Mission "1" counts level-2 creations.
    EXPECT_EQ(shell.TakeNames(), (Names{"OrvelsEvent", "AddStatsEvent"}));
}

// An empty slot inside the field and a slot beyond it fail with different exceptions. Slot 0 is
// valid in both commands, so its miner still being there shows that the second slot is checked
// before the first is emptied.
TEST_F(ShellCommandProcessorTest, AMergeWithAnEmptySlotFailsBeforeAnythingChanges) {
    EXPECT_EQ(TestSupport::ThrownMessage<Common::Utils::GameException>(
                  [this] { Process(OrvelsCommand(Token, 0, 7, "given-id", "m2")); }),
              "Can't merge empty miner");
    EXPECT_THROW(Process(OrvelsCommand(Token, 0, 64, "given-id", "m2")), std::out_of_range);
    EXPECT_EQ(shell.TakeNames(), Names{});
    EXPECT_TRUE(Miners()->Miners()[0].has_value());
}

} // namespace
