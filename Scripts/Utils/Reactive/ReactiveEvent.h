#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Scripts/Utils/Reactive/IReactiveEventTrigger.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/SubscriberList.h"

#include <memory>
#include <utility>

namespace Utils::Reactive {

// An observable event with no value (ReactiveEvent<>), one value or two values. Owners keep it
// in a field and hand out its read side, IReactiveSubscription<Args...>.
//
//     ReactiveEvent<int> _changed;
//     _changed.Subscribe({this, &View::OnChanged});   // returns a DisposablePtr
//     _changed.Trigger(5);
//
// Trigger calls the subscribers as they stood when it began, in subscription order, and
// allocates nothing. Not copyable: subscribers and handles refer to this one event.
template <typename... Args>
class ReactiveEvent final : public IReactiveSubscription<Args...>, public IReactiveEventTrigger<Args...> {
public:
    ReactiveEvent() : _onTrigger(SubscriberList<Args...>::Create()) {}
    ReactiveEvent(const ReactiveEvent&) = delete;
    ReactiveEvent& operator=(const ReactiveEvent&) = delete;

    Common::Utils::DisposablePtr Subscribe(Common::Utils::Callback<Args...> onTrigger) override {
        return _onTrigger->Subscribe(std::move(onTrigger));
    }

    void Unsubscribe(const Common::Utils::Callback<Args...>& onChange) override {
        _onTrigger->Unsubscribe(onChange);
    }

    void Trigger(const Args&... values) override { _onTrigger->Notify(values...); }

    std::size_t SubscriberCount() const { return _onTrigger->Count(); }

private:
    std::shared_ptr<SubscriberList<Args...>> _onTrigger;
};

} // namespace Utils::Reactive
