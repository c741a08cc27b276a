/*
 * Answers game calls from a mutex-guarded map of bodies by action, or passes an action without a
 * body on to other endpoints.
 */
#include "Tools/TestBackend/GameEndpoints.h"

namespace Tools::TestBackend {

void CannedGameEndpoints::Set(const std::string& action, std::string body) {
    std::lock_guard lock(_mutex);
    _bodies[action] = std::move(body);
}

bool CannedGameEndpoints::Has(const std::string& action) {
    std::lock_guard lock(_mutex);
    return _bodies.count(action) != 0;
}

Reply CannedGameEndpoints::Answer(const GameCall& call) {
    std::lock_guard lock(_mutex);
    const auto found = _bodies.find(call.Action);
    if (found == _bodies.end()) {
        return {404, ""};
    }
    return {200, found->second};
}

Reply OverriddenGameEndpoints::Answer(const GameCall& call) {
    // Has and Answer lock separately; as entries are never removed, a body found by the first is
    // still there for the second.
    return _canned->Has(call.Action) ? _canned->Answer(call) : _otherwise->Answer(call);
}

} // namespace Tools::TestBackend
