#include "Platform/Log/MaskingSink.h"

#include "Platform/Log/Escape.h"
#include "Platform/Log/LogCapture.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

MaskingSink& MaskingSink::Instance() {
    static auto* sink = new MaskingSink(); // never destroyed: logging may happen during exit
    return *sink;
}

void MaskingSink::AddSecret(std::string secret) {
    std::lock_guard lock(_stateMutex);
    if (std::find(_secrets.begin(), _secrets.end(), secret) != _secrets.end()) {
        return;
    }
    _secrets.push_back(std::move(secret));
    // Longest first, so that a secret containing another is masked whole.
    std::stable_sort(_secrets.begin(), _secrets.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void MaskingSink::RemoveSecret(const std::string& secret) {
    std::lock_guard lock(_stateMutex);
    _secrets.erase(std::remove(_secrets.begin(), _secrets.end(), secret), _secrets.end());
}

std::string MaskingSink::Mask(std::string_view text) const {
    std::string masked(text);
    std::lock_guard lock(_stateMutex);
    for (const auto& secret : _secrets) {
        for (auto at = masked.find(secret); at != std::string::npos;
             at = masked.find(secret, at + 3)) {
            masked.replace(at, secret.size(), "***");
        }
    }
    return masked;
}

void MaskingSink::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(_stateMutex);
    _consoleEnabled = enabled;
}

void MaskingSink::Attach(LogCapture* capture) {
    std::lock_guard lock(_stateMutex);
    _captures.push_back(capture);
}

void MaskingSink::Detach(LogCapture* capture) {
    std::lock_guard lock(_stateMutex);
    _captures.erase(std::remove(_captures.begin(), _captures.end(), capture), _captures.end());
}

void MaskingSink::sink_it_(const spdlog::details::log_msg& message) {
    // Masked before it is escaped, so that a secret is found as it was registered; escaped so that
    // outside text (an answer body, an exception's message) stays on its one line.
    const std::string text = Log::Escape(Mask(std::string_view(message.payload.data(), message.payload.size())));
    spdlog::details::log_msg escaped(message);
    escaped.payload = spdlog::string_view_t(text.data(), text.size());
    spdlog::memory_buf_t formatted;
    formatter_->format(escaped, formatted);
    std::string line = Mask(std::string_view(formatted.data(), formatted.size()));

    std::lock_guard lock(_stateMutex);
    if (_consoleEnabled) {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    for (auto* capture : _captures) {
        capture->Append(line);
    }
}

void MaskingSink::flush_() { std::fflush(stderr); }

} // namespace Platform
