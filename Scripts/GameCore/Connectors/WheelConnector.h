#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Config/WheelConfig.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Scripts/GameCore/Data/SpinData.h"
#include "Scripts/GameCore/Events/SpinWheelEvent.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <functional>
#include <memory>

namespace GameCore::Connectors {

// The wheel of fortune: the spin goes to the backend, and its answer comes back as the position
// of the won item in the wheel table.
class WheelConnector {
public:
    using Dependencies = Common::DI::Inject<Services::PlayerActionProxy,
                                            Orvel::Core::State::Services::EventSubscriptionService,
                                            Orvel::Core::State::Config::WheelConfig>;

    WheelConnector(std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                   std::shared_ptr<Orvel::Core::State::Services::EventSubscriptionService> eventSubscriptionService,
                   std::shared_ptr<Orvel::Core::State::Config::WheelConfig> wheelConfig);
    WheelConnector(const WheelConnector&) = delete;
    WheelConnector& operator=(const WheelConnector&) = delete;

    Utils::Reactive::IReactiveSubscription<Data::SpinData>& SpinEvent() { return _spinEvent; }

    // Called with Ads only once a rewarded advertisement was watched to the end. The prize comes
    // back through SpinEvent; a request that ends without one calls onNoPrize, when given.
    void Spin(Orvel::Core::State::Data::Currency currency, std::function<void()> onNoPrize = {});

private:
    void OnSpinWheel(const Events::SpinWheelEvent& gameEvent);

    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Orvel::Core::State::Services::EventSubscriptionService> _eventSubscriptionService;
    std::shared_ptr<Orvel::Core::State::Config::WheelConfig> _wheelConfig;
    Utils::Reactive::ReactiveEvent<Data::SpinData> _spinEvent;
    Common::Utils::DisposablePtr _subscription;
};

} // namespace GameCore::Connectors
