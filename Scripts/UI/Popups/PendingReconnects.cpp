/*
 * Empties the list before walking it, so an action may call Add without changing the vector being
 * iterated.
 */
#include "Scripts/UI/Popups/PendingReconnects.h"

#include <utility>

namespace UI::Popups {

void PendingReconnects::Add(std::function<void()> action) {
    if (action) {
        _actions.push_back(std::move(action));
    }
}

void PendingReconnects::RunAll() {
    std::vector<std::function<void()>> actions = std::exchange(_actions, {});
    for (const auto& action : actions) {
        action();
    }
}

} // namespace UI::Popups
