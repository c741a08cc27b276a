#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

// How this run is shown and driven. The backend flags (--backend-url, --backend-ca,
// --store-url) are read by the backend settings; here they are only known, with their values.
//
//   --headless            no window: frames at 60 a second, drawn nowhere
//   --unpaced             headless frames back to back, without waiting for their time
//   --frames N            stop after N frames (headless: 600 unless given, ten seconds of play)
//   --window WxH          the window's size (else the largest phone shape the display holds, up
//                         to 540 x 960); headless, the screenshot's size
//   --input FILE          a pointer script (see Platform/Input/InputScript.h)
//   --random-input SEED   random taps and drags all over the screen (Platform/Input/RandomPointer.h)
//   --screenshot FILE     write the last frame to a PNG file
//   --report FILE         write what the scene shows, as JSON lines, at the end of the run
//   --report-every N      ... and every N frames
//   --assets DIR          the game's assets folder (the build's own unless given)
//   --verbose             debug lines in the log (also ORVEL_VERBOSE=1)
//   --help                the flags, and nothing else
struct RunOptions {
    struct Size {
        int Width = 0;
        int Height = 0;
    };

    bool Help = false;
    bool Headless = false;
    bool Unpaced = false;
    bool Verbose = false;
    std::optional<int> Frames;
    std::optional<Size> Window;
    std::optional<std::string> InputScript;
    std::optional<std::uint32_t> RandomInputSeed;
    std::optional<std::string> Screenshot;
    std::optional<std::string> Report;
    std::optional<int> ReportEvery;
    std::optional<std::string> AssetsDir;

    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // An argument that is no flag of the game's; the usage goes with it.
    struct UnknownArgument : std::invalid_argument {
        using std::invalid_argument::invalid_argument;
    };

    // Throws UnknownArgument for an argument that is not a flag above or a backend flag, and
    // std::invalid_argument for a flag without its value, a number that is not plain decimal
    // digits in its range (a count from 1, a seed from 0 to 4294967295, a window side from 64 to
    // 16384), or --report-every without --report. With --help anywhere nothing else is read.
    static RunOptions Read(const std::vector<std::string>& arguments, const Environment& environment = {});

    // The flags, one a line, for --help and a mistyped flag.
    static const char* Usage();
};

} // namespace App
