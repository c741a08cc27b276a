#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace Platform {

class LogCapture;

// The one sink of the game's logger: masks the registered secrets in each formatted line, then
// hands the line to the console (when enabled) and to every live LogCapture. Each stretch of a
// line that one or more overlapping secrets cover becomes "***". Secrets are kept by their first
// four bytes, so a line costs one lookup per position whatever the number of secrets; a secret
// shorter than four bytes is ignored.
class MaskingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    static MaskingSink& Instance();

    static constexpr std::size_t PrefixLength = 4;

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
    // Secrets by their first four bytes.
    std::unordered_map<std::uint32_t, std::vector<std::string>> _secrets;
    std::vector<LogCapture*> _captures;
    bool _consoleEnabled = true;
};

} // namespace Platform
