#pragma once

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Connectors/PopupsConnector.h"
#include "Scripts/GameCore/Connectors/PurchaseConnector.h"
#include "Scripts/GameCore/Data/ProductsData.h"
#include "Scripts/UI/Shop/ShopPurchaseView.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Shop {

// The shop tab: the gem packs of the store, the wheel of fortune button and the subscription
// offer, plus the terms-of-use and privacy-policy links.
class ShopPanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::PurchaseConnector, GameCore::Connectors::PopupsConnector>;

    template <typename T>
    using Ref = Platform::Engine::Ref<T>;

    // The editor-set parts, in one record.
    struct Parts {
        Platform::Engine::Template<ShopPurchaseView> shopPurchasePrefab;
        Ref<Platform::Engine::GameObject> shopPurchaseContainer;
        Ref<Platform::UI::Button> rouletteButton;
        Ref<Platform::UI::Button> subscriptionButton;
        Ref<Platform::UI::Button> privacyButton;
        Ref<Platform::UI::Button> termsButton;
        Ref<Platform::Engine::GameObject> subscriptionActive;
        Ref<Platform::Engine::GameObject> subscriptionNotActive;
        // Where the subscription's benefits are listed, one a line (optional).
        Ref<Platform::UI::Text> subscriptionBenefits;
        // Both strings are passed to OpenUrl as they are, so they must hold complete addresses.
        std::string terms;
        std::string privacypolicy;
    };
    explicit ShopPanelSetup(Parts parts);

    void Setup(std::shared_ptr<GameCore::Connectors::PurchaseConnector> purchaseConnector,
               std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector);

    // The subscription's boosts as the card lists them: one line each, of the kinds a player
    // meets elsewhere; a kind without a line of its own is left out.
    static std::string DescribeBoosts(const std::vector<Orvel::Core::State::Config::SubscriptionConfigItem>& boosts);

    // Bound to buttons in the editor.
    void PrivacyPolicy();
    void Terms();

    // The connector handlers hold a bare this, so they must be dropped before the panel goes away.
    void OnRelease() override { _subscriptions.Dispose(); }

private:
    void OnProducts(const GameCore::Data::ProductsData& data);
    void OnSubscription();
    void ShowSubscription(bool active);

    Parts _parts;
    std::shared_ptr<GameCore::Connectors::PurchaseConnector> _purchaseConnector;
    std::shared_ptr<GameCore::Connectors::PopupsConnector> _popupsConnector;
    ::Utils::MVVM::DisposableCarrier _subscriptions;
};

} // namespace UI::Shop
