/*
 * Connects the referral tab to its connector: info updates flow into three texts, and a tap on the
 * copy button flows back as Copy().
 */
#include "Scripts/UI/Referral/ReferralPanelSetup.h"

#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <string>
#include <utility>

namespace UI::Referral {

void ReferralPanelSetup::Wire(Platform::Engine::Ref<Platform::UI::Text> code, Platform::Engine::Ref<Platform::UI::Button> copyButton,
                              Platform::Engine::Ref<Platform::UI::Text> referrals, Platform::Engine::Ref<Platform::UI::Text> gems) {
    _code = std::move(code);
    _copyButton = std::move(copyButton);
    _referrals = std::move(referrals);
    _gems = std::move(gems);
}

// Wire must come first, since the copy button is dereferenced here. A second call would add a
// second set of subscriptions beside the first.
void ReferralPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::ReferralConnector> referralConnector) {
    _referralConnector = std::move(referralConnector);
    _subscriptions.Add(_referralConnector->UpdateInfoEvent().Subscribe({this, &ReferralPanelSetup::OnUpdateInfo}));
    // The handler owns a share of the connector and does not touch the panel.
    _subscriptions.Add(::Utils::Reactive::ReactiveExtensions::Subscribe(
        *_copyButton, [connector = _referralConnector] { connector->Copy(); }));
}

void ReferralPanelSetup::OnUpdateInfo(const GameCore::Data::ReferralData& data) {
    _code->SetText(data.Code().value_or(std::string()));
    _referrals->SetText(std::to_string(data.Referrals()));
    _gems->SetText(std::to_string(data.Gems()));
}

} // namespace UI::Referral
