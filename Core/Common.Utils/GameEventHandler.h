#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/IEventDispatcher.h"
#include "Core/Common.Utils/IEventListener.h"

namespace Common::Utils {

template <typename... Args>
class GameEventHandler;

namespace Detail {

// The subscriber list of one handler, shared with its handles so that a handle disposed after
// the handler is gone finds nothing to touch. Copy-on-write: Subscribe and Unsubscribe install a
// new immutable sequence, so a running trigger goes on over the sequence it read.
//
// The sequence is installed by plain assignment rather than compare-and-swap: every caller is on
// the main thread, and std::atomic<std::shared_ptr> takes a lock that Trigger must not take.
template <typename... Args>
struct GameEventSubscribers {
    using Sequence = std::shared_ptr<const std::vector<Callback<Args...>>>;

    void Add(const Callback<Args...>& callback) {
        auto next = std::make_shared<std::vector<Callback<Args...>>>();
        if (current) {
            next->reserve(current->size() + 1);
            *next = *current;
        }
        next->push_back(callback);
        current = std::move(next);
    }

    void RemoveLast(const Callback<Args...>& callback) {
        if (!callback || !current) {
            return;
        }
        const auto& list = *current;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == callback) {
                if (list.size() == 1) {
                    current = nullptr;
                    return;
                }
                auto next = std::make_shared<std::vector<Callback<Args...>>>();
                next->reserve(list.size() - 1);
                next->insert(next->end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i));
                next->insert(next->end(), list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end());
                current = std::move(next);
                return;
            }
        }
    }

    Sequence current;
};

} // namespace Detail

// The handle a GameEventHandler's Subscribe returns. Dispose unsubscribes the callback once more
// on every call (nothing once it is no longer registered); dropping the handle never does.
template <typename... Args>
class DisposableEventHandler final : public IDisposable {
public:
    DisposableEventHandler(std::shared_ptr<Detail::GameEventSubscribers<Args...>> handler, Callback<Args...> onTrigger)
        : _handler(std::move(handler)), _onTrigger(std::move(onTrigger)) {}

    void Dispose() override { _handler->RemoveLast(_onTrigger); }

private:
    std::shared_ptr<Detail::GameEventSubscribers<Args...>> _handler;
    Callback<Args...> _onTrigger;
};

// The game core's observable channel: GameEventHandler<> (a tick), GameEventHandler<float>,
// GameEventHandler<GameEvent> (the game event bus). It only delivers, synchronously and in
// subscription order, over the subscribers as they stood when Trigger began; a subscriber's
// exception ends the delivery and reaches the caller of Trigger. Trigger allocates nothing.
//
//     GameEventHandler<float> elapsed;
//     DisposablePtr handle = elapsed.Subscribe({this, &Spawner::OnElapsed});
//     elapsed.Trigger(0.016f);
//     handle->Dispose();   // or elapsed.Unsubscribe({this, &Spawner::OnElapsed});
//
// Subscribers of a base-class channel (a GameEventHandler<GameEvent>) receive derived events as
// `const GameEvent&`; routing by class is the subscription service's filter, not this channel's.
template <typename... Args>
class GameEventHandler final : public IEventDispatcher<Args...>, public IEventListener<Args...> {
public:
    GameEventHandler() : _handler(std::make_shared<Detail::GameEventSubscribers<Args...>>()) {}
    GameEventHandler(const GameEventHandler&) = delete;
    GameEventHandler& operator=(const GameEventHandler&) = delete;

    void Trigger(const Args&... item) override {
        typename Detail::GameEventSubscribers<Args...>::Sequence subscribers = _handler->current;
        if (!subscribers) {
            return;
        }
        for (const Callback<Args...>& callback : *subscribers) {
            callback(item...);
        }
    }

    // A missing callback adds nothing; a handle is returned all the same.
    DisposablePtr Subscribe(Callback<Args...> onTrigger) override {
        if (onTrigger) {
            _handler->Add(onTrigger);
        }
        return std::make_shared<DisposableEventHandler<Args...>>(_handler, std::move(onTrigger));
    }

    void Unsubscribe(const Callback<Args...>& onTrigger) override { _handler->RemoveLast(onTrigger); }

    std::size_t SubscriberCount() const { return _handler->current ? _handler->current->size() : 0; }

private:
    std::shared_ptr<Detail::GameEventSubscribers<Args...>> _handler;
};

} // namespace Common::Utils
