/*
 * Holds the registered secrets twice, as a set that answers for duplicates and as a trie that Mask
 * walks, and puts each log line through masking and escaping before the console and the captures
 * get it. AddSecret and RemoveSecret keep the two in step. The secrets, the captures and the
 * console switch are guarded by _stateMutex, which is not recursive, so Mask must be called
 * without it held; Insert and Child take no lock and rely on their callers holding it.
 */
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

std::uint32_t MaskingSink::Child(std::uint32_t node, char byte) const {
    const auto& next = _trie[node].next;
    const auto found = std::lower_bound(next.begin(), next.end(), byte,
                                        [](const std::pair<char, std::uint32_t>& entry, char b) { return entry.first < b; });
    // Node 0 can stand for "no child" because the root is never a child of another node.
    return found != next.end() && found->first == byte ? found->second : 0;
}

void MaskingSink::Insert(const std::string& secret) {
    std::uint32_t node = 0;
    for (const char byte : secret) {
        std::uint32_t child = Child(node, byte);
        if (child == 0) {
            child = static_cast<std::uint32_t>(_trie.size());
            _trie.emplace_back();
            // Looked up only after emplace_back, which may move the nodes and leave an earlier
            // reference dangling.
            auto& next = _trie[node].next;
            const auto at = std::lower_bound(next.begin(), next.end(), byte,
                                             [](const std::pair<char, std::uint32_t>& entry, char b) { return entry.first < b; });
            next.insert(at, {byte, child});
        }
        node = child;
    }
    _trie[node].secretEnds = true;
}

void MaskingSink::AddSecret(std::string secret) {
    if (secret.size() < MinimumLength) {
        return;
    }
    std::lock_guard lock(_stateMutex);
    // A secret registered twice is kept once, so one RemoveSecret is enough to end its masking.
    if (_secrets.insert(secret).second) {
        _secretBytes += secret.size();
        Insert(secret);
    }
}

void MaskingSink::RemoveSecret(const std::string& secret) {
    std::lock_guard lock(_stateMutex);
    if (_secrets.erase(secret) == 0) {
        return;
    }
    _secretBytes -= secret.size();
    std::uint32_t node = 0;
    for (const char byte : secret) {
        // This cannot fall off the trie: the secret was in the set, so Insert had laid its whole
        // path.
        node = Child(node, byte);
    }
    // Only the mark is cleared, as the nodes may be part of another secret's path.
    _trie[node].secretEnds = false;
    // The paths of removed secrets are dropped once they outweigh the kept ones.
    if (_trie.size() > 2 * _secretBytes + 64) {
        // With 10 bytes of secrets kept, this happens from 85 nodes on, and the rebuilt trie has
        // at most 11.
        _trie.assign(1, TrieNode{});
        for (const auto& kept : _secrets) {
            Insert(kept);
        }
    }
}

std::string MaskingSink::Mask(std::string_view text) const {
    std::lock_guard lock(_stateMutex);
    if (_secrets.empty() || text.size() < MinimumLength) {
        return std::string(text);
    }
    std::string masked;
    masked.reserve(text.size());
    std::size_t copied = 0; // text before this is written
    std::size_t runEnd = 0; // end of the masked run under way, when one is
    bool inRun = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // With "abcd" and "cdef" registered, "xabcdefy" opens a run at 1 that ends at 5, stretches
        // it to 7 when position 3 matches too, and closes it here at 7, giving "x***y". Secrets
        // that merely touch get one "***" each.
        if (inRun && at >= runEnd) {
            masked += "***";
            copied = runEnd;
            inRun = false;
        }
        // The longest secret that begins here.
        std::size_t end = 0;
        std::uint32_t node = 0;
        for (std::size_t next = at; next < text.size(); ++next) {
            node = Child(node, text[next]);
            if (node == 0) {
                break;
            }
            if (_trie[node].secretEnds) {
                end = next + 1;
            }
        }
        if (end == 0) {
            continue;
        }
        if (!inRun) {
            masked.append(text.substr(copied, at - copied));
            inRun = true;
            runEnd = end;
        }
        runEnd = std::max(runEnd, end);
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
    // Masked before it is escaped, so that a secret is found as it was registered; escaped so that
    // outside text (an answer body, an exception's message) stays on its one line.
    const std::string text = Log::Escape(Mask(std::string_view(message.payload.data(), message.payload.size())));
    spdlog::details::log_msg escaped(message);
    escaped.payload = spdlog::string_view_t(text.data(), text.size());
    spdlog::memory_buf_t formatted;
    formatter_->format(escaped, formatted);
    // Masked once more, since the formatter may add text of its own around the payload.
    std::string line = Mask(std::string_view(formatted.data(), formatted.size()));

    // Taken only now, because both Mask calls lock the same mutex.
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
