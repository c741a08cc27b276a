/*
 * Translates between the player's miner slots and the field that draws them. Core events come in
 * through the subscriptions made in the constructor, are completed with config and location
 * values, and leave as reactive events carrying plain data. Drops and removals go the other way:
 * the miner's id is resolved to its current slot and the request goes to the action proxy. The
 * slot list is read afresh for each call, so no second copy of the field has to be kept in step.
 */
#include "Scripts/GameCore/Connectors/MinerFieldConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <algorithm>
#include <utility>

namespace GameCore::Connectors {

using StateData::BoostType;
using Orvel::Core::State::Enums::MinerSource;

MinerFieldConnector::MinerFieldConnector(
    std::shared_ptr<Preloader::SessionData> sessionData,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
    std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
    std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<Repository::MinerRepository> minerRepository,
    std::shared_ptr<Config::MinerConfig> minerConfig,
    std::shared_ptr<StateUtils::LocationHelper> locationHelper,
    std::shared_ptr<StateUtils::BonusHelper> bonusHelper)
    : _sessionData(std::move(sessionData)), _eventSubscriptionService(std::move(eventSubscriptionService)),
      _playerMinersRepository(std::move(playerMinersRepository)), _playerActionProxy(std::move(playerActionProxy)),
      _minerRepository(std::move(minerRepository)), _minerConfig(std::move(minerConfig)),
      _locationHelper(std::move(locationHelper)), _bonusHelper(std::move(bonusHelper)) {
    // The handlers are bound to this object, and the returned handles are stored with it.
    // Subscribing waits until the initialiser list has set the repositories and helpers they use.
    auto& events = *_eventSubscriptionService;
    _subscriptions.push_back(events.Subscribe<Events::InitGameEvent>({this, &MinerFieldConnector::OnInitGame}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::RelocateEvent>({this, &MinerFieldConnector::OnRelocate}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::AddMinerEvent>({this, &MinerFieldConnector::OnAddMiner}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::OrvelsEvent>({this, &MinerFieldConnector::OnOrvels}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::SwapMinersEvent>({this, &MinerFieldConnector::OnSwapMiners}));
    _subscriptions.push_back(
        events.Subscribe<CoreEvents::RemoveMinerEvent>({this, &MinerFieldConnector::OnRemoveMiner}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::UseBonusEvent>({this, &MinerFieldConnector::OnUseBonus}));
    _subscriptions.push_back(events.Subscribe<CoreEvents::EndBonusEvent>({this, &MinerFieldConnector::OnEndBonus}));
}

// True means a request went to the proxy; the field itself is told of changes through the core
// events, not from here.
bool MinerFieldConnector::Drop(const std::string& minerId, std::int32_t slot) {
    const auto& miners = _playerMinersRepository->Get(Services::SessionToken(*_sessionData))->Miners();
    // Must come before the indexing below, since the slot comes from the caller. With 12 slots, 0
    // to 11 pass.
    if (slot < 0 || slot >= miners.Count()) {
        return false;
    }
    const std::optional<std::int32_t> source = SlotOf(minerId);
    if (!source || *source == slot) {
        return false;
    }
    // Kinds are compared by config id, as two miners of one kind still have different ids. An
    // empty target skips the lookup and takes the swap branch, which is how a miner is sent to a
    // free cell.
    const auto& target = miners[slot];
    if (target && _minerRepository->Get(*target)->ConfigId() == _minerRepository->Get(minerId)->ConfigId()) {
        _playerActionProxy->Orvels(*source, slot);
    } else {
        _playerActionProxy->SwapMiners(*source, slot);
    }
    return true;
}

void MinerFieldConnector::Remove(const std::string& minerId) {
    if (const std::optional<std::int32_t> slot = SlotOf(minerId)) {
        _playerActionProxy->RemoveMiner(*slot);
    }
}

// Rebuilds the whole geometry from the location and the two bonuses instead of adjusting the last
// one, so repeated calls do not add up.
void MinerFieldConnector::Relocate(const std::string& playerId) {
    const auto location = _locationHelper->GetLocation(playerId);
    const bool extraRow = _bonusHelper->IsBonusActive(playerId, BoostType::Slots);
    const bool powerAll = _bonusHelper->IsBonusActive(playerId, BoostType::PowerAll);
    const std::int32_t height = extraRow ? location->Height() + 1 : location->Height();
    // The power bonus covers the extra row too. With width 4, height 3, 12 total and 6 powered
    // slots, both bonuses give height 4 and 16 powered; the slots bonus alone gives height 4 and
    // still 6 powered.
    const std::int32_t powered =
        powerAll ? location->TotalSlots() + (extraRow ? location->Width() : 0) : location->PoweredSlots();
    _resizeEvent.Trigger(Data::RelocateData(location->Width(), height, powered, location->MaxMinerLevel()));
}

bool MinerFieldConnector::IsMaxLevel(std::int32_t level) const {
    // An exact match with the current location's maximum, so the same level can give another
    // answer after a relocation.
    return level == _locationHelper->GetLocation(Services::SessionToken(*_sessionData))->MaxMinerLevel();
}

std::optional<std::int32_t> MinerFieldConnector::SlotOf(const std::string& minerId) const {
    const auto& miners = _playerMinersRepository->Get(Services::SessionToken(*_sessionData))->Miners();
    for (std::int32_t slot = 0; slot < miners.Count(); ++slot) {
        // An empty slot compares unequal to every id, so it needs no check of its own.
        if (miners[slot] == minerId) {
            return slot;
        }
    }
    return std::nullopt;
}

void MinerFieldConnector::OnInitGame(const Events::InitGameEvent&) {
    const std::string& token = Services::SessionToken(*_sessionData);
    // The size goes out before the miners, so that the field has its cells when they are placed.
    Relocate(token);
    const auto playerMiners = _playerMinersRepository->Get(token);
    const auto& miners = playerMiners->Miners();
    // The slots bonus adds one row, the same rule as in Relocate; the two must change together.
    const std::int32_t extra =
        _bonusHelper->IsBonusActive(token, BoostType::Slots) ? _locationHelper->GetLocation(token)->Width() : 0;
    // The field never reaches past the slot list, whatever the location and bonus add up to.
    const std::int32_t end = std::min(playerMiners->Size() + extra, miners.Count());
    // With size 12, an extra row of 4 and 14 slots in the list, the loop stops at 14, not 16.
    for (std::int32_t slot = 0; slot < end; ++slot) {
        if (!miners[slot]) {
            continue;
        }
        // A copy, so the id stays valid if a subscriber changes the slots while the event is
        // handled.
        const std::string id = *miners[slot];
        const auto miner = _minerRepository->Get(id);
        const auto config = _minerConfig->Get(miner->ConfigId());
        // Source None sets miners that were already there apart from those OnAddMiner reports with
        // the event's own source.
        _addMinerEvent.Trigger(
            Data::AddMinerData(id, config->Id(), config->Level(), MinerSource::None, slot, IsMaxLevel(config->Level())));
    }
}

// Uses the player named by the event, while the bonus handlers below use the session's token.
void MinerFieldConnector::OnRelocate(const CoreEvents::RelocateEvent& gameEvent) { Relocate(gameEvent.Player()); }

void MinerFieldConnector::OnAddMiner(const CoreEvents::AddMinerEvent& gameEvent) {
    const auto miner = _minerRepository->Get(gameEvent.Miner());
    const auto config = _minerConfig->Get(miner->ConfigId());
    _addMinerEvent.Trigger(Data::AddMinerData(gameEvent.Miner(), config->Id(), config->Level(), gameEvent.Source(),
                                              gameEvent.Slot(), IsMaxLevel(config->Level())));
}

void MinerFieldConnector::OnOrvels(const CoreEvents::OrvelsEvent& gameEvent) {
    const auto miner = _minerRepository->Get(gameEvent.NewMiner());
    // The level is that of the miner the merge produced, and the maximum-level flag is worked out
    // from it.
    const std::int32_t level = _minerConfig->Get(miner->ConfigId())->Level();
    _orvelsEvent.Trigger(Data::OrvelsData(gameEvent.NewMiner(), level, gameEvent.Slot(), gameEvent.Merged(),
                                          gameEvent.MaxLevelIncreased(), IsMaxLevel(level)));
}

void MinerFieldConnector::OnSwapMiners(const CoreEvents::SwapMinersEvent& gameEvent) {
    _swapMinersEvent.Trigger(Data::SwapMinersData(gameEvent.Slot1(), gameEvent.Slot2()));
}

void MinerFieldConnector::OnRemoveMiner(const CoreEvents::RemoveMinerEvent& gameEvent) {
    _removeMinerEvent.Trigger(Data::RemoveMinerData(gameEvent.Miner()));
}

void MinerFieldConnector::OnUseBonus(const CoreEvents::UseBonusEvent& gameEvent) {
    // Just these two boosts enter into the geometry; others would only trigger a needless resize.
    if (gameEvent.BoostType() == BoostType::Slots || gameEvent.BoostType() == BoostType::PowerAll) {
        Relocate(Services::SessionToken(*_sessionData));
    }
}

void MinerFieldConnector::OnEndBonus(const CoreEvents::EndBonusEvent& gameEvent) {
    if (gameEvent.BoostType() == BoostType::Slots || gameEvent.BoostType() == BoostType::PowerAll) {
        // Relocate asks the bonus helper again, so the row or power goes away only if the helper
        // already reports the bonus as inactive.
        Relocate(Services::SessionToken(*_sessionData));
    }
}

} // namespace GameCore::Connectors
