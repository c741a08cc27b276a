/*
 * Passes the referral details of the session's game state to listeners and to the clipboard. The
 * constructor subscribes OnInitGame, which builds a new ReferralData and triggers the update event
 * with it. Copy reads the same state directly, without waiting for an event.
 */
#include "Scripts/GameCore/Connectors/ReferralConnector.h"

#include "Platform/Application/Application.h"

#include <stdexcept>
#include <utility>

namespace GameCore::Connectors {

ReferralConnector::ReferralConnector(
    std::shared_ptr<Preloader::SessionData> sessionData,
    std::shared_ptr<StateServices::EventSubscriptionService> eventSubscriptionService)
    : _sessionData(std::move(sessionData)), _eventSubscriptionService(std::move(eventSubscriptionService)) {
    _subscription =
        _eventSubscriptionService->Subscribe<Events::InitGameEvent>({this, &ReferralConnector::OnInitGame});
}

void ReferralConnector::Copy() { Platform::Application::SetClipboardText(LoadedState().ReferralCode.value_or("")); }

void ReferralConnector::OnInitGame(const Events::InitGameEvent&) {
    const auto& state = LoadedState();
    _updateInfoEvent.Trigger(Data::ReferralData(state.ReferralCode, state.Referrals, state.ReferralRewards));
}

const NetworkData::GameState& ReferralConnector::LoadedState() const {
    // Checked before the dereference below, so Copy called before a state is loaded ends in
    // std::logic_error.
    if (!_sessionData->GameState()) {
        throw std::logic_error("The session holds no loaded game state");
    }
    return *_sessionData->GameState();
}

} // namespace GameCore::Connectors
