#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Config/WheelConfig.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Utils/MinersBonusHelper.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Data/SpinData.h"
#include "Scripts/GameCore/Events/SpinWheelEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace GameCore::Connectors {

// The wheel of fortune: the spin goes to the backend, and its answer comes back as the position
// of the won item in the wheel table.
class WheelConnector final {
public:
    Utils::Reactive::IReactiveSubscription<Data::SpinData>& SpinEvent() { return _spinEvent; }

    // Called with Ads only once a rewarded advertisement was watched to the end. The prize comes
    // back through SpinEvent; a request that ends without one calls onNoPrize, when given.
    void Spin(StateData::Currency currency, std::function<void()> onNoPrize = {});

    // What each prize of the wheel table pays now, in table order, where it is an amount the
    // player cannot read off the prize itself: the money prize's coins; none for the others.
    std::vector<std::optional<double>> PrizeAmounts() const;

    using Dependencies = Common::DI::Inject<
        Services::PlayerActionProxy,
        StateServices::EventSubscriptionService,
        Config::WheelConfig,
        Preloader::SessionData,
        StateUtils::MinersBonusHelper>;
    WheelConnector(std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                   std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService,
                   std::shared_ptr<Config::WheelConfig> wheelConfig,
                   std::shared_ptr<Preloader::SessionData> sessionData,
                   std::shared_ptr<StateUtils::MinersBonusHelper> minersBonusHelper);
    WheelConnector(const WheelConnector&) = delete;
    WheelConnector& operator=(const WheelConnector&) = delete;

private:
    void OnSpinWheel(const Events::SpinWheelEvent& gameEvent);

    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    std::shared_ptr<Config::WheelConfig> _wheelConfig;
    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<StateUtils::MinersBonusHelper> _minersBonusHelper;
    Utils::Reactive::ReactiveEvent<Data::SpinData> _spinEvent;
    Common::Utils::DisposablePtr _subscription;
};

} // namespace GameCore::Connectors
