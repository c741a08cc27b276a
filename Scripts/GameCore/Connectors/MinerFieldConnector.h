#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"
#include "Core/Orvel.Core.State/Events/EndBonusEvent.h"
#include "Core/Orvel.Core.State/Events/OrvelsEvent.h"
#include "Core/Orvel.Core.State/Events/RelocateEvent.h"
#include "Core/Orvel.Core.State/Events/RemoveMinerEvent.h"
#include "Core/Orvel.Core.State/Events/SwapMinersEvent.h"
#include "Core/Orvel.Core.State/Events/UseBonusEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Utils/LocationHelper.h"
#include "Scripts/GameCore/Data/AddMinerData.h"
#include "Scripts/GameCore/Data/OrvelsData.h"
#include "Scripts/GameCore/Data/RelocateData.h"
#include "Scripts/GameCore/Data/RemoveMinerData.h"
#include "Scripts/GameCore/Data/SwapMinersData.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameCore::Connectors {

// The merge field's side of the game: its geometry, the miners that appear, merge, swap and
// leave, and the drops the field reports.
class MinerFieldConnector final {
public:
    using Dependencies = Common::DI::Inject<
        Preloader::SessionData, Orvel::Core::State::Services::EventSubscriptionService,
        Orvel::Core::State::Repository::PlayerMinersRepository, Services::PlayerActionProxy,
        Orvel::Core::State::Repository::MinerRepository, Orvel::Core::State::Config::MinerConfig,
        Orvel::Core::State::Utils::LocationHelper, Orvel::Core::State::Utils::BonusHelper>;

    MinerFieldConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                        std::shared_ptr<Orvel::Core::State::Services::EventSubscriptionService> eventSubscriptionService,
                        std::shared_ptr<Orvel::Core::State::Repository::PlayerMinersRepository> playerMinersRepository,
                        std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                        std::shared_ptr<Orvel::Core::State::Repository::MinerRepository> minerRepository,
                        std::shared_ptr<Orvel::Core::State::Config::MinerConfig> minerConfig,
                        std::shared_ptr<Orvel::Core::State::Utils::LocationHelper> locationHelper,
                        std::shared_ptr<Orvel::Core::State::Utils::BonusHelper> bonusHelper);
    MinerFieldConnector(const MinerFieldConnector&) = delete;
    MinerFieldConnector& operator=(const MinerFieldConnector&) = delete;

    Utils::Reactive::IReactiveSubscription<Data::RelocateData>& ResizeEvent() { return _resizeEvent; }
    Utils::Reactive::ReactiveEvent<Data::AddMinerData>& AddMinerEvent() { return _addMinerEvent; }
    Utils::Reactive::ReactiveEvent<Data::OrvelsData>& OrvelsEvent() { return _orvelsEvent; }
    Utils::Reactive::ReactiveEvent<Data::SwapMinersData>& SwapMinersEvent() { return _swapMinersEvent; }
    Utils::Reactive::ReactiveEvent<Data::RemoveMinerData>& RemoveMinerEvent() { return _removeMinerEvent; }

    // A drag of the miner ended over the cell `slot`: a miner of the same kind there means a
    // merge, anything else a swap. False, with nothing sent, when it was dropped where it started,
    // or when the miner or the slot is not on the field.
    bool Drop(const std::string& minerId, std::int32_t slot);
    // The miner was dropped on the trash can; a miner no longer on the field sends nothing.
    void Remove(const std::string& minerId);

private:
    void Relocate(const std::string& playerId);
    bool IsMaxLevel(std::int32_t level) const;
    // The slot holding the miner, if any.
    std::optional<std::int32_t> SlotOf(const std::string& minerId) const;

    void OnInitGame(const Events::InitGameEvent& gameEvent);
    void OnRelocate(const Orvel::Core::State::Events::RelocateEvent& gameEvent);
    void OnAddMiner(const Orvel::Core::State::Events::AddMinerEvent& gameEvent);
    void OnOrvels(const Orvel::Core::State::Events::OrvelsEvent& gameEvent);
    void OnSwapMiners(const Orvel::Core::State::Events::SwapMinersEvent& gameEvent);
    void OnRemoveMiner(const Orvel::Core::State::Events::RemoveMinerEvent& gameEvent);
    void OnUseBonus(const Orvel::Core::State::Events::UseBonusEvent& gameEvent);
    void OnEndBonus(const Orvel::Core::State::Events::EndBonusEvent& gameEvent);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Orvel::Core::State::Services::EventSubscriptionService> _eventSubscriptionService;
    std::shared_ptr<Orvel::Core::State::Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Orvel::Core::State::Repository::MinerRepository> _minerRepository;
    std::shared_ptr<Orvel::Core::State::Config::MinerConfig> _minerConfig;
    std::shared_ptr<Orvel::Core::State::Utils::LocationHelper> _locationHelper;
    std::shared_ptr<Orvel::Core::State::Utils::BonusHelper> _bonusHelper;
    Utils::Reactive::ReactiveEvent<Data::RelocateData> _resizeEvent;
    Utils::Reactive::ReactiveEvent<Data::AddMinerData> _addMinerEvent;
    Utils::Reactive::ReactiveEvent<Data::OrvelsData> _orvelsEvent;
    Utils::Reactive::ReactiveEvent<Data::SwapMinersData> _swapMinersEvent;
    Utils::Reactive::ReactiveEvent<Data::RemoveMinerData> _removeMinerEvent;
    // Kept for the life of the scene.
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
