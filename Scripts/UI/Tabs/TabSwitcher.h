#pragma once

#include "Core/Common.DI/Inject.h"
#include "Scripts/GameCore/Connectors/AdsConnector.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/UI/Tabs/Tab.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>

namespace UI::Tabs {

// The tab shown in the gameplay scene. The simulation runs only while the main tab is shown, and
// every real change of tab asks for an interstitial advertisement. Starts on Game without an event.
class TabSwitcher final {
public:
    using SetupDependencies = Common::DI::Inject<GameCore::Preloader::SessionData, GameCore::Connectors::AdsConnector>;

    TabSwitcher() = default;
    TabSwitcher(const TabSwitcher&) = delete;
    TabSwitcher& operator=(const TabSwitcher&) = delete;

    void Setup(std::shared_ptr<GameCore::Preloader::SessionData> sessionData,
               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector);

    // Raised with the new tab, before the interstitial is asked for.
    ::Utils::Reactive::IReactiveSubscription<Tab>& SwitchTabEvent() { return _switchTabEvent; }
    Tab CurrentTab() const { return _currentTab; }

    // Switching to the tab already shown does nothing.
    void SwitchTab(Tab tab);

private:
    ::Utils::Reactive::ReactiveEvent<Tab> _switchTabEvent;
    std::shared_ptr<GameCore::Preloader::SessionData> _sessionData;
    std::shared_ptr<GameCore::Connectors::AdsConnector> _adsConnector;
    Tab _currentTab = Tab::Game;
};

} // namespace UI::Tabs
