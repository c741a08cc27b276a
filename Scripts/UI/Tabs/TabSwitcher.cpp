/*
 * Changes the current tab and informs the session, the subscribers and the ads connector, in that
 * order.
 */
#include "Scripts/UI/Tabs/TabSwitcher.h"

#include <utility>

namespace UI::Tabs {

void TabSwitcher::Setup(std::shared_ptr<GameCore::Preloader::SessionData> sessionData,
                        std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector) {
    _sessionData = std::move(sessionData);
    _adsConnector = std::move(adsConnector);
}

void TabSwitcher::SwitchTab(Tab tab) {
    if (tab == _currentTab) {
        return;
    }
    _sessionData->SetWorking(tab == Tab::Game);
    _switchTabEvent.Trigger(tab);
    _adsConnector->ShowInterstitial();
    // Stored last: a subscriber reading CurrentTab() during the event still gets the previous tab.
    _currentTab = tab;
}

} // namespace UI::Tabs
