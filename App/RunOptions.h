#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

// How this run is shown and driven. The backend flags (--backend-url, --backend-ca,
// --store-url) are read by the backend settings, not here.
//
//   --headless            no window: frames at 60 a second, drawn nowhere
//   --frames N            stop after N frames (headless: 600 unless given, ten seconds of play)
//   --input FILE          a pointer script ("press x y", "move x y", "release x y", "wait s")
//   --screenshot FILE     write the last frame to a PNG file
struct RunOptions {
    bool Headless = false;
    std::optional<int> Frames;
    std::optional<std::string> InputScript;
    std::optional<std::string> Screenshot;

    // Throws std::invalid_argument for a flag without its value or a bad frame count.
    static RunOptions Read(const std::vector<std::string>& arguments);
};

} // namespace App
