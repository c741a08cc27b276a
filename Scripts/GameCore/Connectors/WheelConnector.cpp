/*
 * Sends a spin to the action proxy and turns the resulting event into a table position for
 * listeners. Spin itself returns no result: the prize arrives separately in OnSpinWheel, which
 * looks up the won item and triggers the spin event.
 */
#include "Scripts/GameCore/Connectors/WheelConnector.h"

#include <cstdint>
#include <utility>

namespace GameCore::Connectors {

WheelConnector::WheelConnector(
    std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
    std::shared_ptr<Orvel::Core::State::Services::EventSubscriptionService> eventSubscriptionService,
    std::shared_ptr<Orvel::Core::State::Config::WheelConfig> wheelConfig)
    : _playerActionProxy(std::move(playerActionProxy)), _eventSubscriptionService(std::move(eventSubscriptionService)),
      _wheelConfig(std::move(wheelConfig)) {
    _subscription = _eventSubscriptionService->Subscribe<Events::SpinWheelEvent>({this, &WheelConnector::OnSpinWheel});
}

void WheelConnector::Spin(Orvel::Core::State::Data::Currency currency, std::function<void()> onNoPrize) {
    _playerActionProxy->SpinWheel(currency, std::move(onNoPrize));
}

void WheelConnector::OnSpinWheel(const Events::SpinWheelEvent& gameEvent) {
    // An id the table does not know throws the repository's not-found message.
    const auto won = _wheelConfig->Get(gameEvent.Id());
    // Counts the items that stand before the won one, so the position starts at zero: winning the
    // third item passes two others and gives 2.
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
