#include "Platform/Log/MaskingSink.h"

#include "Platform/Log/LogCapture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Platform {

MaskingSink& MaskingSink::Instance() {
    static auto* sink = new MaskingSink(); // never destroyed: logging may happen during exit
    return *sink;
}

namespace {

std::uint32_t PrefixOf(std::string_view text, std::size_t at) {
    std::uint32_t prefix = 0;
    std::memcpy(&prefix, text.data() + at, MaskingSink::PrefixLength);
    return prefix;
}

} // namespace

void MaskingSink::AddSecret(std::string secret) {
    if (secret.size() < PrefixLength) {
        return;
    }
    std::lock_guard lock(_stateMutex);
    auto& bucket = _secrets[PrefixOf(secret, 0)];
    if (std::find(bucket.begin(), bucket.end(), secret) == bucket.end()) {
        bucket.push_back(std::move(secret));
    }
}

void MaskingSink::RemoveSecret(const std::string& secret) {
    if (secret.size() < PrefixLength) {
        return;
    }
    std::lock_guard lock(_stateMutex);
    const auto bucket = _secrets.find(PrefixOf(secret, 0));
    if (bucket == _secrets.end()) {
        return;
    }
    auto& held = bucket->second;
    held.erase(std::remove(held.begin(), held.end(), secret), held.end());
    if (held.empty()) {
        _secrets.erase(bucket);
    }
}

std::string MaskingSink::Mask(std::string_view text) const {
    std::lock_guard lock(_stateMutex);
    if (_secrets.empty() || text.size() < PrefixLength) {
        return std::string(text);
    }
    std::string masked;
    masked.reserve(text.size());
    std::size_t copied = 0;           // text before this is written
    std::size_t runEnd = 0;           // end of the masked run under way, when one is
    bool inRun = false;
    for (std::size_t at = 0; at + PrefixLength <= text.size(); ++at) {
        if (inRun && at >= runEnd) {
            masked += "***";
            copied = runEnd;
            inRun = false;
        }
        const auto bucket = _secrets.find(PrefixOf(text, at));
        if (bucket == _secrets.end()) {
            continue;
        }
        for (const auto& secret : bucket->second) {
            if (text.compare(at, secret.size(), secret) != 0) {
                continue;
            }
            if (!inRun) {
                masked.append(text.substr(copied, at - copied));
                inRun = true;
                runEnd = at;
            }
            runEnd = std::max(runEnd, at + secret.size());
        }
    }
    if (inRun) {
        masked += "***";
        copied = runEnd;
    }
    masked.append(text.substr(copied));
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
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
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
