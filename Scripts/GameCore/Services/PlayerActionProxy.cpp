/*
 * Turns the screens' operations into backend requests and brings the answers back into the local
 * state. An operation wraps its API call in a lambda that takes the session token; RestCall awaits
 * it, drops an answer that came too late, runs the callback and hands the body to Fold. Fold works
 * through the answer part by part and shares one SkippedParts with FoldShop and FoldMiners to
 * collect what cannot be held. The request lambdas capture shared pointers and copies, not the
 * proxy, because they can outlive the operation that made them.
 */
#include "Scripts/GameCore/Services/PlayerActionProxy.h"

#include "Core/Orvel.Core.PlayerActions/Actions/GetFreeGemPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RelocatePlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/RemoveMinerPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SwapMinersPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Actions/UseBonusPlayerAction.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateShopEvent.h"
#include "Core/Orvel.Core.State/Events/UpdateSlotsLevelEvent.h"
#include "Scripts/GameCore/Commands/AddMinerCommand.h"
#include "Scripts/GameCore/Data/BonusNames.h"
#include "Scripts/GameCore/Events/SpinWheelEvent.h"
#include "Platform/Log/Log.h"
#include "Scripts/GameCore/Services/Relaunch.h"
#include "Scripts/GameCore/Services/SessionToken.h"

#include <string>
#include <utility>

namespace GameCore::Services {

using namespace Orvel::Core::PlayerActions::Actions;
using Preloader::RestResponse;
using Preloader::RestResultType;

PlayerActionProxy::~PlayerActionProxy() = default;

// ---- the answer ------------------------------------------------------------------------------

template <typename T>
Platform::Tasks::Task<void> PlayerActionProxy::RestCall(Call<T> call, ResponseCallback<T> callback) {
    // What is needed after the wait lives in the coroutine's own frame: the by-value parameters,
    // this watch and the two snapshots below. The proxy may be destroyed while the call is
    // pending, so no member may be touched after the co_await until the watch has been checked.
    const std::weak_ptr<void> alive = _life.Watch();
    const std::string token = SessionToken(*_sessionData);
    // The token alone does not tell a restarted game from the one that asked, as both can run
    // under the same session. With a count of 2 at sending and 3 at the answer, the answer is
    // dropped although the token matches.
    const std::uint64_t game = _sessionData->Relaunches();
    const RestResponse<T> response = co_await call(token);
    if (alive.expired()) {
        co_return;
    }
    // An account restore replaced the session meanwhile: the answer is about another player.
    if (_sessionData->Token() != token) {
        Platform::Log::Debug("An answer for the session that was replaced was dropped");
        co_return;
    }
    // The game was started again meanwhile (a reconnect): its scene, whose screens this answer
    // would reach, is gone or going, and the new one loads the backend's record.
    if (_sessionData->Relaunches() != game) {
        Platform::Log::Debug("An answer for the game that was started again was dropped");
        co_return;
    }
    switch (response.ResultType()) {
    case RestResultType::Success:
        // The callback goes first, so a caller can react before the new values show: SpinWheel
        // announces its prize and OnSettled confirms its purchase ahead of the folding.
        if (callback) {
            callback(&response);
            // The callback is foreign code and may have brought the proxy down; Fold works on
            // members, so the watch is checked a second time.
            if (alive.expired()) {
                co_return;
            }
        }
        // An answer without a body ends here with the callback run and the state unchanged. A
        // SpinResponse converts to the GameCoreResponse that Fold takes, so a spin updates money
        // and gems through the same path.
        if (response.Result()) {
            Fold(*response.Result());
        }
        break;
    case RestResultType::Error:
        break;
    case RestResultType::Disconnected:
        // What the backend made of the request is unknown (a lost answer often means it was
        // applied, and it is not sent again): the reconnect starts the game again from the
        // backend's record, so that both play the same field.
        _alertConnector->ShowNoInternet([alive, sessionData = _sessionData, callback = std::move(callback)] {
            // The popup can outlive the proxy, so the lambda holds the session data itself and
            // relaunches in either case. The callback belongs to the old scene: it is checked
            // after the relaunch, which may already have ended that scene.
            Relaunch(*sessionData, Preloader::SessionData::LaunchReason::Reconnect);
            if (callback && !alive.expired()) {
                callback(nullptr);
            }
        });
        break;
    }
}

// For operations whose caller waits for nothing: the null callback leaves just the folding, and
// Forget lets the operation return while the request is pending.
void PlayerActionProxy::Send(Call<GameCoreResponse> call) {
    RestCall<GameCoreResponse>(std::move(call), nullptr).Forget();
}

void PlayerActionProxy::Fold(const GameCoreResponse& response) {
    using namespace Orvel::Core::State::Events;
    const std::string token = SessionToken(*_sessionData);
    SkippedParts skipped("in this answer");
    // The answer carries totals, not differences, and the setter reports whether the value
    // changed. With 120 held and 100 answered, the money becomes 100 and the event goes out; a
    // second answer of 100 raises none. Gems and the location level follow the same pattern.
    if (_playerStateService->SetMoney(token, response.Money)) {
        _eventDispatcherService->Dispatch(ChangeMoneyEvent(token, response.Money));
    }
    if (_playerStateService->SetGems(token, response.Gems)) {
        _eventDispatcherService->Dispatch(ChangeGemsEvent(token, response.Gems));
    }
    // Every rule and screen looks the level's location up: an unknown one would fail each of them.
    if (!_locationConfig->HasLocation(response.Location)) {
        skipped.Add("location", [&] {
            return "The answer's location " + std::to_string(response.Location) + " is not configured";
        });
    } else if (_playerSlotsStateService->SetLevel(token, response.Location)) {
        _eventDispatcherService->Dispatch(UpdateSlotsLevelEvent(token, response.Location));
    }
    _boxService->UpdateBoxTime(token, response.BoxUnlockTime);
    // Parts that are absent from the answer leave their state as it is. The shop counts are totals
    // that replace the local ones, whereas miners and boosts are additions to what the player has.
    // The location level is stored before these parts, so their price and slot checks run after it
    // is updated.
    if (response.MinerShop) {
        FoldShop(token, *response.MinerShop, skipped);
    }
    if (response.AddedMiners) {
        FoldMiners(token, *response.AddedMiners, skipped);
    }
    if (response.AddedBoosts) {
        for (const auto& boost : *response.AddedBoosts) {
            // A boost without time left is passed over silently, unlike one of unknown type. Of
            // three boosts lasting 0, 30 and 60, the second of an unknown type, the first leaves
            // no trace, the second is counted as skipped and the third is applied.
            if (boost.Duration <= 0) {
                continue;
            }
            if (_bonusApplierService->Get(boost.Type) == nullptr) {
                skipped.Add("boost", [&] {
                    return "The answer's boost of type " + std::to_string(static_cast<std::int32_t>(boost.Type)) +
                           " is of no known kind";
                });
                continue;
            }
            _bonusApplierService->Apply(token, boost.Type, boost.Duration, boost.Power);
        }
    }
}

void PlayerActionProxy::FoldShop(const std::string& token,
                                 const Common::Utils::OrderedMap<std::int32_t, std::int32_t>& minerShop,
                                 SkippedParts& skipped) {
    const auto shop = _playerShopRepository->Get(token);
    // Levels the answer does not list keep their count.
    for (const auto& [level, count] : minerShop) {
        if (!_minerConfig->HasMiner(level)) {
            skipped.Add("shop", [level = level] {
                return "The answer's shop count for level " + std::to_string(level) + " names no miner";
            });
            continue;
        }
        auto& counts = shop->BoughtCount();
        // Gives a level that was not bought before an entry of 0, so that it compares like the
        // others: an answered 0 is then no change and raises no event, while an answered 3 is
        // stored and announced.
        counts.TryAdd(level, 0);
        std::int32_t& stored = counts[level];
        if (stored == count) {
            continue;
        }
        // Stored before the price is asked for, so that the price sent with the event is worked
        // out after the update and not from the old count.
        stored = count;
        const std::string configId = _minerConfig->GetMiner(level);
        const double price = _minerShopHelper->GetMinerPrice(token, configId);
        _eventDispatcherService->Dispatch(CoreEvents::UpdateShopEvent(token, configId, price));
    }
}

// The field shows the usable slots only: a miner outside them would be held but never shown. A
// slot that holds a miner here is not overwritten either (the backend's field has drifted from
// ours): the miner there would leave the field without leaving the screen or the pool.
void PlayerActionProxy::FoldMiners(const std::string& token,
                                   const std::vector<NetworkData::MinerResponse>& miners, SkippedParts& skipped) {
    for (const auto& miner : miners) {
        // A slot whose miner could be removed is one that holds a miner. This is asked anew for
        // each entry, after the earlier ones were placed: of two miners granted for slot 4, the
        // second finds it occupied and is skipped.
        const bool occupied = _playerMinersStateValidator->CanRemove(token, miner.Slot);
        if (!_minerConfig->Has(miner.Config) || !_playerMinersStateValidator->IsAvailableSlot(token, miner.Slot) ||
            occupied) {
            skipped.Add("miner", [&] {
                return "The answer's miner " + miner.Config + " for slot " + std::to_string(miner.Slot) +
                       " cannot be placed";
            });
            continue;
        }
        _gameCommandService->Process(Commands::AddMinerCommand(token, miner.Config, miner.Slot, miner.Source));
    }
}

// A purchase counts as settled only when the backend's answer was read and says so: after a
// refusal, an empty answer or a lost one, the store keeps it pending and delivers it again.
PlayerActionProxy::ResponseCallback<PlayerActionProxy::GameCoreResponse>
PlayerActionProxy::OnSettled(std::function<void()> action) {
    // Without an action there is nothing to report, and the null callback makes RestCall go
    // straight to the folding.
    if (!action) {
        return nullptr;
    }
    return [action = std::move(action)](const RestResponse<GameCoreResponse>* response) {
        // Null stands for the reconnect after a lost answer, when it is unknown whether the
        // purchase was credited, so it must not count as settled.
        if (response == nullptr) {
            return;
        }
        // A refusal withholds the action but does not stop the folding: RestCall still folds the
        // body, if there is one, after this callback.
        if (!response->Result() || !response->Result()->Success) {
            Platform::Log::Warning("The backend did not accept a store purchase; it stays pending at the store");
            return;
        }
        action();
    };
}

// ---- the operations --------------------------------------------------------------------------

void PlayerActionProxy::SpawnBox(std::function<void(bool answered)> callback) {
    RestCall<GameCoreResponse>([api = _restAPI](const std::string& token) { return api->SpawnBox(token); },
                               [callback = std::move(callback)](const RestResponse<GameCoreResponse>* response) {
                                   if (callback) {
                                       // Any successful answer gives true, even one without a
                                       // body; the null response of a reconnect gives false.
                                       callback(response != nullptr);
                                   }
                               })
        .Forget();
}

void PlayerActionProxy::BuyMiner(std::int32_t level, Currency currency) {
    // There is no local step, so money, shop count and the new miner change when the answer is
    // folded, not at the tap.
    Send([api = _restAPI, level, currency](const std::string& token) { return api->BuyMiner(token, level, currency); });
}

void PlayerActionProxy::Orvels(std::int32_t slot1, std::int32_t slot2) {
    // The local action comes before the request, so the answer's values are laid over its result.
    // Fold has no step that moves or removes miners: the merge, removal or swap done locally is
    // what the field goes on showing.
    _playerActionService->Process(OrvelsPlayerAction(SessionToken(*_sessionData), slot1, slot2));
    Send([api = _restAPI, slot1, slot2](const std::string& token) { return api->Orvels(token, slot1, slot2); });
}

void PlayerActionProxy::RemoveMiner(std::int32_t slot) {
    _playerActionService->Process(RemoveMinerPlayerAction(SessionToken(*_sessionData), slot));
    Send([api = _restAPI, slot](const std::string& token) { return api->RemoveMiner(token, slot); });
}

void PlayerActionProxy::SwapMiners(std::int32_t slot1, std::int32_t slot2) {
    _playerActionService->Process(SwapMinersPlayerAction(SessionToken(*_sessionData), slot1, slot2));
    Send([api = _restAPI, slot1, slot2](const std::string& token) { return api->SwapMiners(token, slot1, slot2); });
}

void PlayerActionProxy::GetFreeGem() {
    // Acting here and folding the answer does not count the gem twice, because the answer holds a
    // total: if the local action took the gems from 5 to 6 and the answer says 6, SetGems finds no
    // change.
    _playerActionService->Process(GetFreeGemPlayerAction(SessionToken(*_sessionData)));
    Send([api = _restAPI](const std::string& token) { return api->GetFreeGem(token); });
}

void PlayerActionProxy::Relocate() {
    _playerActionService->Process(RelocatePlayerAction(SessionToken(*_sessionData)));
    Send([api = _restAPI](const std::string& token) { return api->Relocate(token); });
}

void PlayerActionProxy::SpeedUpBlueBox() {
    // The shortened wait reaches the box through the answer's BoxUnlockTime.
    Send([api = _restAPI](const std::string& token) { return api->SpeedUpBlueBox(token); });
}

void PlayerActionProxy::UseBonus(const std::string& id) {
    // Other ids have no local step: their effect is what Fold takes from the answer, such as its
    // AddedBoosts.
    if (id == Data::BonusNames::Wallet) {
        _playerActionService->Process(UseBonusPlayerAction(SessionToken(*_sessionData), id));
    }
    Send([api = _restAPI, id](const std::string& token) { return api->UseBonus(token, id); });
}

void PlayerActionProxy::SpinWheel(Currency currency, std::function<void()> onNoPrize) {
    RestCall<SpinResponse>(
        [api = _restAPI, currency](const std::string& token) { return api->SpinWheel(token, currency); },
        [sessionData = _sessionData, dispatcher = _eventDispatcherService,
         onNoPrize = std::move(onNoPrize)](const RestResponse<SpinResponse>* response) {
            // An answer without a won id names no prize to show.
            if (response == nullptr || response->ResultType() != RestResultType::Success || !response->Result() ||
                !response->Result()->SpinResult) {
                if (onNoPrize) {
                    onNoPrize();
                }
                // Leaves the callback only; a body that names no prize is still folded.
                return;
            }
            // RestCall has just compared the session's token with the one the spin was sent under,
            // so the event names the player who spun.
            dispatcher->Dispatch(Events::SpinWheelEvent(SessionToken(*sessionData), *response->Result()->SpinResult));
        })
        .Forget();
}

void PlayerActionProxy::GetOfflineIncome(bool multiply) {
    // Nothing is credited locally; the income arrives as part of the answer's money total.
    Send([api = _restAPI, multiply](const std::string& token) { return api->GetOfflineIncome(token, multiply); });
}

void PlayerActionProxy::BuyUpgrade(const std::string& id) {
    // The id is captured by copy, since the caller's string may be gone while the request is still
    // pending.
    Send([api = _restAPI, id](const std::string& token) { return api->BuyUpgrade(token, id); });
}

void PlayerActionProxy::CollectMission(const std::string& id) {
    Send([api = _restAPI, id](const std::string& token) { return api->CollectMission(token, id); });
}

void PlayerActionProxy::Purchase(const std::string& id, const std::string& purchaseToken,
                                 std::function<void()> settled) {
    // Two tokens are in play: `token` is the session's, supplied by RestCall, and `purchaseToken`
    // is the store's for this purchase. Nothing here remembers what was sent, so calling twice
    // with the same purchase sends two requests.
    RestCall<GameCoreResponse>([api = _restAPI, id, purchaseToken](
                                   const std::string& token) { return api->Purchase(token, id, purchaseToken); },
                               OnSettled(std::move(settled)))
        .Forget();
}

void PlayerActionProxy::Subscription(const std::string& subscriptionId, const std::string& purchaseToken,
                                     std::function<void()> settled) {
    // Takes the same path as Purchase. Fold has no step for a subscription, so `settled` is how
    // the caller learns that it was accepted.
    RestCall<GameCoreResponse>([api = _restAPI, subscriptionId, purchaseToken](const std::string& token) {
        return api->Subscription(token, subscriptionId, purchaseToken);
    },
                               OnSettled(std::move(settled)))
        .Forget();
}

} // namespace GameCore::Services
