/*
 * Carries out shop purchases by charging the player through PlayerStateService and then
 * dispatching the resulting balance. A money purchase also raises a per-level count between two
 * price lookups, whereas a gem purchase takes a fixed configured price. Neither creates a miner;
 * that is left to the caller.
 */
#include "Core/Orvel.Core.State/Services/State/PlayerShopStateService.h"

#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Core/Orvel.Core.State/Utils/Wrapping.h"

namespace Orvel::Core::State::Services::State {

void PlayerShopStateService::BuyForMoney(const std::string& playerId, const std::string& minerConfig) {
    double price = _minerShopHelper->GetMinerPrice(playerId, minerConfig);
    double money = _playerStateService->AddMoney(playerId, -price);
    // Listeners run inside this call, so they see the new balance while the purchase is still
    // uncounted.
    _eventDispatcherService->Dispatch(Events::ChangeMoneyEvent(playerId, money));

    std::int32_t level = _minerConfig->Get(minerConfig)->Level();
    // Taken by reference so that the increment lands in the stored count, which kinds of the same
    // level share.
    std::int32_t& count = _playerShopRepository->Get(playerId)->BoughtCount()[level];
    count = Utils::WrapAdd(count, 1);

    // The price is looked up again after counting, so that the event carries the price for the
    // next purchase.
    double next = _minerShopHelper->GetMinerPrice(playerId, minerConfig);
    _eventDispatcherService->Dispatch(Events::UpdateShopEvent(playerId, minerConfig, next));
}

void PlayerShopStateService::BuyForGems(const std::string& playerId, const std::string& minerConfig) {
    std::int32_t gems = _playerStateService->AddGems(playerId, Utils::WrapSubtract(0, _minerConfig->Get(minerConfig)->PriceInGems()));
    _eventDispatcherService->Dispatch(Events::ChangeGemsEvent(playerId, gems));
}

} // namespace Orvel::Core::State::Services::State
