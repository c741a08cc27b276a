#pragma once

namespace Utils::Reactive {

// The raising side of an event.
template <typename... Args>
class IReactiveEventTrigger {
public:
    virtual ~IReactiveEventTrigger() = default;
    virtual void Trigger(const Args&... values) = 0;
};

} // namespace Utils::Reactive
