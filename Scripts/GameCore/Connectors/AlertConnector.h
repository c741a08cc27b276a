#pragma once

#include "Scripts/GameCore/Data/AlertData.h"
#include "Scripts/GameCore/Data/NoInternetData.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <functional>
#include <string>

namespace GameCore::Connectors {

// The run's one channel for modal messages, shared by both scenes. It only raises requests, at
// once and to whoever is subscribed then; the scene's popup presenter shows them. A request
// raised while nobody listens is lost.
class AlertConnector final {
public:
    Utils::Reactive::IReactiveSubscription<Data::AlertData>& AlertPopupEvent() { return _alertPopupEvent; }
    Utils::Reactive::IReactiveSubscription<Data::NoInternetData>& NoInternetPopupEvent() {
        return _noInternetPopupEvent;
    }

    void ShowAlert(std::string text, std::string label, std::function<void()> callback);
    void ShowNoInternet(std::function<void()> callback);

private:
    Utils::Reactive::ReactiveEvent<Data::AlertData> _alertPopupEvent;
    Utils::Reactive::ReactiveEvent<Data::NoInternetData> _noInternetPopupEvent;
};

} // namespace GameCore::Connectors
