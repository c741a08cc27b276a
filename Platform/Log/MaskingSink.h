#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <set>
#include <utility>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace Platform {

class LogCapture;

// The one sink of the game's logger: masks the registered secrets in each formatted line and
// escapes its control characters and bytes that are not UTF-8 (Escape), then hands the line to the
// console (when enabled) and to every live LogCapture. Each stretch of a line that one or more
// overlapping secrets cover becomes "***". Secrets are kept in a trie, so a line costs a walk from
// each position no deeper than the longest secret, whatever their number; a secret shorter than
// four bytes is ignored.
class MaskingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    static MaskingSink& Instance();

    static constexpr std::size_t MinimumLength = 4;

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
    struct TrieNode {
        // Children by byte, sorted.
        std::vector<std::pair<char, std::uint32_t>> next;
        bool secretEnds = false;
    };
    void Insert(const std::string& secret);
    std::uint32_t Child(std::uint32_t node, char byte) const; // 0 when there is none

    std::set<std::string> _secrets;
    std::size_t _secretBytes = 0;
    // Node 0 is the root.
    std::vector<TrieNode> _trie = std::vector<TrieNode>(1);
    std::vector<LogCapture*> _captures;
    bool _consoleEnabled = true;
};

} // namespace Platform
