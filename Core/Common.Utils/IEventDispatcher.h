#pragma once

namespace Common::Utils {

// The raising side of a game event channel: IEventDispatcher<> raises without a value,
// IEventDispatcher<T> with one.
template <typename... Args>
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;
    virtual void Trigger(const Args&... item) = 0;
};

} // namespace Common::Utils
