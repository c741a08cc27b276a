#pragma once

#include <functional>
#include <vector>

namespace UI::Popups {

// The reconnect actions of the no-internet requests still waiting. Each failed request leaves
// one (a box request's clears its pending mark), so none may be lost when a later request, or
// another popup, replaces the no-internet popup: the next reconnect runs every one of them once,
// in the order they came.
class PendingReconnects final {
public:
    // An empty action is not kept.
    void Add(std::function<void()> action);

    // Takes the actions first: those that ask for a new no-internet popup while they run add to
    // the next reconnect, not to this one.
    void RunAll();

    bool Empty() const { return _actions.empty(); }

private:
    std::vector<std::function<void()>> _actions;
};

} // namespace UI::Popups
