#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Collects the log lines written while it lives, already masked, so that tests can read them.
// Captures may nest; each sees every line written during its own life.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;

private:
    friend class MaskingSink;
    void Append(const std::string& line);

    std::vector<std::string> _lines;
};

} // namespace Platform
