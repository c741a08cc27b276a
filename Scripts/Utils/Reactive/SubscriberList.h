#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveSubscription.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Utils::Reactive {

// The copy-on-write subscriber list behind every event, property and list. The sequence of
// callbacks is immutable; Subscribe and Unsubscribe build a new one and install it, so a running
// notification goes on over the sequence it read when it began.
//
// It is installed with a plain shared_ptr assignment, not an atomic compare-and-swap: every
// caller is on the main thread, and std::atomic<std::shared_ptr> is implemented in libstdc++
// with an internal lock, which Notify must not take.
//
// The owner holds it by shared_ptr, and so does every handle, so a handle disposed after its
// owner is gone still finds it.
template <typename... Args>
class SubscriberList final : public IReactiveSubscription<Args...>,
                             public std::enable_shared_from_this<SubscriberList<Args...>> {
public:
    using CallbackType = Common::Utils::Callback<Args...>;
    using Snapshot = std::shared_ptr<const std::vector<CallbackType>>;

    static std::shared_ptr<SubscriberList> Create() {
        return std::shared_ptr<SubscriberList>(new SubscriberList());
    }

    Common::Utils::DisposablePtr Subscribe(CallbackType onChange) override {
        if (onChange) {
            auto next = std::make_shared<std::vector<CallbackType>>();
            if (_callbacks) {
                next->reserve(_callbacks->size() + 1);
                *next = *_callbacks;
            }
            next->push_back(onChange);
            _callbacks = std::move(next);
        }
        return std::make_shared<ReactiveSubscription<Args...>>(this->shared_from_this(),
                                                               std::move(onChange));
    }

    void Unsubscribe(const CallbackType& onChange) override {
        if (!onChange || !_callbacks) {
            return;
        }
        const auto& current = *_callbacks;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (current[i] == onChange) {
                if (current.size() == 1) {
                    _callbacks = nullptr;
                    return;
                }
                auto next = std::make_shared<std::vector<CallbackType>>();
                next->reserve(current.size() - 1);
                next->insert(next->end(), current.begin(),
                             current.begin() + static_cast<std::ptrdiff_t>(i));
                next->insert(next->end(), current.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             current.end());
                _callbacks = std::move(next);
                return;
            }
        }
    }

    // The current sequence; empty when nobody subscribes. Copying it allocates nothing.
    Snapshot Current() const { return _callbacks; }

    std::size_t Count() const { return _callbacks ? _callbacks->size() : 0; }

    // Calls every subscriber of the sequence as it stands now, in subscription order. A
    // subscriber's exception ends the notification and reaches the caller.
    void Notify(const Args&... values) const { NotifyAll(Current(), values...); }

    // Works only on the snapshot, never on the list itself, so a subscriber may even destroy
    // the list's owner while it runs.
    static void NotifyAll(const Snapshot& snapshot, const Args&... values) {
        if (!snapshot) {
            return;
        }
        for (const CallbackType& callback : *snapshot) {
            callback(values...);
        }
    }

private:
    SubscriberList() = default;

    Snapshot _callbacks;
};

} // namespace Utils::Reactive
