#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace EndToEnd {

// What both sides hold of one player: the balances, the location and the field (slot to miner
// level, 0 for an empty slot of the field's size).
struct PlayerView {
    double Money = 0.0;
    std::int32_t Gems = 0;
    std::int32_t Location = 0;
    std::map<std::int32_t, std::int32_t> Field;
    std::int32_t MaxLevel = 0;
};

std::ostream& operator<<(std::ostream& out, const PlayerView& view);

// The backend's record of the player, asked over loopback as any client would (getState).
// Kept out of the scene headers: the HTTP library's TLS headers declare a global `UI`.
PlayerView BackendPlayer(int port, const std::string& token);

} // namespace EndToEnd
