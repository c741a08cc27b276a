#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/Services/BoxService.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.Network/Data/GameCoreResponse.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerSlotsStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"
#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/LifetimeToken.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Scripts/GameCore/Preloader/RestResponse.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/SkippedParts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameCore::Services {

// The single entry through which the screens' connectors change the game. Each operation first
// runs the core's own player action where the game shows the result at once (merge, swap,
// removal, free gem, relocation, the "wallet" bonus; a refusal is ignored), then always sends the
// action to the backend under the session token, and returns at once.
//
// The answer arrives later on the main thread:
// - Success: the caller's callback runs first; then, when the answer has a body, the backend's
//   money, gems, location level, box time and shop counts replace the local ones (each change
//   event only on a change, the box time's always), its granted miners are placed and its boosts
//   of positive duration applied.
// - Error: nothing happens.
// - Disconnected: the no-internet popup is requested; its reconnect starts the game again from
//   the launch sequence, which loads the backend's record (the local effect of the action and
//   whatever the backend did of it are both unknown to the other side), and runs the callback
//   with no answer; the request is never sent again.
// An answer that arrives once the session's token has changed (an account restore) belongs to
// the player before and is dropped.
// What of an answer the game cannot hold is skipped, and the rest is folded, so that one unusable
// answer leaves the state and the screens consistent: a location that is not configured, a shop
// count for a level without a miner, a granted miner of an unknown kind or for a slot outside
// the usable field, a boost of no known kind. The skips are logged once per kind and answer,
// with their count. A failure while folding anything else
// ends the folding at that step and is logged; nothing reaches the caller. Answers still on
// their way when the proxy is gone are dropped.
class PlayerActionProxy final {
public:
    using Currency = StateData::Currency;
    using GameCoreResponse = NetworkData::GameCoreResponse;
    using SpinResponse = NetworkData::SpinResponse;

    // The callback runs on a successful answer (`answered` true) and on the no-internet popup's
    // reconnect (false).
    void SpawnBox(std::function<void(bool answered)> callback);
    void BuyMiner(std::int32_t level, Currency currency);
    void Orvels(std::int32_t slot1, std::int32_t slot2);
    void RemoveMiner(std::int32_t slot);
    void SwapMiners(std::int32_t slot1, std::int32_t slot2);
    void GetFreeGem();
    void Relocate();
    void SpeedUpBlueBox();
    // Only the id "wallet" (exactly so) runs the local action first.
    void UseBonus(const std::string& id);
    // A successful answer with a body raises SpinWheelEvent with the won id before its values
    // are folded in. An answer without a prize, or the reconnect after a lost connection,
    // calls onNoPrize, when given, so that the requester stops waiting.
    void SpinWheel(Currency currency, std::function<void()> onNoPrize = {});
    void GetOfflineIncome(bool multiply);
    void BuyUpgrade(const std::string& id);
    void CollectMission(const std::string& id);
    // `settled` runs once the backend's answer was read and its Success is true, before the
    // answer is folded; not for a refusal, an answer without a body, or after a reconnect.
    void Purchase(const std::string& id, const std::string& purchaseToken, std::function<void()> settled = nullptr);
    void Subscription(const std::string& subscriptionId, const std::string& purchaseToken,
                      std::function<void()> settled = nullptr);

    using Dependencies = Common::DI::Inject<
        Preloader::SessionData,
        Preloader::RestAPI,
        ActionServices::PlayerActionService,
        CommandServices::GameCommandService,
        CommandServices::BoxService,
        Config::MinerConfig,
        PlayerStateServices::PlayerStateService,
        Repository::PlayerShopRepository,
        PlayerStateServices::PlayerSlotsStateService,
        BonusServices::BonusApplierService,
        StateServices::EventDispatcherService,
        StateUtils::MinerShopHelper,
        Connectors::AlertConnector,
        Config::LocationConfig,
        Validation::PlayerMinersStateValidator>;
    PlayerActionProxy(std::shared_ptr<Preloader::SessionData> sessionData,
                      std::shared_ptr<Preloader::RestAPI> restAPI,
                      std::shared_ptr<ActionServices::PlayerActionService> playerActionService,
                      std::shared_ptr<CommandServices::GameCommandService> gameCommandService,
                      std::shared_ptr<CommandServices::BoxService> boxService,
                      std::shared_ptr<Config::MinerConfig> minerConfig,
                      std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                      std::shared_ptr<Repository::PlayerShopRepository> playerShopRepository,
                      std::shared_ptr<PlayerStateServices::PlayerSlotsStateService> playerSlotsStateService,
                      std::shared_ptr<BonusServices::BonusApplierService> bonusApplierService,
                      std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                      std::shared_ptr<StateUtils::MinerShopHelper> minerShopHelper,
                      std::shared_ptr<Connectors::AlertConnector> alertConnector,
                      std::shared_ptr<Config::LocationConfig> locationConfig,
                      std::shared_ptr<Validation::PlayerMinersStateValidator> playerMinersStateValidator)
        : _sessionData(std::move(sessionData)),
          _restAPI(std::move(restAPI)),
          _playerActionService(std::move(playerActionService)),
          _gameCommandService(std::move(gameCommandService)),
          _boxService(std::move(boxService)),
          _minerConfig(std::move(minerConfig)),
          _playerStateService(std::move(playerStateService)),
          _playerShopRepository(std::move(playerShopRepository)),
          _playerSlotsStateService(std::move(playerSlotsStateService)),
          _bonusApplierService(std::move(bonusApplierService)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _minerShopHelper(std::move(minerShopHelper)),
          _alertConnector(std::move(alertConnector)),
          _locationConfig(std::move(locationConfig)),
          _playerMinersStateValidator(std::move(playerMinersStateValidator)) {}
    ~PlayerActionProxy();
    PlayerActionProxy(const PlayerActionProxy&) = delete;
    PlayerActionProxy& operator=(const PlayerActionProxy&) = delete;

private:
    template <typename T>
    using Call = std::function<Preloader::RestAPI::Call<T>(const std::string& token)>;
    // Given the finished call's response, or nothing after a reconnect.
    template <typename T>
    using ResponseCallback = std::function<void(const Preloader::RestResponse<T>* response)>;

    template <typename T>
    Platform::Tasks::Task<void> RestCall(Call<T> call, ResponseCallback<T> callback);
    void Send(Call<GameCoreResponse> call);
    void Fold(const GameCoreResponse& response);
    void FoldShop(const std::string& token, const Common::Utils::OrderedMap<std::int32_t, std::int32_t>& minerShop,
                  SkippedParts& skipped);
    void FoldMiners(const std::string& token, const std::vector<NetworkData::MinerResponse>& miners,
                    SkippedParts& skipped);
    // The callback of a purchase request, whose caller hears only of a purchase the backend accepted.
    static ResponseCallback<GameCoreResponse> OnSettled(std::function<void()> action);

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Preloader::RestAPI> _restAPI;
    std::shared_ptr<ActionServices::PlayerActionService> _playerActionService;
    std::shared_ptr<CommandServices::GameCommandService> _gameCommandService;
    std::shared_ptr<CommandServices::BoxService> _boxService;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    std::shared_ptr<Repository::PlayerShopRepository> _playerShopRepository;
    std::shared_ptr<PlayerStateServices::PlayerSlotsStateService> _playerSlotsStateService;
    std::shared_ptr<BonusServices::BonusApplierService> _bonusApplierService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<StateUtils::MinerShopHelper> _minerShopHelper;
    std::shared_ptr<Connectors::AlertConnector> _alertConnector;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Validation::PlayerMinersStateValidator> _playerMinersStateValidator;
    // Answers that arrive once the proxy is gone find this expired and are dropped.
    Platform::Tasks::LifetimeToken _life;
};

} // namespace GameCore::Services
