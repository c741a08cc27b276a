/*
 * Turns the command line and one environment variable into a RunOptions, or throws with a message
 * fit to show the user. Read walks the arguments once; ValueAfter fetches a flag's value and moves
 * the shared index past it, while PositiveCount and Seed turn that text into a number or refuse
 * it. Arguments that match no flag are passed over, because the backend settings read the same
 * list.
 */
#include "App/RunOptions.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace App {
namespace {

const std::string& ValueAfter(const std::vector<std::string>& arguments, std::size_t& i) {
    if (i + 1 >= arguments.size()) {
        throw std::invalid_argument(arguments[i] + " needs a value");
    }
    // Moves the caller's i, so the loop goes on after the value. The next argument is taken as it
    // stands: "--input --headless" names a file "--headless" and leaves the window on.
    return arguments[++i];
}

int PositiveCount(const std::string& flag, const std::string& text) {
    std::size_t used = 0;
    int count = 0;
    try {
        count = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // "12x" is refused because used is 2 and the size 3. For an empty text both are 0, so there
    // the zero count refuses it.
    if (used != text.size() || count <= 0) {
        throw std::invalid_argument(flag + " takes a positive whole number, not \"" + text + "\"");
    }
    return count;
}

std::uint32_t Seed(const std::string& flag, const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument(flag + " takes a whole number from 0 to 4294967295, not \"" + text + "\"");
    }
    return seed;
}

} // namespace

RunOptions RunOptions::Read(const std::vector<std::string>& arguments, const Environment& environment) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--unpaced") {
            options.Unpaced = true;
        } else if (flag == "--verbose") {
            options.Verbose = true;
        } else if (flag == "--frames") {
            options.Frames = PositiveCount(flag, ValueAfter(arguments, i));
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
        }
    }
    // Checked after the loop so that the two flags may come in either order.
    if (options.ReportEvery && !options.Report) {
        throw std::invalid_argument("--report-every needs --report FILE");
    }
    if (environment && environment("ORVEL_VERBOSE") == "1") {
        options.Verbose = true;
    }
    return options;
}

} // namespace App
