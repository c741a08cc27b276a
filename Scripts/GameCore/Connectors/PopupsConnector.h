/*
 * Declares a hub between the game logic and the popups on screen. Callers ask for a popup through
 * a public method, listeners receive it through the matching event accessor, and two private
 * handlers raise popups from game events. An event that has data carries it ready to show, so its
 * listener need not read the repositories itself. The injected services are shared with other
 * owners, while the events and the subscriptions belong to the connector.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Commands/Services/FreeGemService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Events/MaxLevelIncreasedEvent.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Services/RandomMinerService.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Data/BalanceData.h"
#include "Scripts/GameCore/Data/BonusPopupData.h"
#include "Scripts/GameCore/Data/EmailData.h"
#include "Scripts/GameCore/Data/GiftPopupData.h"
#include "Scripts/GameCore/Data/MinerRoulettePopupData.h"
#include "Scripts/GameCore/Data/NewMinerPopupData.h"
#include "Scripts/GameCore/Data/OfflineIncomeData.h"
#include "Scripts/GameCore/Data/RelocationPopupData.h"
#include "Scripts/GameCore/Data/WheelRewardData.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameCore::Connectors {

// One request event per gameplay popup, raised by the game's events and by the screens'
// buttons; the scene's popup presenter shows them. An offline start offers the offline income,
// but for a start that resumes play after a lost request: the player never left, and the few
// seconds of the reload are claimed plain without a popup.
class PopupsConnector final {
public:
    // The localization keys of the alert below the balance unlock level.
    static constexpr const char* BalanceLockedTextKey = "text-15lvl";
    static constexpr const char* CloseButtonKey = "button-close";

    // Raised by OnMaxLevelIncreased with the miner one level below and the new one. This accessor
    // and those after it return a reference to a member, valid only while the connector lives.
    Utils::Reactive::IReactiveSubscription<Data::NewMinerPopupData>& NewMinerPopupEvent() { return _newMinerPopupEvent; }
    Utils::Reactive::IReactiveSubscription<Data::MinerRoulettePopupData>& MinerRoulettePopupEvent() {
        return _minerRoulettePopupEvent;
    }
    // Raised by ShowRelocation whether or not the player can afford the move; the data holds both
    // the price and the money.
    Utils::Reactive::IReactiveSubscription<Data::RelocationPopupData>& RelocationPopupEvent() {
        return _relocationPopupEvent;
    }
    Utils::Reactive::IReactiveSubscription<Data::GiftPopupData>& GiftPopupEvent() { return _giftPopupEvent; }
    Utils::Reactive::IReactiveSubscription<Data::BonusPopupData>& BonusPopupEvent() { return _bonusPopupEvent; }
    // Has no payload: the outcome of a spin is shown through WheelRewardPopupEvent, by a separate
    // call to ShowWheelReward.
    Utils::Reactive::IReactiveSubscription<>& WheelPopupEvent() { return _wheelPopupEvent; }
    Utils::Reactive::IReactiveSubscription<Data::WheelRewardData>& WheelRewardPopupEvent() {
        return _wheelRewardPopupEvent;
    }
    // Raised at most once per InitGameEvent, and only for an offline start that is not a
    // reconnect.
    Utils::Reactive::IReactiveSubscription<Data::OfflineIncomeData>& OfflineIncomePopupEvent() {
        return _offlineIncomePopupEvent;
    }
    // Has two sources: ShowEmail sends the session's current e-mail, and ShowBalance sends none
    // when the player has to bind one first.
    Utils::Reactive::IReactiveSubscription<Data::EmailData>& EmailPopupEvent() { return _emailPopupEvent; }
    // Raised only after ShowBalance has passed the level and e-mail checks; carries the gems and
    // the session token.
    Utils::Reactive::IReactiveSubscription<Data::BalanceData>& BalancePopupEvent() { return _balancePopupEvent; }

    // A closed box of a random miner was tapped: the roulette spins to `level`.
    void RollRandom(std::int32_t level);
    // The next location's figures; nothing at the last location.
    void ShowRelocation();
    // Only once the free gems are ready.
    void ShowGift();
    // The callback is moved into the popup's data and is not called here; running it is left to
    // whoever handles the event.
    void ShowBonus(const std::string& id, std::function<void()> callback);
    void SpinWheel();
    // `reward` is the won position in the wheel table.
    void ShowWheelReward(std::int32_t reward);
    // Unlike ShowBalance it tests neither the level nor the address: the popup opens either way,
    // with the session's e-mail if there is one.
    void ShowEmail();
    // Below the unlock level an alert; without a bound e-mail the e-mail popup; else the balance.
    void ShowBalance();

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Config::GameConfig,
        Config::MinerConfig,
        Config::LocationConfig,
        Repository::PlayerRepository,
        Repository::PlayerSlotsRepository,
        Repository::PlayerMinersRepository,
        StateServices::RandomMinerService,
        CommandServices::FreeGemService,
        CommandServices::IncomeService,
        Common::Utils::TimeService,
        StateServices::EventSubscriptionService,
        UI::Utils::IResourceHelper,
        AlertConnector,
        OfflineIncomeConnector>;
    // The parameters, the Dependencies list above and the service members below all keep the same
    // order, so a new dependency belongs at the same place in each.
    PopupsConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                    std::shared_ptr<Config::GameConfig> gameConfig,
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
                    std::shared_ptr<UI::Utils::IResourceHelper> resourceHelper,
                    std::shared_ptr<AlertConnector> alertConnector,
                    std::shared_ptr<OfflineIncomeConnector> offlineIncomeConnector);
    // The event subscriptions hold this object's address, so a copy would have no handlers
    // registered for itself. Deleting the copy operations also leaves the class without implicit
    // moves.
    PopupsConnector(const PopupsConnector&) = delete;
    PopupsConnector& operator=(const PopupsConnector&) = delete;

private:
    // Turns a level into an id by the miner table, then reads that id's income per second; it
    // serves both miners of the new miner popup.
    Data::NewMinerPopupData::Miner MinerOfLevel(std::int32_t level) const;

    // Acts on offline starts only. A reconnect claims the income at once; other starts calculate
    // it and leave the claim to the popup.
    void OnInitGame(const Events::InitGameEvent& gameEvent);
    // Takes the level below the new one as the previous miner, not the player's former best: a
    // jump from 3 to 6 shows 5 and 6.
    void OnMaxLevelIncreased(const CoreEvents::MaxLevelIncreasedEvent& gameEvent);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Config::GameConfig> _gameConfig;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<StateServices::RandomMinerService> _randomMinerService;
    std::shared_ptr<CommandServices::FreeGemService> _freeGemService;
    std::shared_ptr<CommandServices::IncomeService> _incomeService;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    std::shared_ptr<UI::Utils::IResourceHelper> _resourceHelper;
    std::shared_ptr<AlertConnector> _alertConnector;
    std::shared_ptr<OfflineIncomeConnector> _offlineIncomeConnector;
    Utils::Reactive::ReactiveEvent<Data::NewMinerPopupData> _newMinerPopupEvent;
    Utils::Reactive::ReactiveEvent<Data::MinerRoulettePopupData> _minerRoulettePopupEvent;
    Utils::Reactive::ReactiveEvent<Data::RelocationPopupData> _relocationPopupEvent;
    Utils::Reactive::ReactiveEvent<Data::GiftPopupData> _giftPopupEvent;
    Utils::Reactive::ReactiveEvent<Data::BonusPopupData> _bonusPopupEvent;
    Utils::Reactive::ReactiveEvent<> _wheelPopupEvent;
    Utils::Reactive::ReactiveEvent<Data::WheelRewardData> _wheelRewardPopupEvent;
    Utils::Reactive::ReactiveEvent<Data::OfflineIncomeData> _offlineIncomePopupEvent;
    Utils::Reactive::ReactiveEvent<Data::EmailData> _emailPopupEvent;
    Utils::Reactive::ReactiveEvent<Data::BalanceData> _balancePopupEvent;
    // Declared after the services and the events, so it is destroyed first, before anything the
    // handlers use.
    std::vector<Common::Utils::DisposablePtr> _subscriptions;
};

} // namespace GameCore::Connectors
