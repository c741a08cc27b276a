#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"

namespace Utils::Reactive {

// The read-only side of an observable value: its current value, later changes through
// Subscribe, and Bind, which calls the callback at once with the current value and then
// subscribes it.
template <typename T>
class IReactiveProperty : public IReactiveSubscription<T> {
public:
    virtual T Value() const = 0;
    virtual Common::Utils::DisposablePtr Bind(Common::Utils::Callback<T> onChange) = 0;
};

} // namespace Utils::Reactive
