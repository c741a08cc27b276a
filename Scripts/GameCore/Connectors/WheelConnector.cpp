/*
 * Sends a spin to the backend and turns the answer, which arrives as a separate event with the
 * prize's id, into a position for the wheel on screen. Positions and prize amounts both follow the
 * order of the wheel table, so the two line up by index.
 */
#include "Scripts/GameCore/Connectors/WheelConnector.h"

#include <cstdint>
#include <utility>

#include "Scripts/GameCore/Services/SessionToken.h"

namespace GameCore::Connectors {

WheelConnector::WheelConnector(
    std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
    std::shared_ptr<Config::WheelConfig> wheelConfig, std::shared_ptr<Preloader::SessionData> sessionData,
    std::shared_ptr<StateUtils::MinersBonusHelper> minersBonusHelper)
    : _playerActionProxy(std::move(playerActionProxy)), _eventSubscriptionService(std::move(eventSubscriptionService)),
      _wheelConfig(std::move(wheelConfig)), _sessionData(std::move(sessionData)),
      _minersBonusHelper(std::move(minersBonusHelper)) {
    _subscription = _eventSubscriptionService->Subscribe<Events::SpinWheelEvent>({this, &WheelConnector::OnSpinWheel});
}

void WheelConnector::Spin(StateData::Currency currency, std::function<void()> onNoPrize) {
    _playerActionProxy->SpinWheel(currency, std::move(onNoPrize));
}

std::vector<std::optional<double>> WheelConnector::PrizeAmounts() const {
    std::vector<std::optional<double>> amounts;
    for (const auto& item : _wheelConfig->GetAll()) {
        // Adding an entry for each prize, even one without an amount, keeps the indexes equal to
        // the table positions; skipping the empty ones would shift the amounts after them.
        if (item->Type() == StateData::BoostType::Money) {
            amounts.emplace_back(_minersBonusHelper->GetMinersBonus(Services::SessionToken(*_sessionData)));
        } else {
            amounts.emplace_back(std::nullopt);
        }
    }
    return amounts;
}

void WheelConnector::OnSpinWheel(const Events::SpinWheelEvent& gameEvent) {
    // An id the table does not know throws the repository's not-found message.
    const auto won = _wheelConfig->Get(gameEvent.Id());
    // Counts from zero: when the third item of the table has won, the loop stops with 2.
    std::int32_t position = 0;
    for (const auto& item : _wheelConfig->GetAll()) {
        if (item == won) {
            break;
        }
        ++position;
    }
    _spinEvent.Trigger(Data::SpinData(position));
}

} // namespace GameCore::Connectors
