/*
 * Ties the referral widgets to the connector between Setup and OnRelease. The constructor takes
 * the widgets, Setup adds the subscriptions, and OnRelease drops them.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Connectors/ReferralConnector.h"
#include "Scripts/GameCore/Data/ReferralData.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"

#include <memory>

namespace UI::Referral {

// The referral tab: the player's code with a copy button, and the referral figures.
class ReferralPanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::ReferralConnector>;

    // The widgets are moved out of this record into the fields below, and the constructor checks
    // all four.
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> code;
        Platform::Engine::Ref<Platform::UI::Button> copyButton;
        Platform::Engine::Ref<Platform::UI::Text> referrals;
        Platform::Engine::Ref<Platform::UI::Text> gems;
    };

    explicit ReferralPanelSetup(Parts parts);

    // Its parameter matches the type named in SetupDependencies; the two need to change together.
    void Setup(std::shared_ptr<GameCore::Connectors::ReferralConnector> referralConnector);

    // The update handler is bound to this panel, so its subscription has to end when the panel is
    // released.
    void OnRelease() override { _subscriptions.Dispose(); }

private:
    // An absent code shows as an empty text.
    void OnUpdateInfo(const GameCore::Data::ReferralData& data);

    Platform::Engine::Ref<Platform::UI::Text> _code;
    Platform::Engine::Ref<Platform::UI::Button> _copyButton;
    Platform::Engine::Ref<Platform::UI::Text> _referrals;
    Platform::Engine::Ref<Platform::UI::Text> _gems;
    // Shared with the copy button's handler, which holds its own pointer to the connector.
    std::shared_ptr<GameCore::Connectors::ReferralConnector> _referralConnector;
    ::Utils::MVVM::DisposableCarrier _subscriptions;
};

} // namespace UI::Referral
