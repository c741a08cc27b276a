/*
 * Checks the wiring of the container: which objects are shared, which are made anew, and that the
 * layer's services can be built. Repositories, the miner pool, the dispatcher and the
 * configuration tables must be single objects, since the services work together through them. A
 * state service may exist many times because its data lives in the repositories.
 */
#include "Tests/Core/Orvel.Core.State/StateTestFixture.h"

#include "Core/Common.Utils/IEventDispatcher.h"
#include "Core/Common.Utils/IEventListener.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/SpawnBoxService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerShopStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerShopStateValidator.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerSlotsStateValidator.h"
#include "Core/Orvel.Core.State/Utils/LocationHelper.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"

namespace {

using namespace StateTests;
using Events::Base::GameEvent;

using StateLayerRegistrationTest = StateTest;

TEST_F(StateLayerRegistrationTest, SharedStateIsOneObjectAndServicesAreMadePerConsumer) {
    EXPECT_EQ(Resolve<Repository::PlayerRepository>(), Resolve<Repository::PlayerRepository>());
    EXPECT_EQ(Resolve<Services::MinerPoolService>(), Resolve<Services::MinerPoolService>());
    EXPECT_EQ(Resolve<Services::EventDispatcherService>(), Resolve<Services::EventDispatcherService>());
    auto first = Resolve<Services::State::PlayerStateService>();
    auto second = Resolve<Services::State::PlayerStateService>();
    EXPECT_NE(first, second);
    first->AddMoney(player, 5);
    // The second instance sees the 5 added by the first and returns 5 + 1 = 6, which proves that
    // they share the player record.
    EXPECT_EQ(second->AddMoney(player, 1), 6.0);
}

// Pointer equality matters here: a copied table would hold the same values but would be a separate
// object.
TEST_F(StateLayerRegistrationTest, ConfigurationTablesAreTheObjectsOfTheConfiguration) {
    EXPECT_EQ(Resolve<Config::GameConfig>(), config);
    EXPECT_EQ(Resolve<Config::LocationConfig>(), config->Locations());
    EXPECT_EQ(Resolve<Config::MinerConfig>(), config->Miners());
    EXPECT_EQ(Resolve<Config::SubscriptionConfig>(), config->Subscription());
}

TEST_F(StateLayerRegistrationTest, TheBusIsOneObjectUnderBothInterfaces) {
    auto dispatcher = Resolve<Common::Utils::IEventDispatcher<GameEvent>>();
    auto listener = Resolve<Common::Utils::IEventListener<GameEvent>>();
    // Casting to void* yields the address of the complete object. The two interface pointers have
    // unrelated types and may point at different parts of it.
    EXPECT_EQ(dynamic_cast<void*>(dispatcher.get()), dynamic_cast<void*>(listener.get()));
}

TEST_F(StateLayerRegistrationTest, EveryServiceOfTheLayerResolves) {
    EXPECT_NE(Resolve<Services::SpawnBoxService>(), nullptr);
    EXPECT_NE(Resolve<Services::State::PlayerShopStateService>(), nullptr);
    EXPECT_NE(Resolve<Services::Validation::PlayerShopStateValidator>(), nullptr);
    EXPECT_NE(Resolve<Services::Validation::PlayerSlotsStateValidator>(), nullptr);
    EXPECT_NE(Resolve<Utils::RelocateHelper>(), nullptr);
    EXPECT_NE(Resolve<Utils::MinersBonusHelper>(), nullptr);
    // Goes further than a null check: the helper has to reach both the player's slots record and
    // the location table to find the mine.
    EXPECT_EQ(Resolve<Utils::LocationHelper>()->GetLocation(player)->Id(), "mine");
}

} // namespace
