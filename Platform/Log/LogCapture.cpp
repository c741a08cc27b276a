#include "Platform/Log/LogCapture.h"

#include "Platform/Log/MaskingSink.h"

#include <algorithm>

namespace Platform {

LogCapture::LogCapture() { MaskingSink::Instance().Attach(this); }

LogCapture::~LogCapture() { MaskingSink::Instance().Detach(this); }

std::vector<std::string> LogCapture::Lines() const { return _lines; }

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [fragment](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

// Called by the sink with its state lock held, so appends never race with each other.
void LogCapture::Append(const std::string& line) { _lines.push_back(line); }

} // namespace Platform
