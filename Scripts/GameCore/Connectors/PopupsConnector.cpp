/*
 * Gathers what a popup has to show from the session, the configuration tables and the player's
 * repositories, and raises that popup's event with the finished data. Two handlers run from game
 * events, the start of play and a new highest miner level; the other methods are called directly,
 * and those that need player data look it up on each call by the session token. Several methods
 * test a condition first and raise nothing, or another popup, when it fails.
 */
#include "Scripts/GameCore/Connectors/PopupsConnector.h"

#include "Platform/Localization/Localization.h"
#include "Scripts/GameCore/Services/SessionToken.h"

#include <string>
#include <utility>

namespace GameCore::Connectors {

PopupsConnector::PopupsConnector(
    std::shared_ptr<Preloader::SessionData> sessionData, std::shared_ptr<Config::GameConfig> gameConfig,
    std::shared_ptr<Config::MinerConfig> minerConfig,
    std::shared_ptr<Config::LocationConfig> locationConfig,
    std::shared_ptr<Repository::PlayerRepository> playerRepository,
    std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
    std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
    std::shared_ptr<StateServices::RandomMinerService> randomMinerService,
    std::shared_ptr<CommandServices::FreeGemService> freeGemService,
    std::shared_ptr<CommandServices::IncomeService> incomeService,
    std::shared_ptr<Common::Utils::TimeService> timeService,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
    std::shared_ptr<UI::Utils::IResourceHelper> resourceHelper, std::shared_ptr<AlertConnector> alertConnector,
    std::shared_ptr<OfflineIncomeConnector> offlineIncomeConnector)
    : _sessionData(std::move(sessionData)), _gameConfig(std::move(gameConfig)), _minerConfig(std::move(minerConfig)),
      _locationConfig(std::move(locationConfig)), _playerRepository(std::move(playerRepository)),
      _playerSlotsRepository(std::move(playerSlotsRepository)), _playerMinersRepository(std::move(playerMinersRepository)),
      _randomMinerService(std::move(randomMinerService)), _freeGemService(std::move(freeGemService)),
      _incomeService(std::move(incomeService)), _timeService(std::move(timeService)),
      _eventSubscriptionService(std::move(eventSubscriptionService)), _resourceHelper(std::move(resourceHelper)),
      _alertConnector(std::move(alertConnector)), _offlineIncomeConnector(std::move(offlineIncomeConnector)) {
    // Both handlers are bound to this object by raw pointer, so the handles are kept in
    // _subscriptions for as long as the connector lives.
    auto& events = *_eventSubscriptionService;
    _subscriptions.push_back(events.Subscribe<Events::InitGameEvent>({this, &PopupsConnector::OnInitGame}));
    _subscriptions.push_back(
        events.Subscribe<CoreEvents::MaxLevelIncreasedEvent>({this, &PopupsConnector::OnMaxLevelIncreased}));
}

void PopupsConnector::RollRandom(std::int32_t level) {
    std::vector<Data::MinerData> variants;
    // Each available id becomes the level its configuration gives, in the order the service
    // returns them. The rolled level is passed on as it came and is not compared with this list.
    for (const std::string& id : _randomMinerService->GetAvailableMiners(Services::SessionToken(*_sessionData))) {
        variants.emplace_back(_minerConfig->Get(id)->Level());
    }
    _minerRoulettePopupEvent.Trigger(Data::MinerRoulettePopupData(Data::MinerData(level), std::move(variants)));
}

void PopupsConnector::ShowRelocation() {
    const std::string& token = Services::SessionToken(*_sessionData);
    // The level of the player's slots serves as the location's level, so one more is the next
    // location: at level 3 the popup describes location 4.
    const std::int32_t level = _playerSlotsRepository->Get(token)->Level() + 1;
    // At the last location there is nowhere to move to, and so nothing to show.
    if (!_locationConfig->HasLocation(level)) {
        return;
    }
    const auto next = _locationConfig->GetLocation(level);
    // Required and reached level, price and money travel together, and none of them is compared
    // here: a move the player cannot afford yet still raises the event.
    _relocationPopupEvent.Trigger(Data::RelocationPopupData(
        level, next->TotalSlots(), next->PoweredSlots(), next->MaxMinerLevel(), next->MinerLevelRequired(),
        _playerMinersRepository->Get(token)->MaxLevelAchieved(), _playerRepository->Get(token)->Money(), next->Price()));
}

void PopupsConnector::ShowGift() {
    // Progress is a fraction: 0.99 raises nothing, 1.0 raises the popup.
    if (_freeGemService->GetGemProgress(Services::SessionToken(*_sessionData)) < 1.0f) {
        return;
    }
    _giftPopupEvent.Trigger(Data::GiftPopupData(_gameConfig->FreeGems()));
}

void PopupsConnector::ShowBonus(const std::string& id, std::function<void()> callback) {
    _bonusPopupEvent.Trigger(Data::BonusPopupData(id, std::move(callback)));
}

void PopupsConnector::SpinWheel() { _wheelPopupEvent.Trigger(); }

void PopupsConnector::ShowWheelReward(std::int32_t reward) {
    _wheelRewardPopupEvent.Trigger(Data::WheelRewardData(_resourceHelper->GetWheelRewardIcon(reward),
                                                         _resourceHelper->GetWheelRewardDescription(reward)));
}

void PopupsConnector::ShowEmail() { _emailPopupEvent.Trigger(Data::EmailData(_sessionData->Email())); }

void PopupsConnector::ShowBalance() {
    const std::string& token = Services::SessionToken(*_sessionData);
    const std::int32_t unlockLevel = _gameConfig->BalanceUnlockLevel();
    // The level is tested before the e-mail. With an unlock level of 15, a best level of 14 gets
    // the alert and 15 goes on, so a player below the level is not asked for an e-mail here.
    if (_playerMinersRepository->Get(token)->MaxLevelAchieved() < unlockLevel) {
        const auto& texts = Platform::Localization::LocalizationTable::Shared();
        // The text names the level the configuration asks for, whatever its key says.
        _alertConnector->ShowAlert(texts.Localize(BalanceLockedTextKey, {std::to_string(unlockLevel)}),
                                   texts.Localize(CloseButtonKey), nullptr);
        return;
    }
    const auto& email = _sessionData->Email();
    // An absent e-mail and an empty one count the same: both open the e-mail popup with no
    // address.
    if (!email || email->empty()) {
        _emailPopupEvent.Trigger(Data::EmailData(std::nullopt));
        return;
    }
    _balancePopupEvent.Trigger(Data::BalanceData(_playerRepository->Get(token)->Gems(), token));
}

Data::NewMinerPopupData::Miner PopupsConnector::MinerOfLevel(std::int32_t level) const {
    const std::string& id = _minerConfig->GetMiner(level);
    return {id, level, _minerConfig->Get(id)->MoneyPerSecond()};
}

void PopupsConnector::OnInitGame(const Events::InitGameEvent& gameEvent) {
    if (!gameEvent.Offline()) {
        return;
    }
    if (_sessionData->Launch() == Preloader::SessionData::LaunchReason::Reconnect) {
        // Claims the income without the multiplier and returns before the popup event, so a
        // reconnect does not offer the same income again.
        _offlineIncomeConnector->MultiplyIncome(false);
        return;
    }
    const std::string& token = Services::SessionToken(*_sessionData);
    // The period runs from the player's last update to now. The popup gets both the plain and the
    // multiplied amount: an income of 200 with a multiplier of 2 gives 200 and 400.
    const double income = _incomeService->CalculateIncomeLimited(token, _playerRepository->Get(token)->LastUpdate(),
                                                                 _timeService->GetCurrentTime());
    _offlineIncomePopupEvent.Trigger(Data::OfflineIncomeData(income, income * _gameConfig->OfflineIncomeMultiplier()));
}

void PopupsConnector::OnMaxLevelIncreased(const CoreEvents::MaxLevelIncreasedEvent& gameEvent) {
    const std::int32_t level = gameEvent.Level();
    // Wrapping like the game's other int arithmetic; the lookup of a missing level fails.
    const auto previous = static_cast<std::int32_t>(static_cast<std::uint32_t>(level) - 1u);
    // For a new level of 5 the popup gets the miners of levels 4 and 5, the lower one first.
    _newMinerPopupEvent.Trigger(Data::NewMinerPopupData(MinerOfLevel(previous), MinerOfLevel(level)));
}

} // namespace GameCore::Connectors
