/*
 * Checks that a seed replays the same draws and that ranges keep within their ends, both included.
 * The generator's state is shared by the calls, so InitState must come before each series
 * compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Random/EngineRandom.h"

namespace {

TEST(EngineRandomTest, SeedReplaysTheDrawsAndRangesHoldTheirEnds) {
    Platform::Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(Platform::Random::Value());
    }
    Platform::Random::InitState(42);
    for (float expected : first) {
        EXPECT_EQ(Platform::Random::Value(), expected);
    }
    for (int i = 0; i < 10000; ++i) {
        float v = Platform::Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Platform::Random::Range(200.0f, 800.0f);
        ASSERT_GE(r, 200.0f);
        ASSERT_LE(r, 800.0f);
        // The ends may come in either order.
        float reversed = Platform::Random::Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
}

} // namespace
