/*
 * Packs the arguments of each request into one data object and triggers the matching event with
 * it; the callback is carried, not called.
 */
#include "Scripts/GameCore/Connectors/AlertConnector.h"

namespace GameCore::Connectors {

void AlertConnector::ShowAlert(std::string text, std::string label, std::function<void()> callback) {
    _alertPopupEvent.Trigger(Data::AlertData(std::move(text), std::move(label), std::move(callback)));
}

void AlertConnector::ShowNoInternet(std::function<void()> callback) {
    _noInternetPopupEvent.Trigger(Data::NoInternetData(std::move(callback)));
}

} // namespace GameCore::Connectors
