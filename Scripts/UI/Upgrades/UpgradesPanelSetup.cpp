/*
 * Fills the container with one bound view per configured upgrade and routes the taps on them to a
 * purchase. Setup must run before any tap, since it stores the connectors and the tab switcher
 * that Buy uses. Buy then picks one of three outcomes by currency and balance: a rewarded
 * advertisement, a direct purchase or a switch to the shop tab.
 */
#include "Scripts/UI/Upgrades/UpgradesPanelSetup.h"

#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <cstdint>
#include <utility>

namespace UI::Upgrades {

using Orvel::Core::State::Data::Currency;

UpgradesPanelSetup::UpgradesPanelSetup(Parts parts)
    : _upgradePrefabGems(std::move(parts.upgradePrefabGems)), _upgradePrefabAds(std::move(parts.upgradePrefabAds)),
      _container(std::move(parts.container)) {
    const ::Utils::MVVM::RequiredParts required("UpgradesPanelSetup");
    required(_upgradePrefabGems, "upgradePrefabGems")(_upgradePrefabAds, "upgradePrefabAds")(_container, "container");
}

// Every call adds a full set of items to the container and removes none, so a second call would
// show each upgrade twice.
void UpgradesPanelSetup::Setup(std::shared_ptr<GameCore::Connectors::UpgradesConnector> upgradesConnector,
                               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector,
                               std::shared_ptr<Utils::IResourceHelper> resourceHelper,
                               std::shared_ptr<Tabs::TabSwitcher> tabSwitcher) {
    _upgradesConnector = std::move(upgradesConnector);
    _adsConnector = std::move(adsConnector);
    _resourceHelper = std::move(resourceHelper);
    _tabSwitcher = std::move(tabSwitcher);

    std::int32_t position = 0;
    for (const auto& upgrade : _upgradesConnector->GetUpgrades()) {
        // Icons go by list position: the first upgrade takes icon 0, the second icon 1, so
        // reordering the upgrades shifts their icons.
        auto icon = _resourceHelper->GetUpgradeIcon(position++);
        auto vm = std::make_shared<UpgradeViewModel>(upgrade->Id(), std::move(icon), upgrade->Price(), upgrade->Currency());
        const auto& prefab = upgrade->Currency() == Currency::Ads ? _upgradePrefabAds : _upgradePrefabGems;
        UpgradeView& view = prefab.Instantiate(*_container);
        view.Bind(vm);
        ::Utils::MVVM::MVVMExtensions::AddTo(
            view.BuyEvent().Subscribe([this, upgrade](const std::string&) { Buy(*upgrade); }), view);
    }
}

void UpgradesPanelSetup::Buy(const Orvel::Core::State::Config::UpgradesConfigItem& upgrade) {
    if (upgrade.Currency() == Currency::Ads) {
        // The callback holds its own connector and id instead of this panel, so it can still
        // complete the purchase after the panel is gone.
        _adsConnector->ShowRewarded([connector = _upgradesConnector, id = upgrade.Id()](bool watched) {
            if (watched) {
                connector->Buy(id);
            }
        });
        return;
    }
    if (_upgradesConnector->CanBuy(upgrade.Currency(), static_cast<double>(upgrade.Price()))) {
        _upgradesConnector->Buy(upgrade.Id());
        return;
    }
    _tabSwitcher->SwitchTab(Tabs::Tab::Shop);
}

} // namespace UI::Upgrades
