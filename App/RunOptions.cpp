/*
 * Turns the command line into a RunOptions value, or throws a message fit to print. Read walks the
 * arguments once with an index that ValueAfter moves on, so a flag and its value are used up
 * together. The number flags go through WholeNumber, which reports failure in a bool; its callers
 * add the flag's name and throw. File names and folders are stored as given and not opened here.
 */
#include "App/RunOptions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

namespace App {
namespace {

// Read by the backend settings; a value follows each.
constexpr std::string_view BackendFlags[] = {"--backend-url", "--backend-ca", "--store-url"};

// Moves the caller's index onto the value, so that the loop's own ++i then steps past it. The next
// argument is taken whatever it looks like: "--input --headless" makes "--headless" the script's
// name. The result refers into the arguments and lives as long as they do.
const std::string& ValueAfter(const std::vector<std::string>& arguments, std::size_t& i) {
    if (i + 1 >= arguments.size()) {
        // Thrown before the index moves, so arguments[i] still names the flag.
        throw std::invalid_argument(arguments[i] + " needs a value");
    }
    return arguments[++i];
}

// Decimal digits only: no sign, no space, no other base, within [min, max].
std::uint64_t WholeNumber(std::string_view text, std::uint64_t min, std::uint64_t max, bool& ok) {
    std::uint64_t value = 0;
    // Checked apart from from_chars, which would accept the leading digits of "12ab" and stop
    // there.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for 64 bits shows up as an error code, with the value left at 0. The
    // value returned means something only when ok is true.
    ok = digits && error == std::errc{} && end == text.data() + text.size() && value >= min && value <= max;
    return value;
}

int PositiveCount(const std::string& flag, const std::string& text) {
    bool ok = false;
    // The upper bound is int's own maximum, so the cast below cannot change the number. "0" is
    // refused and "007" gives 7.
    const auto count = WholeNumber(text, 1, static_cast<std::uint64_t>(std::numeric_limits<int>::max()), ok);
    if (!ok) {
        throw std::invalid_argument(flag + " takes a positive whole number, not \"" + text + "\"");
    }
    return static_cast<int>(count);
}

std::uint32_t Seed(const std::string& flag, const std::string& text) {
    bool ok = false;
    // Parsed in 64 bits and then held to 32: 4294967296 is refused here, where a plain cast would
    // have wrapped it to 0.
    const auto seed = WholeNumber(text, 0, std::numeric_limits<std::uint32_t>::max(), ok);
    if (!ok) {
        throw std::invalid_argument(flag + " takes a whole number from 0 to 4294967295, not \"" + text + "\"");
    }
    return static_cast<std::uint32_t>(seed);
}

// Splits at the first 'x' and reads each side on its own. "640x480x2" leaves "480x2" as the
// height, which is not all digits, so it is refused.
RunOptions::Size WindowSize(const std::string& flag, const std::string& text) {
    constexpr std::uint64_t Smallest = 64;
    constexpr std::uint64_t Largest = 16384;
    const auto x = text.find('x');
    // Both start false, so a text without a lower-case 'x', such as "540" or "540X960", falls
    // through to the same error as a bad number.
    bool widthOk = false;
    bool heightOk = false;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    if (x != std::string::npos) {
        width = WholeNumber(std::string_view(text).substr(0, x), Smallest, Largest, widthOk);
        height = WholeNumber(std::string_view(text).substr(x + 1), Smallest, Largest, heightOk);
    }
    if (!widthOk || !heightOk) {
        // The limits are written out in this message; change them together with Smallest and
        // Largest.
        throw std::invalid_argument(flag + " takes WIDTHxHEIGHT, each from 64 to 16384 pixels, not \"" + text + "\"");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

// The list is kept by hand beside the branches in Read: a new flag needs both a branch there and a
// line here.
const char* RunOptions::Usage() {
    return "Usage: orvel [FLAG]...\n"
           "  --headless            run without a window, at 60 frames a second\n"
           "  --unpaced             headless frames back to back, as fast as they run\n"
           "  --frames N            stop after N frames (headless: 600 unless given)\n"
           "  --window WxH          the window's size in pixels (headless: the screenshot's)\n"
           "  --input FILE          play a pointer script\n"
           "  --random-input SEED   play random taps and drags, the same ones for the same seed\n"
           "  --screenshot FILE     write the last frame to a PNG file\n"
           "  --report FILE         write what the scene shows at the end, as JSON lines\n"
           "  --report-every N      ... and every N frames\n"
           "  --assets DIR          the game's assets folder\n"
           "  --verbose             debug lines in the log (also ORVEL_VERBOSE=1)\n"
           "  --backend-url URL     the backend's base URL (ORVEL_BACKEND_URL)\n"
           "  --backend-ca FILE     trust this PEM certificate file (ORVEL_BACKEND_CA)\n"
           "  --store-url URL       the store page (ORVEL_STORE_URL)\n"
           "  --help                print this and exit\n";
}

RunOptions RunOptions::Read(const std::vector<std::string>& arguments, const Environment& environment) {
    RunOptions options;
    // Looked for before the loop, so that help is given even when an earlier argument would throw.
    // It also wins where it stands in a value's place, as in "--input --help".
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        options.Help = true;
        return options;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A reference to the element, not to the index: it still names the flag after ValueAfter
        // has moved i. A flag given twice keeps its last value.
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--unpaced") {
            options.Unpaced = true;
        } else if (flag == "--verbose") {
            options.Verbose = true;
        } else if (flag == "--frames") {
            options.Frames = PositiveCount(flag, ValueAfter(arguments, i));
        } else if (flag == "--window") {
            options.Window = WindowSize(flag, ValueAfter(arguments, i));
        } else if (flag == "--input") {
            options.InputScript = ValueAfter(arguments, i);
        } else if (flag == "--random-input") {
            options.RandomInputSeed = Seed(flag, ValueAfter(arguments, i));
        } else if (flag == "--screenshot") {
            options.Screenshot = ValueAfter(arguments, i);
        } else if (flag == "--report") {
            options.Report = ValueAfter(arguments, i);
        } else if (flag == "--report-every") {
            options.ReportEvery = PositiveCount(flag, ValueAfter(arguments, i));
        } else if (flag == "--assets") {
            options.AssetsDir = ValueAfter(arguments, i);
        } else if (std::find(std::begin(BackendFlags), std::end(BackendFlags), flag) != std::end(BackendFlags)) {
            // The value is dropped, but it has to be stepped over or the next turn would refuse it
            // as an unexpected argument. A missing value still throws.
            ValueAfter(arguments, i);
        } else {
            // Only the name: a value glued on with "=" may be a URL with credentials.
            const bool looksLikeFlag = flag.size() > 1 && flag[0] == '-';
            // "--frames=5" is reported as "unknown flag --frames", since values come as separate
            // arguments. Anything else is named by its position, counted from 1: "foo" after
            // "--headless" is "unexpected argument 2".
            throw UnknownArgument(looksLikeFlag ? "unknown flag " + flag.substr(0, flag.find('='))
                                                : "unexpected argument " + std::to_string(i + 1));
        }
    }
    // Checked after the loop, so the two report flags may come in either order.
    if (options.ReportEvery && !options.Report) {
        throw std::invalid_argument("--report-every needs --report FILE");
    }
    // An empty function would throw if called, so it is tested first. The variable can only turn
    // verbose on: an unset one, or any value but "1", leaves the flag's choice alone.
    if (environment && environment("ORVEL_VERBOSE") == "1") {
        options.Verbose = true;
    }
    return options;
}

} // namespace App
