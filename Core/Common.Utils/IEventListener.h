#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"

namespace Common::Utils {

// The listening side of a game event channel. Subscribe returns the handle whose Dispose ends the
// subscription; Unsubscribe removes the most recently added registration equal to the callback.
template <typename... Args>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual DisposablePtr Subscribe(Callback<Args...> onTrigger) = 0;
    virtual void Unsubscribe(const Callback<Args...>& onTrigger) = 0;
};

} // namespace Common::Utils
