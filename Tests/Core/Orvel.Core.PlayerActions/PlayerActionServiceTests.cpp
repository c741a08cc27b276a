/*
 * Checks how PlayerActionService picks an executor for an action and in which order it runs the
 * test and the effect. Recording executors write each call into a log owned by the test, so the
 * log shows which executor ran and what it was asked. The service takes the first registered
 * executor that applies, and throws when there is none.
 */
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Orvel::Core::PlayerActions::Base::IPlayerActionExecutor;
using Orvel::Core::PlayerActions::Base::PlayerAction;
using Orvel::Core::PlayerActions::Base::PlayerActionExecutor;
using Orvel::Core::PlayerActions::Services::PlayerActionService;

class FirstAction : public PlayerAction {
public:
    explicit FirstAction(std::string player) : PlayerAction(std::move(player)) {}
};
// Has no executor of its own, so it can be processed only if an executor for the base class
// accepts it.
class DerivedFirstAction : public FirstAction {
public:
    using FirstAction::FirstAction;
};
class SecondAction : public PlayerAction {
public:
    explicit SecondAction(std::string player) : PlayerAction(std::move(player)) {}
};
class UnknownAction : public PlayerAction {
public:
    explicit UnknownAction(std::string player) : PlayerAction(std::move(player)) {}
};

// Records what it was asked, and answers its test as told.
template <typename T>
class RecordingExecutor : public PlayerActionExecutor<T> {
public:
    using PlayerActionExecutor<T>::CanExecute;
    using PlayerActionExecutor<T>::Execute;

    // The log is kept by reference and must outlive the executor; the tests declare it first for
    // that reason.
    RecordingExecutor(std::vector<std::string>& log, std::string name, bool allow)
        : _log(log), _name(std::move(name)), _allow(allow) {}

protected:
    // Writes the entry before answering, so a refused test leaves a trace too.
    bool CanExecute(const T& action) override {
        _log.push_back(_name + ".CanExecute(" + action.Player() + ")");
        return _allow;
    }
    void Execute(const T& action) override { _log.push_back(_name + ".Execute(" + action.Player() + ")"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _allow;
};

TEST(PlayerActionServiceTest, ProcessRunsTheTestAndTheEffectOnlyWhenTheTestPasses) {
    std::vector<std::string> log;
    PlayerActionService service({std::make_shared<RecordingExecutor<FirstAction>>(log, "first", true),
                                 std::make_shared<RecordingExecutor<SecondAction>>(log, "second", false)});

    EXPECT_TRUE(service.Process(FirstAction("p")));
    EXPECT_FALSE(service.Process(SecondAction("q")));
    // Asking alone runs the test and never the effect, even for an action that would pass.
    EXPECT_FALSE(service.CanExecute(SecondAction("r")));

    EXPECT_EQ(log, (std::vector<std::string>{"first.CanExecute(p)", "first.Execute(p)", "second.CanExecute(q)",
                                             "second.CanExecute(r)"}));
}

TEST(PlayerActionServiceTest, TheFirstExecutorInRegistrationOrderWinsAndDerivedActionsApply) {
    std::vector<std::string> log;
    PlayerActionService service({std::make_shared<RecordingExecutor<FirstAction>>(log, "a", true),
                                 std::make_shared<RecordingExecutor<FirstAction>>(log, "b", true)});

    // Both executors apply, but b leaves no entry: the search stops at a, and b is not even asked
    // for its test.
    EXPECT_TRUE(service.Process(DerivedFirstAction("p")));

    EXPECT_EQ(log, (std::vector<std::string>{"a.CanExecute(p)", "a.Execute(p)"}));
}

TEST(PlayerActionServiceTest, AnActionWithoutExecutorFailsBeforeAnythingRuns) {
    std::vector<std::string> log;
    PlayerActionService service({std::make_shared<RecordingExecutor<FirstAction>>(log, "a", true)});

    EXPECT_THROW(service.Process(UnknownAction("p")), std::logic_error);
    EXPECT_THROW(service.CanExecute(UnknownAction("p")), std::logic_error);
    // The empty log proves that the executor for another class was not tried before the failure.
    EXPECT_TRUE(log.empty());
}

TEST(PlayerActionServiceTest, AnExecutorGivenAnotherClassFailsTheCast) {
    std::vector<std::string> log;
    RecordingExecutor<FirstAction> executor(log, "a", true);
    // The interface takes any PlayerAction, so a wrong class compiles and is found only by the
    // cast at run time. Callers have to ask AppliesTo first, as it answers false without throwing.
    IPlayerActionExecutor& asInterface = executor;

    EXPECT_FALSE(asInterface.AppliesTo(SecondAction("p")));
    EXPECT_THROW(asInterface.CanExecute(SecondAction("p")), std::bad_cast);
    EXPECT_THROW(asInterface.Execute(SecondAction("p")), std::bad_cast);
}

} // namespace
