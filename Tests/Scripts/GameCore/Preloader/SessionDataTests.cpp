/*
 * Pins down SessionData as a plain record: empty at first, filled by Setup, changed by single
 * setters, with the working flag independent of Setup.
 */
#include "Scripts/GameCore/Preloader/SessionData.h"

#include <gtest/gtest.h>

using GameCore::Preloader::SessionData;
using Orvel::Core::Network::Data::GameState;
using Orvel::Core::State::Config::GameConfig;

namespace {

std::shared_ptr<GameConfig> SomeConfig() {
    // The numbers are arbitrary and the tables null, because the tests compare the config by
    // pointer and do not read it.
    return std::make_shared<GameConfig>(1, 2, 3, 4, 5, 6, 7, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

} // namespace

TEST(SessionDataTest, AFreshRecordIsEmptyAndNotWorking) {
    const SessionData session;
    EXPECT_EQ(session.Token(), std::nullopt);
    EXPECT_EQ(session.Email(), std::nullopt);
    EXPECT_EQ(session.GameConfig(), nullptr);
    EXPECT_EQ(session.GameState(), nullptr);
    EXPECT_FALSE(session.Working());
}

TEST(SessionDataTest, SetupStoresTheFourValuesAndLeavesWorkingAlone) {
    SessionData session;
    // Set before Setup, so the last check fails if Setup resets the flag.
    session.SetWorking(true);
    const auto config = SomeConfig();
    const auto state = std::make_shared<GameState>();
    session.Setup("token-1", std::nullopt, config, state);
    EXPECT_EQ(session.Token(), "token-1");
    EXPECT_EQ(session.Email(), std::nullopt);
    // Pointer equality: the session shares the caller's object and makes no copy.
    EXPECT_EQ(session.GameConfig(), config);
    EXPECT_EQ(session.GameState(), state);
    EXPECT_TRUE(session.Working());
}

TEST(SessionDataTest, TheSettersStoreOneValueEach) {
    SessionData session;
    session.Setup("token-1", "a@example.com", SomeConfig(), std::make_shared<GameState>());
    session.SetToken("token-2");
    EXPECT_EQ(session.Token(), "token-2");
    // Changing the token must leave the email from Setup untouched.
    EXPECT_EQ(session.Email(), "a@example.com");
    session.SetEmail(std::nullopt);
    EXPECT_EQ(session.Email(), std::nullopt);
    session.SetEmail("b@example.com");
    EXPECT_EQ(session.Email(), "b@example.com");
    session.SetWorking(true);
    session.SetWorking(false);
    EXPECT_FALSE(session.Working());
}
