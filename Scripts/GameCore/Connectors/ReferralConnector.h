#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Data/ReferralData.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>

namespace GameCore::Connectors {

// The referral tab: the code and figures of the state loaded at launch (not refreshed during
// play), and copying the code to the clipboard.
class ReferralConnector final {
public:
    Utils::Reactive::IReactiveSubscription<Data::ReferralData>& UpdateInfoEvent() { return _updateInfoEvent; }

    // Puts the loaded referral code on the clipboard (an empty text when there is none).
    void Copy();

    using Dependencies = Common::DI::Inject<Preloader::SessionData, StateServices::EventSubscriptionService>;
    ReferralConnector(std::shared_ptr<Preloader::SessionData> sessionData,
                      std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService);
    ReferralConnector(const ReferralConnector&) = delete;
    ReferralConnector& operator=(const ReferralConnector&) = delete;

private:
    void OnInitGame(const Events::InitGameEvent& gameEvent);
    const NetworkData::GameState& LoadedState() const;

    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<StateServices::EventSubscriptionService> _eventSubscriptionService;
    Utils::Reactive::ReactiveEvent<Data::ReferralData> _updateInfoEvent;
    Common::Utils::DisposablePtr _subscription;
};

} // namespace GameCore::Connectors
