/*
 * Checks how a command finds its processor. The service goes through its processors in
 * registration order, hands the command to the first that applies and throws if there is none. The
 * recording processors write to one shared log, so its contents show which of them ran and in what
 * order.
 */
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Orvel::Core::Commands::Base::GameCommand;
using Orvel::Core::Commands::Base::GameCommandProcessor;
using Orvel::Core::Commands::Base::IGameCommandProcessor;
using Orvel::Core::Commands::Services::GameCommandService;

class FirstCommand : public GameCommand {
public:
    explicit FirstCommand(std::string player) : GameCommand(std::move(player)) {}
};
// Adds nothing to its base; it exists to show that a processor for FirstCommand also accepts
// classes derived from it.
class DerivedFirstCommand : public FirstCommand {
public:
    using FirstCommand::FirstCommand;
};
class SecondCommand : public GameCommand {
public:
    explicit SecondCommand(std::string player) : GameCommand(std::move(player)) {}
};

// Notes its own name and the command's player for each command it gets. It keeps a reference to
// the log, so the vector must outlive the processor, and each test declares the log first.
template <typename T>
class RecordingProcessor : public GameCommandProcessor<T> {
public:
    using GameCommandProcessor<T>::Process;

    RecordingProcessor(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

protected:
    // Declaring a Process here would hide the inherited overload that takes any GameCommand; the
    // using line above keeps that one visible.
    void Process(const T& command) override { _log.push_back(_name + "(" + command.Player() + ")"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(GameCommandServiceTest, RunsTheFirstProcessorThatAppliesInRegistrationOrder) {
    std::vector<std::string> log;
    GameCommandService service({std::make_shared<RecordingProcessor<SecondCommand>>(log, "second"),
                                std::make_shared<RecordingProcessor<FirstCommand>>(log, "first"),
                                std::make_shared<RecordingProcessor<FirstCommand>>(log, "shadowed")});

    service.Process(FirstCommand("p"));
    service.Process(DerivedFirstCommand("q"));
    service.Process(SecondCommand("r"));

    // The processor named shadowed applies to FirstCommand too, but the one registered before it
    // takes both p and q.
    EXPECT_EQ(log, (std::vector<std::string>{"first(p)", "first(q)", "second(r)"}));
}

TEST(GameCommandServiceTest, ACommandWithoutProcessorFails) {
    std::vector<std::string> log;
    GameCommandService service({std::make_shared<RecordingProcessor<FirstCommand>>(log, "first")});

    EXPECT_THROW(service.Process(SecondCommand("p")), std::logic_error);
    EXPECT_TRUE(log.empty());
}

TEST(GameCommandServiceTest, AProcessorGivenAnotherClassFailsTheCast) {
    std::vector<std::string> log;
    RecordingProcessor<FirstCommand> processor(log, "first");
    IGameCommandProcessor& asInterface = processor;

    EXPECT_FALSE(asInterface.AppliesTo(SecondCommand("p")));
    // Calling Process directly skips the AppliesTo question, so the mismatch surfaces in the
    // reference cast, which throws before anything is logged.
    EXPECT_THROW(asInterface.Process(SecondCommand("p")), std::bad_cast);
}

} // namespace
