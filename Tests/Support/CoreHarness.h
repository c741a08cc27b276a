#pragma once

#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Launcher/GameInstaller.h"
#include "Core/Orvel.Core.Network/Converters/GameEventConverter.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Tests::Support {

// The core's installer with a clock and a random seed that the test holds.
class DrivenGameInstaller : public Orvel::Core::Launcher::GameInstaller {
public:
    DrivenGameInstaller(std::shared_ptr<Common::DI::IServiceFactory> factory,
        std::shared_ptr<Orvel::Core::State::Config::GameConfig> config, std::shared_ptr<std::int64_t> now,
        std::int32_t seed)
        : GameInstaller(std::move(factory), std::move(config)), _now(std::move(now)), _seed(seed) {}

protected:
    void InstallBindings() override {
        _container.RegisterInstance<Common::Utils::RandomExecutor>(std::make_shared<Common::Utils::RandomExecutor>(_seed));
        auto now = _now;
        _container.RegisterInstance<Common::Utils::TimeService>(
            std::make_shared<Common::Utils::TimeService>([now] { return *now; }));
    }

private:
    std::shared_ptr<std::int64_t> _now;
    std::int32_t _seed;
};

// One event seen on the bus: its class name and its members as the event converter writes them.
struct SeenEvent {
    std::string Name;
    Orvel::Core::Network::Json::Document Members;
};

inline std::string ClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The whole game core installed headless on the plain container, with a clock the test moves
// and every event on the bus recorded in order.
class CoreHarness final {
public:
    static constexpr std::int64_t Start = 638'000'000'000'000'000; // a moment in 2022, in ticks
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    explicit CoreHarness(std::shared_ptr<Orvel::Core::State::Config::GameConfig> config, std::int32_t seed = 7)
        : Config(std::move(config)), Now(std::make_shared<std::int64_t>(Start)) {
        auto container = std::make_shared<Common::DI::ServiceContainer>();
        DrivenGameInstaller installer(container, Config, Now, seed);
        Provider = installer.Install();
        _subscription = Resolve<Orvel::Core::State::Services::EventSubscriptionService>()
                            ->Subscribe<Orvel::Core::State::Events::Base::GameEvent>(
                                [this](const Orvel::Core::State::Events::Base::GameEvent& event) {
                                    Events.push_back({ClassName(typeid(event)),
                                                      Orvel::Core::Network::Converters::GameEventConverter().WriteJson(event)});
                                });
    }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return Provider->Resolve<T>();
    }

    // Creates the player and sets it up at the location level, then forgets the set-up's events.
    void CreatePlayer(const std::string& player, std::int32_t level = 1) {
        auto service = Resolve<Orvel::Core::Commands::Services::CreatePlayerService>();
        service->CreatePlayer(player);
        service->SetupPlayer(player, level);
        Events.clear();
    }

    // Puts a new miner of the level on the slot, as the snapshot does; returns its id.
    std::string Place(const std::string& player, std::int32_t slot, std::int32_t level) {
        auto miner = Resolve<Orvel::Core::State::Services::MinerPoolService>()->TakeMiner(level);
        Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(player)->Miners()[slot] = miner->Id();
        return miner->Id();
    }

    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayer> PlayerRecord(const std::string& player) {
        return Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Get(player);
    }
    std::shared_ptr<Orvel::Core::State::Data::ModifiablePlayerMiners> MinersRecord(const std::string& player) {
        return Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(player);
    }
    // The level of the miner on the slot, 0 for an empty slot.
    std::int32_t LevelAt(const std::string& player, std::int32_t slot) {
        const auto& id = MinersRecord(player)->Miners()[slot];
        if (!id) {
            return 0;
        }
        const auto miner = Resolve<Orvel::Core::State::Repository::MinerRepository>()->Get(*id);
        return Config->Miners()->Get(miner->ConfigId())->Level();
    }

    void Advance(double seconds) { *Now += static_cast<std::int64_t>(seconds * TicksPerSecond); }

    // The class names of the events seen since the last call, which forgets them.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const auto& event : Events) {
            names.push_back(event.Name);
        }
        _taken = std::move(Events);
        Events.clear();
        return names;
    }
    // The events the last TakeNames returned.
    const std::vector<SeenEvent>& Taken() const { return _taken; }

    std::shared_ptr<Orvel::Core::State::Config::GameConfig> Config;
    std::shared_ptr<std::int64_t> Now;
    std::shared_ptr<Common::DI::IServiceProvider> Provider;
    std::vector<SeenEvent> Events;

private:
    Common::Utils::DisposablePtr _subscription;
    std::vector<SeenEvent> _taken;
};

} // namespace Tests::Support
