#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Common.Utils/GameEventHandler.h"
#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/EventsLayerBootstrapper.h"
#include "Core/Orvel.Core.State/Factory/PlayerFactory.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/StateLayerBootstrapper.h"

namespace StateTests {

using namespace Orvel::Core::State;

inline constexpr std::int64_t Now = 639339264000000000;

// Two locations (levels 1 and 2) and miner kinds "m1" to "m12" of levels 1 to 12, all sold.
//   level 1 "mine": 4 x 5, 8 powered, MaxMinerLevel 10, spawn level 2, MinerLevelRequired 5
//   level 2 "cave": 5 x 6, 12 powered, MaxMinerLevel 12, spawn level 3, price 200, required 10
//   miner L: 1.5 * L per second, price 100 * L, multiplier 1.1 (1.5 for level 4), L + 1 gems,
//            Bonus L (0 for level 1); shop unlock levels L (money), L + 1 (ads), L + 2 (gems)
inline std::shared_ptr<Config::GameConfig> SmallConfig() {
    Common::Utils::OrderedMap<std::int32_t, std::string> locationLevels;
    locationLevels.Add(1, "mine");
    locationLevels.Add(2, "cave");
    auto locations = std::make_shared<Config::LocationConfig>(std::move(locationLevels));
    locations->Add(std::make_shared<Config::LocationConfigItem>("mine", 8, 4, 5, 10, 2, 30, 1, 0.0, 5));
    locations->Add(std::make_shared<Config::LocationConfigItem>("cave", 12, 5, 6, 12, 3, 25, 1, 200.0, 10));

    Common::Utils::OrderedMap<std::int32_t, std::string> minerLevels;
    for (std::int32_t level = 1; level <= 12; ++level) {
        minerLevels.Add(level, "m" + std::to_string(level));
    }
    auto miners = std::make_shared<Config::MinerConfig>(std::move(minerLevels), 10);
    auto shop = std::make_shared<Config::MinerShopConfig>();
    for (std::int32_t level = 1; level <= 12; ++level) {
        std::string id = "m" + std::to_string(level);
        miners->Add(std::make_shared<Config::MinerConfigItem>(id, level, 1.5 * level, 100.0 * level,
                                                              level == 4 ? 1.5f : 1.1f, level + 1,
                                                              level == 1 ? 0.0 : static_cast<double>(level)));
        shop->Add(std::make_shared<Config::MinerShopConfigItem>(id, id, level, level + 1, level + 2));
    }
    return std::make_shared<Config::GameConfig>(
        14400, 5, 20, 3, 7200, 50, 10, locations, miners, shop, std::make_shared<Config::BonusConfig>(),
        std::make_shared<Config::UpgradesConfig>(), std::make_shared<Config::MissionsConfig>(),
        std::make_shared<Config::WheelConfig>(), std::make_shared<Config::IAPConfig>(),
        std::make_shared<Config::SubscriptionConfig>());
}

// The state and events layers installed in a plain container, with a seeded executor and a
// clock standing at Now; the player "p" is created at location 1 with a 20-slot field.
class StateTest : public testing::Test {
protected:
    explicit StateTest(std::shared_ptr<Config::GameConfig> config = SmallConfig()) : config(std::move(config)) {
        StateLayerBootstrapper state(this->config);
        state.Bootstrap(*container);
        EventsLayerBootstrapper events;
        events.Bootstrap(*container);
        container->RegisterInstance<Common::Utils::RandomExecutor>(random);
        container->RegisterInstance<Common::Utils::TimeService>(
            std::make_shared<Common::Utils::TimeService>([] { return Now; }));
        container->Verify();

        Resolve<Factory::PlayerFactory>()->CreatePlayer(player);
        Resolve<Repository::PlayerSlotsRepository>()->Get(player)->SetLevel(1);
        Miners()->SetSize(20);
        events_ = Resolve<Services::EventSubscriptionService>()->Subscribe<Events::Base::GameEvent>(
            [this](const Events::Base::GameEvent& e) { raised.push_back(static_cast<int>(e.Type())); });
    }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return container->Resolve<T>();
    }

    std::shared_ptr<Data::ModifiablePlayer> Player() { return Resolve<Repository::PlayerRepository>()->Get(player); }
    std::shared_ptr<Data::ModifiablePlayerMiners> Miners() {
        return Resolve<Repository::PlayerMinersRepository>()->Get(player);
    }

    // Puts a new miner of that level on the slot and returns its id.
    std::string Place(std::int32_t slot, std::int32_t level) {
        std::string id = Resolve<Services::MinerPoolService>()->TakeMiner(level)->Id();
        Miners()->Miners()[slot] = id;
        return id;
    }

    // Gives the player a held bonus and returns its id.
    std::string Hold(Data::BoostType type, std::int32_t power, std::int64_t activeTill = Now + 1) {
        auto bonus = Resolve<Services::BonusPoolService>()->TakeBonus(type);
        bonus->SetPower(power);
        bonus->SetActiveTill(activeTill);
        Resolve<Repository::PlayerBonusesRepository>()->Get(player)->Bonuses().push_back(bonus->Id());
        return bonus->Id();
    }

    std::shared_ptr<Config::GameConfig> config;
    std::shared_ptr<Common::DI::ServiceContainer> container = std::make_shared<Common::DI::ServiceContainer>();
    std::shared_ptr<Common::Utils::RandomExecutor> random = std::make_shared<Common::Utils::RandomExecutor>(7);
    std::string player = "p";
    // The type codes of the events raised since set-up, in order (AddStatsEvent shows as 0).
    std::vector<int> raised;

private:
    Common::Utils::DisposablePtr events_;
};

} // namespace StateTests
