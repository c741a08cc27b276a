/*
 * Checks PooledFunction, a wrapper that owns its callable: a copy gets a callable of its own, a
 * move leaves the source empty, and calling an empty wrapper throws std::bad_function_call.
 */
#include "Core/Common.Utils/PooledFunction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

using Common::Utils::PooledFunction;

namespace {

int Twice(int value) { return 2 * value; }

TEST(PooledFunctionTest, EmptyFromNothingANullPointerOrAnEmptyStdFunction) {
    // A typed null pointer and an empty std::function are not nullptr themselves, so the wrapper
    // has to look at their value to end up empty.
    int (*none)(int) = nullptr;
    PooledFunction<int(int)> empties[] = {
        PooledFunction<int(int)>{},
        PooledFunction<int(int)>{nullptr},
        PooledFunction<int(int)>{none},
        PooledFunction<int(int)>{std::function<int(int)>{}},
    };
    for (const auto& empty : empties) {
        EXPECT_FALSE(empty);
        EXPECT_THROW(empty(1), std::bad_function_call);
    }
    EXPECT_EQ(PooledFunction<int(int)>{&Twice}(4), 8);
    EXPECT_EQ(PooledFunction<int(int)>{std::function<int(int)>{&Twice}}(5), 10);
}

TEST(PooledFunctionTest, CopiesHoldTheirOwnCallableAndAMoveEmptiesItsSource) {
    PooledFunction<int()> counter = [count = 0]() mutable { return ++count; };
    EXPECT_EQ(counter(), 1);
    // The state is copied too: count is 1 here, so copy goes on to 2 and 3 while counter reaches 2
    // on its own.
    PooledFunction<int()> copy = counter;
    EXPECT_EQ(copy(), 2);
    EXPECT_EQ(copy(), 3);
    EXPECT_EQ(counter(), 2);
    PooledFunction<int()> moved = std::move(counter);
    EXPECT_FALSE(counter); // NOLINT(bugprone-use-after-move): a move leaves it empty
    EXPECT_EQ(moved(), 3);
    copy = moved;
    EXPECT_EQ(copy(), 4);
    copy = nullptr;
    EXPECT_FALSE(copy);
}

TEST(PooledFunctionTest, TheCallableIsDestroyedOnceWithItsLastHolder) {
    auto life = std::make_shared<int>(7);
    {
        PooledFunction<int()> first = [life] { return *life; };
        EXPECT_EQ(life.use_count(), 2);
        PooledFunction<int()> copy = first;
        EXPECT_EQ(life.use_count(), 3);
        PooledFunction<int()> moved = std::move(first);
        EXPECT_EQ(life.use_count(), 3);
        // Destroys the callable that moved held and gives it a copy of the other, so the count
        // stays at 3: life, copy and moved.
        moved = copy;
        EXPECT_EQ(life.use_count(), 3);
        EXPECT_EQ(moved(), 7);
    }
    EXPECT_EQ(life.use_count(), 1);
}

TEST(PooledFunctionTest, PassesArgumentsThroughAndReturnsWhatTheCallableReturns) {
    std::string seen;
    PooledFunction<void(const std::string&)> record = [&seen](const std::string& text) { seen = text; };
    const std::string text = "news";
    record(text);
    EXPECT_EQ(seen, "news");
    // A unique_ptr cannot be copied, so this works only if argument and result are moved all the
    // way through.
    PooledFunction<std::unique_ptr<int>(std::unique_ptr<int>)> pass = [](std::unique_ptr<int> value) {
        *value += 1;
        return value;
    };
    EXPECT_EQ(*pass(std::make_unique<int>(41)), 42);
}

} // namespace
