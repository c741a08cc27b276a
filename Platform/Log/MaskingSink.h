#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace Platform {

class LogCapture;

// The one sink of the game's logger: masks the registered secrets in each line and escapes its
// control characters and bytes that are not UTF-8 (Escape), then hands the line to the console
// (when enabled) and to every live LogCapture.
class MaskingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    static MaskingSink& Instance();

    void AddSecret(std::string secret);
    void RemoveSecret(const std::string& secret);
    std::string Mask(std::string_view text) const;

    void SetConsoleEnabled(bool enabled);
    void Attach(LogCapture* capture);
    void Detach(LogCapture* capture);

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;

private:
    MaskingSink() = default;

    mutable std::mutex _stateMutex;
    std::vector<std::string> _secrets;
    std::vector<LogCapture*> _captures;
    bool _consoleEnabled = true;
};

} // namespace Platform
