#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace App {

// How this run is shown and driven. The backend flags (--backend-url, --backend-ca,
// --store-url) are read by the backend settings, not here.
//
//   --headless            no window: frames at 60 a second, drawn nowhere
//   --unpaced             headless frames back to back, without waiting for their time
//   --frames N            stop after N frames (headless: 600 unless given, ten seconds of play)
//   --input FILE          a pointer script (see Platform/Input/InputScript.h)
//   --random-input SEED   random taps and drags all over the screen (Platform/Input/RandomPointer.h)
//   --screenshot FILE     write the last frame to a PNG file
//   --report FILE         write what the scene shows, as JSON lines, at the end of the run
//   --report-every N      ... and every N frames
//   --verbose             debug lines in the log (also ORVEL_VERBOSE=1)
struct RunOptions {
    bool Headless = false;
    bool Unpaced = false;
    bool Verbose = false;
    std::optional<int> Frames;
    std::optional<std::string> InputScript;
    std::optional<std::uint32_t> RandomInputSeed;
    std::optional<std::string> Screenshot;
    std::optional<std::string> Report;
    std::optional<int> ReportEvery;

    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // Throws std::invalid_argument for a flag without its value, a count that is not a positive
    // whole number, a seed that is not a whole number from 0 to 4294967295, or --report-every
    // without --report.
    static RunOptions Read(const std::vector<std::string>& arguments, const Environment& environment = {});
};

} // namespace App
