#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"

namespace Utils::Reactive {

// The read side of an event, property or list: what owners hand out to subscribers.
template <typename... Args>
class IReactiveSubscription {
public:
    virtual ~IReactiveSubscription() = default;

    // Appends the callback (a missing one is not added) and returns a handle whose Dispose()
    // unsubscribes it.
    virtual Common::Utils::DisposablePtr Subscribe(Common::Utils::Callback<Args...> onChange) = 0;

    // Removes the most recently added registration equal to the callback, if any.
    virtual void Unsubscribe(const Common::Utils::Callback<Args...>& onChange) = 0;
};

} // namespace Utils::Reactive
