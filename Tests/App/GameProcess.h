#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Tests::App {

// What a run of the game's executable left: its exit status (128 + the signal when a signal
// ended it, -1 when it had to be killed at the time limit) and its output, both streams together.
struct GameRun {
    int ExitStatus = -1;
    std::string Output;
};

// Runs the executable with the arguments, in an environment without the game's variables
// (ORVEL_*) but for the given ones, which replace inherited ones of their names, and waits for it
// to end.
GameRun RunGame(const std::vector<std::string>& arguments,
                const std::vector<std::pair<std::string, std::string>>& environment = {},
                std::chrono::seconds limit = std::chrono::seconds(60));

} // namespace Tests::App
