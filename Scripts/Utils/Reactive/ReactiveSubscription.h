#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"

#include <memory>
#include <utility>

namespace Utils::Reactive {

// The handle that Subscribe returns. It is never marked disposed: every Dispose() unsubscribes
// the callback once more, so disposing twice removes two equal registrations if there are two.
// It holds what it unsubscribes from, so disposing it stays safe after the owner is gone.
template <typename... Args>
class ReactiveSubscription final : public Common::Utils::IDisposable {
public:
    ReactiveSubscription(std::shared_ptr<IReactiveSubscription<Args...>> event,
                         Common::Utils::Callback<Args...> onChange)
        : _event(std::move(event)), _onChange(std::move(onChange)) {}

    void Dispose() override {
        if (_event) {
            _event->Unsubscribe(_onChange);
        }
    }

private:
    std::shared_ptr<IReactiveSubscription<Args...>> _event;
    Common::Utils::Callback<Args...> _onChange;
};

} // namespace Utils::Reactive
