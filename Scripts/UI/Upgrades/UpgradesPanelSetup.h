#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/UpgradesConfig.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Connectors/UpgradesConnector.h"
#include "Scripts/UI/Tabs/TabSwitcher.h"
#include "Scripts/UI/Upgrades/UpgradeView.h"
#include "Scripts/UI/Utils/IResourceHelper.h"

#include <memory>

namespace UI::Upgrades {

// The upgrades tab: one item per upgrade of the configuration, built once. A tap buys the upgrade
// when it can be paid (an advertisement upgrade after the advertisement was watched to the end),
// and otherwise leads to the gem shop.
class UpgradesPanelSetup final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Connectors::UpgradesConnector, GameCore::Connectors::AdsConnector,
                                                 Utils::IResourceHelper, Tabs::TabSwitcher>;

    struct Parts {
        // The advertisement upgrades' template and the one the others share.
        Platform::Engine::Template<UpgradeView> upgradePrefabGems;
        Platform::Engine::Template<UpgradeView> upgradePrefabAds;
        Platform::Engine::Ref<Platform::Engine::GameObject> container;
    };

    explicit UpgradesPanelSetup(Parts parts);

    void Setup(std::shared_ptr<GameCore::Connectors::UpgradesConnector> upgradesConnector,
               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector,
               std::shared_ptr<Utils::IResourceHelper> resourceHelper, std::shared_ptr<Tabs::TabSwitcher> tabSwitcher);

private:
    void Buy(const Orvel::Core::State::Config::UpgradesConfigItem& upgrade);

    Platform::Engine::Template<UpgradeView> _upgradePrefabGems;
    Platform::Engine::Template<UpgradeView> _upgradePrefabAds;
    Platform::Engine::Ref<Platform::Engine::GameObject> _container;
    std::shared_ptr<GameCore::Connectors::UpgradesConnector> _upgradesConnector;
    std::shared_ptr<GameCore::Connectors::AdsConnector> _adsConnector;
    std::shared_ptr<Utils::IResourceHelper> _resourceHelper;
    std::shared_ptr<Tabs::TabSwitcher> _tabSwitcher;
};

} // namespace UI::Upgrades
