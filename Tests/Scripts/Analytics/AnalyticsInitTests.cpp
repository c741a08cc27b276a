/*
 * Checks that analytics collection is switched on once the dependency check has ended and a frame
 * has run, for an available and an unavailable outcome alike.
 */
#include "Scripts/Analytics/AnalyticsInit.h"

#include "Platform/Analytics/AppAnalytics.h"
#include "Platform/Engine/Runtime.h"

#include <gtest/gtest.h>

namespace {

namespace AppAnalytics = Platform::Analytics::AppAnalytics;
using Platform::Analytics::DependencyStatus;

class AnalyticsInitTest : public testing::TestWithParam<DependencyStatus> {
protected:
    void SetUp() override { AppAnalytics::Reset(); }
    void TearDown() override { AppAnalytics::Reset(); }
};

TEST_P(AnalyticsInitTest, SwitchesCollectionOnAfterTheCheckWhateverItsOutcome) {
    AppAnalytics::SetCheckOutcome(GetParam());
    Platform::Engine::Runtime runtime;
    runtime.ActiveScene().CreateRoot("Analytics").AddComponent<Analytics::AnalyticsInit>();
    AppAnalytics::WaitForPendingChecks();
    // The check has already ended here, yet collection is still off: its continuation needs a
    // frame of the runtime.
    EXPECT_FALSE(AppAnalytics::IsAnalyticsCollectionEnabled());
    runtime.RunFrame(0.016f);
    AppAnalytics::WaitForPendingChecks();
    EXPECT_TRUE(AppAnalytics::IsAnalyticsCollectionEnabled());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AnalyticsInitTest,
                         testing::Values(DependencyStatus::Available, DependencyStatus::UnavailableOther));

} // namespace
