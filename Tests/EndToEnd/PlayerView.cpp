/*
 * Fetches a player's state from the backend over loopback, picks the compared values out of the
 * JSON into a PlayerView, and prints such a view on one line for test messages.
 */
#include "Tests/EndToEnd/PlayerView.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace EndToEnd {

std::ostream& operator<<(std::ostream& out, const PlayerView& view) {
    out << "money " << view.Money << ", gems " << view.Gems << ", location " << view.Location << ", max level "
        << view.MaxLevel << ", field {";
    for (const auto& [slot, level] : view.Field) {
        out << ' ' << slot << ':' << level;
    }
    return out << " }";
}

PlayerView BackendPlayer(int port, const std::string& token) {
    httplib::Client client("127.0.0.1", port);
    const auto answer = client.Get("/game/" + token + "/getState");
    // A failed connection gives an empty result, so it is tested before the status is read.
    if (!answer || answer->status != 200) {
        throw std::runtime_error("the backend did not answer getState");
    }
    const auto state = nlohmann::json::parse(answer->body);
    PlayerView view;
    view.Money = state["Player"]["Money"].get<double>();
    view.Gems = state["Player"]["Gems"].get<std::int32_t>();
    view.Location = state["Slots"]["Level"].get<std::int32_t>();
    view.MaxLevel = state["Miners"]["MaxLevelAchieved"].get<std::int32_t>();
    // Slots arrive as text keys, so "12" becomes 12; as numbers they sort 2 before 10 in the map.
    for (const auto& [slot, level] : state["Miners"]["Miners"].items()) {
        view.Field[std::stoi(slot)] = level.get<std::int32_t>();
    }
    return view;
}

} // namespace EndToEnd
