/*
 * Hides a callable of any suitable type behind two pointers: the stored object and a table of
 * functions that know its real type. The converting constructor fills both, and calls, copies and
 * destruction then go through the table. A null table marks the empty state, so moving and
 * swapping only exchange pointers.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "Core/Common.Utils/SmallBlockPool.h"

namespace Common::Utils {

template <typename Signature>
class PooledFunction;

namespace Detail {
// Lets the constructor spot an empty std::function, which would otherwise be wrapped and make
// operator bool report true.
template <typename T>
struct IsStdFunction : std::false_type {};
template <typename Signature>
struct IsStdFunction<std::function<Signature>> : std::true_type {};
} // namespace Detail

// A std::function whose callable lives in a block of the recycling pool (SmallBlockPool), for
// the callbacks that animations and waits make anew each time they start: a tween's getter,
// setter and end listeners, a cancellation callback. Empty when made from nothing, nullptr, a
// null pointer or an empty std::function; calling an empty one throws std::bad_function_call.
template <typename R, typename... Args>
class PooledFunction<R(Args...)> final {
public:
    PooledFunction() noexcept = default;
    PooledFunction(std::nullptr_t) noexcept {}

    // Excluding PooledFunction itself keeps copies of a non-const object on the copy constructor
    // instead of wrapping one wrapper in another.
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, PooledFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    PooledFunction(F&& callable) {
        using Held = std::decay_t<F>;
        // Blocks are requested by size alone, so a type with stricter alignment is refused at
        // compile time.
        static_assert(alignof(Held) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        // Only these types are tested for null; `!callable` would not compile for a capturing
        // lambda.
        if constexpr (std::is_pointer_v<Held> || std::is_member_pointer_v<Held> ||
                      Detail::IsStdFunction<Held>::value) {
            if (!callable) {
                return;
            }
        }
        void* block = SmallBlockPool::Allocate(sizeof(Held));
        try {
            _object = ::new (block) Held(std::forward<F>(callable));
        } catch (...) {
            // The destructor does not run for a constructor that throws, so the block must be
            // returned here.
            SmallBlockPool::Free(block, sizeof(Held));
            throw;
        }
        _ops = &OpsFor<Held>;
    }

    PooledFunction(const PooledFunction& other) : _ops(other._ops) {
        if (_ops != nullptr) {
            _object = _ops->copy(other._object);
        }
    }
    PooledFunction(PooledFunction&& other) noexcept
        : _ops(std::exchange(other._ops, nullptr)), _object(std::exchange(other._object, nullptr)) {}
    // The copy is made before the swap, so if it throws, the current callable stays in place.
    PooledFunction& operator=(const PooledFunction& other) {
        if (this != &other) {
            PooledFunction copy(other);
            Swap(copy);
        }
        return *this;
    }
    PooledFunction& operator=(PooledFunction&& other) noexcept {
        if (this != &other) {
            PooledFunction moved(std::move(other));
            Swap(moved);
        }
        return *this;
    }
    PooledFunction& operator=(std::nullptr_t) noexcept {
        PooledFunction empty;
        Swap(empty);
        return *this;
    }
    ~PooledFunction() {
        if (_ops != nullptr) {
            _ops->destroy(_object);
        }
    }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    // Const covers only the wrapper: a mutable lambda counting its calls gives 1, then 2, while a
    // copy made in between continues separately from 1.
    R operator()(Args... args) const {
        if (_ops == nullptr) {
            throw std::bad_function_call();
        }
        return _ops->invoke(_object, std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void* (*copy)(const void*);
        void (*destroy)(void*) noexcept;
    };

    // For a void signature the result is dropped, so a callable returning int also fits.
    template <typename Held>
    static R Invoke(void* object, Args&&... args) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(*static_cast<Held*>(object), std::forward<Args>(args)...);
        } else {
            return std::invoke(*static_cast<Held*>(object), std::forward<Args>(args)...);
        }
    }
    template <typename Held>
    static void* Copy(const void* object) {
        void* block = SmallBlockPool::Allocate(sizeof(Held));
        try {
            return ::new (block) Held(*static_cast<const Held*>(object));
        } catch (...) {
            SmallBlockPool::Free(block, sizeof(Held));
            throw;
        }
    }
    // The size given back must equal the one allocated; both come from sizeof(Held).
    template <typename Held>
    static void Destroy(void* object) noexcept {
        static_cast<Held*>(object)->~Held();
        SmallBlockPool::Free(object, sizeof(Held));
    }
    // One static table per held type, so copies can share its address. Filling it instantiates
    // Copy, so move-only callables do not compile.
    template <typename Held>
    static constexpr Ops OpsFor{&Invoke<Held>, &Copy<Held>, &Destroy<Held>};

    void Swap(PooledFunction& other) noexcept {
        std::swap(_ops, other._ops);
        std::swap(_object, other._object);
    }

    const Ops* _ops = nullptr;
    void* _object = nullptr;
};

} // namespace Common::Utils
