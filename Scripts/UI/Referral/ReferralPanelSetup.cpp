/*
 * Connects the referral panel to its connector: figures come in through OnUpdateInfo, and a tap on
 * the copy button goes out to Copy. Setup writes no text itself.
 */
#include "Scripts/UI/Referral/ReferralPanelSetup.h"

#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <string>
#include <utility>

namespace UI::Referral {

ReferralPanelSetup::ReferralPanelSetup(Parts parts)
    : _code(std::move(parts.code)), _copyButton(std::move(parts.copyButton)), _referrals(std::move(parts.referrals)),
      _gems(std::move(parts.gems)) {
    const ::Utils::MVVM::RequiredParts required("ReferralPanelSetup");
    required(_code, "code")(_copyButton, "copyButton")(_referrals, "referrals")(_gems, "gems");
}

void ReferralPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::ReferralConnector> referralConnector) {
    // Stored first because both subscriptions below use the member. It is dereferenced at once, so
    // it must not be null.
    _referralConnector = std::move(referralConnector);
    _subscriptions.Add(_referralConnector->UpdateInfoEvent().Subscribe({this, &ReferralPanelSetup::OnUpdateInfo}));
    _subscriptions.Add(::Utils::Reactive::ReactiveExtensions::Subscribe(
        *_copyButton, [connector = _referralConnector] { connector->Copy(); }));
}

// Each update replaces all three texts, so an update without a code also clears a code shown
// earlier.
void ReferralPanelSetup::OnUpdateInfo(const GameCore::Data::ReferralData& data) {
    _code->SetText(data.Code().value_or(std::string()));
    _referrals->SetText(std::to_string(data.Referrals()));
    _gems->SetText(std::to_string(data.Gems()));
}

} // namespace UI::Referral
