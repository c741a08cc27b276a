#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameCore::Services {

// The parts of one backend answer or loaded state that the game cannot hold, logged once per
// kind when the folding ends (or fails): the first one's description and how many more of that
// kind were skipped. One answer can carry any number of such parts, and a line for each one
// would flood the log.
class SkippedParts final {
public:
    // `where` ends the line of a kind with more than one skip, as in "in this answer".
    explicit SkippedParts(std::string where) : _where(std::move(where)) {}
    ~SkippedParts();
    SkippedParts(const SkippedParts&) = delete;
    SkippedParts& operator=(const SkippedParts&) = delete;

    // `kind` names the kind (a fixed text); `describe` is called for the first of a kind only and
    // returns the start of its line, which goes on with " and was skipped".
    template <typename Describe>
    void Add(std::string_view kind, Describe&& describe) {
        for (auto& entry : _kinds) {
            if (entry.kind == kind) {
                ++entry.count;
                return;
            }
        }
        _kinds.push_back(Kind{std::string(kind), describe(), 1});
    }

    // Writes one warning line per kind seen since the last flush, in the order they first came.
    void Flush();

private:
    struct Kind {
        std::string kind;
        std::string first;
        std::size_t count = 0;
    };
    std::string _where;
    std::vector<Kind> _kinds;
};

} // namespace GameCore::Services
