/*
 * Asks the backend on loopback for a session's state over plain HTTP and returns the player's
 * money from the JSON answer.
 */
#include "Tests/Assets/Scenes/BackendQuery.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace GameplaySceneTests {

double BackendPlayerMoney(int port, const std::string& token) {
    httplib::Client client("127.0.0.1", port);
    const auto answer = client.Get("/game/" + token + "/getState");
    // A failed connection leaves the result empty, so it is tested before the status is read.
    if (!answer || answer->status != 200) {
        throw std::runtime_error("the backend did not answer getState");
    }
    return nlohmann::json::parse(answer->body)["Player"]["Money"].get<double>();
}

} // namespace GameplaySceneTests
