/*
 * Carries a cancellation from a source to its tokens through one shared CancelState, which holds
 * the flag and the registered callbacks. Register stores a callback under a fresh id, Dispose
 * removes it by that id, and Cancel sets the flag and runs what is left in registration order. A
 * linked source hangs on its parents as a callback of theirs. Nothing here takes a lock.
 */
#include "Platform/Tasks/Cancellation.h"

#include <exception>
#include <string>

#include "Platform/Log/Guarded.h"

namespace Platform::Tasks {

namespace Detail {
struct CancelState {
    bool canceled = false;
    // Starts at 1, so the id 0 of a default registration matches no entry.
    std::uint64_t nextId = 1;
    using Entry = std::pair<std::uint64_t, Common::Utils::PooledFunction<void()>>;
    std::vector<Entry, Common::Utils::PoolAllocator<Entry>> callbacks;
};
} // namespace Detail

void CancellationRegistration::Dispose() {
    if (auto state = _state.lock()) {
        auto& list = state->callbacks;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->first == _id) {
                list.erase(it);
                break;
            }
        }
    }
    _state.reset();
}

bool CancellationToken::IsCancellationRequested() const { return _state != nullptr && _state->canceled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(Common::Utils::PooledFunction<void()> callback) const {
    if (_state == nullptr || !callback) {
        return {};
    }
    if (_state->canceled) {
        // Run now because the callback list has already been taken for running; an entry added
        // here would not be called.
        Log::Guarded("a cancellation callback", callback);
        return {};
    }
    std::uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return {_state, id};
}

CancellationTokenSource::CancellationTokenSource() : _state(Common::Utils::MakePooled<Detail::CancelState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    // Without this, a long-lived parent would collect a dead callback for each linked source it
    // outlives.
    for (auto& link : _links) {
        link.Dispose();
    }
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinked(
    const std::vector<CancellationToken>& tokens) {
    auto source = std::make_unique<CancellationTokenSource>();
    // Weak, so a parent's callback list does not keep the linked state alive.
    std::weak_ptr<Detail::CancelState> weak = source->_state;
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            source->Cancel();
            break;
        }
        source->_links.push_back(token.Register([weak] {
            if (auto state = weak.lock(); state != nullptr && !state->canceled) {
                state->canceled = true;
                auto callbacks = std::move(state->callbacks);
                for (auto& entry : callbacks) {
                    Log::Guarded("a cancellation callback", entry.second);
                }
            }
        }));
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->canceled; }

void CancellationTokenSource::Cancel() {
    if (_state->canceled) {
        return;
    }
    // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
    // meanwhile runs directly.
    _state->canceled = true;
    auto keepAlive = _state;
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& entry : callbacks) {
        Log::Guarded("a cancellation callback", entry.second);
    }
}

} // namespace Platform::Tasks
