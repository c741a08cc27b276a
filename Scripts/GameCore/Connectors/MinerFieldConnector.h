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
#include "Scripts/GameCore/CoreNamespaces.h"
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

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        StateServices::EventSubscriptionService,
        Repository::PlayerMinersRepository,
        Services::PlayerActionProxy,
        Repository::MinerRepository,
        Config::MinerConfig,
        StateUtils::LocationHelper,
        StateUtils::BonusHelper>;
    MinerFieldConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                        std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
                        std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                        std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                        std::shared_ptr<Repository::MinerRepository> minerRepository,
                        std::shared_ptr<Config::MinerConfig> minerConfig,
                        std::shared_ptr<StateUtils::LocationHelper> locationHelper,
                        std::shared_ptr<StateUtils::BonusHelper> bonusHelper);
    MinerFieldConnector(const MinerFieldConnector&) = delete;
    MinerFieldConnector& operator=(const MinerFieldConnector&) = delete;

private:
    void Relocate(const std::string& playerId);
    bool IsMaxLevel(std::int32_t level) const;
    // The slot holding the miner, if any.
    std::optional<std::int32_t> SlotOf(const std::string& minerId) const;

    void OnInitGame(const Events::InitGameEvent& gameEvent);
    void OnRelocate(const CoreEvents::RelocateEvent& gameEvent);
    void OnAddMiner(const CoreEvents::AddMinerEvent& gameEvent);
    void OnOrvels(const CoreEvents::OrvelsEvent& gameEvent);
    void OnSwapMiners(const CoreEvents::SwapMinersEvent& gameEvent);
    void OnRemoveMiner(const CoreEvents::RemoveMinerEvent& gameEvent);
    void OnUseBonus(const CoreEvents::UseBonusEvent& gameEvent);
    void OnEndBonus(const CoreEvents::EndBonusEvent& gameEvent);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<StateUtils::LocationHelper> _locationHelper;
    std::shared_ptr<StateUtils::BonusHelper> _bonusHelper;
    Utils::Reactive::ReactiveEvent<Data::RelocateData> _resizeEvent;
    Utils::Reactive::ReactiveEvent<Data::AddMinerData> _addMinerEvent;
    Utils::Reactive::ReactiveEvent<Data::OrvelsData> _orvelsEvent;
    Utils::Reactive::ReactiveEvent<Data::SwapMinersData> _swapMinersEvent;
    Utils::Reactive::ReactiveEvent<Data::RemoveMinerData> _removeMinerEvent;
    // Kept for the life of the scene.
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
