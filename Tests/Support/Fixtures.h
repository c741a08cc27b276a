#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Tests::Support {

// The text of a file under Tests/Fixtures ("ConfigSummary.json", "GameState.json"); a file that
// cannot be read throws std::runtime_error.
inline std::string ReadFixture(const std::string& name) {
    std::string path = std::string(ORVEL_FIXTURES_DIR) + "/" + name;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read fixture " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace Tests::Support
