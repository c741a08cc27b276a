/*
 * Checks the wrapper that runs a callable, turns whatever it throws into one error line and
 * returns false, or returns true when nothing was thrown. The place named in that line may be a
 * text or a callable that makes it. LogCapture collects the lines, and assertions at compile time
 * hold the functions to noexcept.
 */
#include "Platform/Log/Guarded.h"
#include "Platform/Log/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Log = Platform::Log;

namespace Boundaries {
// It stands outside the unnamed namespace because the logged class name includes its namespaces,
// and the test expects exactly Boundaries::RefusedMove.
struct RefusedMove : std::logic_error {
    RefusedMove() : std::logic_error("the cell is taken") {}
};
} // namespace Boundaries

namespace {

TEST(GuardedTest, LogsWhatEscapesWithWhereItHappenedItsClassAndItsMessage) {
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    // The int has no message or class to report, so a fixed text stands in. The empty
    // std::function throws when called, which must be caught like an exception from the body.
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("no answer"); }, "Exception in a timer: std::runtime_error: no answer"},
        {[] { throw Boundaries::RefusedMove(); }, "Exception in a timer: Boundaries::RefusedMove: the cell is taken"},
        {[] { throw 7; }, "Exception in a timer: unknown exception"},
        {std::function<void()>(), "Exception in a timer: std::bad_function_call: bad_function_call"},
    };
    for (const auto& [call, line] : cases) {
        Platform::LogCapture capture;
        EXPECT_FALSE(Log::Guarded("a timer", call));
        // Stops the test on an empty capture, since the failure message below reads the first
        // line.
        ASSERT_EQ(capture.Lines().size(), 1u) << line;
        EXPECT_TRUE(capture.Contains("[error] " + line)) << capture.Lines()[0];
    }
}

TEST(GuardedTest, MakesTheTextOfWhereOnlyWhenSomethingWasThrown) {
    int described = 0;
    const auto where = [&] {
        ++described;
        return std::string("Miner.Update on 'Cell 3'");
    };
    Platform::LogCapture capture;
    int ran = 0;
    EXPECT_TRUE(Log::Guarded(where, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(described, 0);
    EXPECT_TRUE(capture.Lines().empty());

    // The same callable as before, so the count going from 0 to 1 shows it ran once, for this
    // failure.
    EXPECT_FALSE(Log::Guarded(where, [] { throw std::out_of_range("slot 12"); }));
    EXPECT_EQ(described, 1);
    EXPECT_TRUE(capture.Contains("Exception in Miner.Update on 'Cell 3': std::out_of_range: slot 12"));
}

TEST(GuardedTest, StillLogsWhenTheTextOfWhereFailsToBeMade) {
    Platform::LogCapture capture;
    const auto where = []() -> std::string { throw std::runtime_error("gone"); };
    EXPECT_FALSE(Log::Guarded(where, [] { throw std::runtime_error("first"); }));
    EXPECT_TRUE(capture.Contains("Exception in a callback: std::runtime_error: first"));
}

// Destructors and C callbacks call it: the compiler must see that nothing leaves it.
static_assert(noexcept(Log::Guarded("a destructor", [] { throw 1; })));
// The operand of noexcept is not run, so the null pointer is never handled here. Making the
// arguments counts too: a std::string parameter built from the literal would fail the assertion.
static_assert(noexcept(Log::LogException("a destructor", std::exception_ptr())));

} // namespace
