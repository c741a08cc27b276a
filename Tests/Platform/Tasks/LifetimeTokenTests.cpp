#include "Platform/Tasks/LifetimeToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Platform::Tasks::LifetimeToken;

TEST(LifetimeTokenTest, AWatchExpiresWithItsOwnerAndKeepsNothingAlive) {
    std::optional<LifetimeToken> owner(std::in_place);
    const std::weak_ptr<void> first = owner->Watch();
    const std::weak_ptr<void> second = owner->Watch();
    EXPECT_FALSE(first.expired());
    {
        const auto held = first.lock();
        EXPECT_NE(held, nullptr);
    }
    owner.reset();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST(LifetimeTokenTest, RenewEndsTheWatchesHandedOutSoFarAndEndEndsEveryOne) {
    LifetimeToken token;
    const auto before = token.Watch();
    token.Renew();
    const auto after = token.Watch();
    EXPECT_TRUE(before.expired());
    EXPECT_FALSE(after.expired()) << "the owner goes on after a renewal";

    token.End();
    EXPECT_TRUE(after.expired());
    EXPECT_TRUE(token.Watch().expired()) << "an ended owner hands out expired watches";
}

} // namespace
