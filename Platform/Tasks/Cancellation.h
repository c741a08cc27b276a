#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Core/Common.Utils/PooledFunction.h"
#include "Core/Common.Utils/SmallBlockPool.h"

namespace Platform::Tasks {

// Thrown by a wait whose token was cancelled; a task that ends with it is cancelled, not faulted.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace Detail {
struct CancelState;
}

// Ends a callback registration made on a token (a no-op once the token's source is gone).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancelState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    void Dispose();

private:
    std::weak_ptr<Detail::CancelState> _state;
    std::uint64_t _id = 0;
};

// The observing side of a cancellation source. A default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Runs the callback on cancellation, synchronously inside Cancel(); at once when the token is
    // already cancelled. An exception from the callback is logged.
    CancellationRegistration Register(Common::Utils::PooledFunction<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancelState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancelState> _state;
};

// Sources are made and dropped with every restarted animation, so they come from the pool.
class CancellationTokenSource {
public:
    static void* operator new(std::size_t size) { return Common::Utils::SmallBlockPool::Allocate(size); }
    static void operator delete(void* source, std::size_t size) noexcept {
        Common::Utils::SmallBlockPool::Free(source, size);
    }

    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is cancelled as soon as any of the given tokens is.
    static std::unique_ptr<CancellationTokenSource> CreateLinked(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // Cancelling twice does nothing the second time.
    void Cancel();

private:
    std::shared_ptr<Detail::CancelState> _state;
    std::vector<CancellationRegistration> _links;
};

} // namespace Platform::Tasks
