/*
 * Drives the shop tab from two connectors. Setup subscribes to purchase news and to the roulette
 * and subscription buttons, then puts the subscription card in its starting state. Announced
 * products become pack views through OnProducts, and a tap on a pack goes back to the purchase
 * connector with that pack's id. The subscription event turns the card to active.
 */
#include "Scripts/UI/Shop/ShopPanelSetup.h"

#include "Platform/Application/Application.h"
#include "Platform/Log/Log.h"
#include "Scripts/UI/Shop/ShopPurchaseViewModel.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

#include <utility>

namespace UI::Shop {

using ::Utils::Reactive::ReactiveExtensions;

// The subscriptionBenefits text is left out of the check because it is optional; Setup tests it
// before use.
ShopPanelSetup::ShopPanelSetup(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("ShopPanelSetup");
    required(_parts.shopPurchasePrefab, "shopPurchasePrefab")(_parts.shopPurchaseContainer, "shopPurchaseContainer");
    required(_parts.rouletteButton, "rouletteButton")(_parts.subscriptionButton, "subscriptionButton");
    required(_parts.privacyButton, "privacyButton")(_parts.termsButton, "termsButton");
    required(_parts.subscriptionActive, "subscriptionActive")(_parts.subscriptionNotActive, "subscriptionNotActive");
}

void ShopPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::PurchaseConnector> purchaseConnector,
                           std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector) {
    // The member is set before anything else because the subscriptions, the button handler and the
    // boost list all read it. It must not be null.
    _purchaseConnector = std::move(purchaseConnector);
    _subscriptions.Add(_purchaseConnector->AddProductEvent().Subscribe({this, &ShopPanelSetup::OnProducts}));
    _subscriptions.Add(_purchaseConnector->SubscriptionEvent().Subscribe({this, &ShopPanelSetup::OnSubscription}));

    _popupsConnector = std::move(popupsConnector);
    _subscriptions.Add(ReactiveExtensions::Subscribe(*_parts.rouletteButton, [popups = _popupsConnector] { popups->SpinWheel(); }));
    _subscriptions.Add(ReactiveExtensions::Subscribe(*_parts.subscriptionButton,
                                                     [purchases = _purchaseConnector] { purchases->InitSubscription(); }));

    if (_parts.subscriptionBenefits) {
        _parts.subscriptionBenefits->SetText(DescribeBoosts(_purchaseConnector->SubscriptionBoosts()));
    }
    // The card starts as not subscribed and changes on SubscriptionEvent. Within this class only
    // another Setup turns it back.
    ShowSubscription(false);
}

// An empty list gives an empty string. The value appears only in the PowerUp and BoxFilling lines;
// the other lines are fixed text whatever the value is.
std::string ShopPanelSetup::DescribeBoosts(const std::vector<Orvel::Core::State::Config::SubscriptionConfigItem>& boosts) {
    using Orvel::Core::State::Data::BoostType;
    std::string lines;
    for (const auto& boost : boosts) {
        const std::string times = std::to_string(boost.Value());
        std::string line;
        switch (boost.Type()) {
        case BoostType::NoAds:
            line = "No advertisements";
            break;
        case BoostType::PowerUp:
            line = "Miners earn x" + times;
            break;
        case BoostType::BoxFilling:
            line = "The box fills " + times + " times faster";
            break;
        case BoostType::PowerAll:
            line = "Every slot is powered";
            break;
        case BoostType::BoxUpgrade:
            line = "Boxes come one level higher";
            break;
        default:
            break;
        }
        if (!line.empty()) {
            // The line break goes in front of a line and only when there is text already, so a
            // skipped kind leaves no blank line: NoAds, an unlisted kind and PowerAll give "No
            // advertisements\nEvery slot is powered".
            lines += (lines.empty() ? "" : "\n") + line;
        }
    }
    return lines;
}

void ShopPanelSetup::PrivacyPolicy() {
    Platform::Application::OpenUrl(_parts.privacypolicy);
    Platform::Log::Debug(_parts.privacypolicy);
}

void ShopPanelSetup::Terms() { Platform::Application::OpenUrl(_parts.terms); }

void ShopPanelSetup::OnProducts(const GameCore::Data::ProductsData& data) {
    // Packs are only added: a second announcement lists them again.
    for (const auto& product : data.Products()) {
        // One view is made per product, in the order of the data, and an empty list adds none. The
        // click handler takes a copy of the id, since the product itself is only a reference into
        // the event's data. Its subscription is attached to the pack's view, not to
        // _subscriptions.
        auto vm = std::make_shared<ShopPurchaseViewModel>(product.Gems(), product.Price());
        ShopPurchaseView& view = _parts.shopPurchasePrefab.Instantiate(*_parts.shopPurchaseContainer);
        view.Bind(vm);
        ::Utils::MVVM::MVVMExtensions::AddTo(
            view.ClickEvent().Subscribe([purchases = _purchaseConnector, id = product.Id()] { purchases->InitPurchase(id); }),
            view);
    }
}

void ShopPanelSetup::OnSubscription() { ShowSubscription(true); }

// Shows exactly one of the two card states. The button takes taps only while there is no active
// subscription, so a running one cannot be started again from here.
void ShopPanelSetup::ShowSubscription(bool active) {
    _parts.subscriptionActive->SetActive(active);
    _parts.subscriptionNotActive->SetActive(!active);
    _parts.subscriptionButton->SetInteractable(!active);
}

} // namespace UI::Shop
