#include "App/RunOptions.h"

#include <stdexcept>

namespace App {
namespace {

const std::string& ValueAfter(const std::vector<std::string>& arguments, std::size_t& i) {
    if (i + 1 >= arguments.size()) {
        throw std::invalid_argument(arguments[i] + " needs a value");
    }
    return arguments[++i];
}

int FrameCount(const std::string& text) {
    std::size_t used = 0;
    int frames = 0;
    try {
        frames = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || frames <= 0) {
        throw std::invalid_argument("--frames takes a positive whole number, not \"" + text + "\"");
    }
    return frames;
}

} // namespace

RunOptions RunOptions::Read(const std::vector<std::string>& arguments) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--frames") {
            options.Frames = FrameCount(ValueAfter(arguments, i));
        } else if (flag == "--input") {
            options.InputScript = ValueAfter(arguments, i);
        } else if (flag == "--screenshot") {
            options.Screenshot = ValueAfter(arguments, i);
        }
    }
    return options;
}

} // namespace App
