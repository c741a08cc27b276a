#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Common::Utils {

// A subscriber callback that carries identity, so that a callback made anew from the same target
// object and member function equals the one made earlier and can unsubscribe it:
//
//     event.Subscribe({this, &Owner::OnChanged});
//     event.Unsubscribe({this, &Owner::OnChanged});   // removes the subscription above
//
// A free function is equal to itself. Any other callable (a lambda) is equal only to the callback
// it was wrapped in and that callback's copies. A default-made callback is "missing".
//
// A call is one jump through a thunk that knows the target's type: a member function or a free
// function is held as its target pointer and its own bytes, with nothing allocated to make, copy
// or call it. Only a lambda is kept on the heap (made once, shared by the copies).
template <typename... Args>
class Callback final {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Target, typename Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::invocable<Method, Target*, const Args&...>
    Callback(Target* target, Method method) {
        if (target == nullptr || method == nullptr) {
            return;
        }
        _target = target;
        SetKey(method);
        _thunk = &CallMember<Target, Method>;
    }

    template <typename Return, typename... Params>
        requires std::invocable<Return (*)(Params...), const Args&...>
    Callback(Return (*function)(Params...)) {
        if (function == nullptr) {
            return;
        }
        SetKey(function);
        _thunk = &CallFunction<Return (*)(Params...)>;
    }

    template <typename Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, Callback> &&
                 !std::is_pointer_v<std::remove_cvref_t<Callable>> &&
                 !std::is_null_pointer_v<std::remove_cvref_t<Callable>> &&
                 std::invocable<std::remove_cvref_t<Callable>&, const Args&...>)
    Callback(Callable&& callable) {
        using Held = std::remove_cvref_t<Callable>;
        auto held = std::make_shared<Held>(std::forward<Callable>(callable));
        _target = held.get();
        _owned = std::move(held);
        _thunk = &CallHeld<Held>;
    }

    explicit operator bool() const { return _thunk != nullptr; }

    void operator()(const Args&... args) const { _thunk(*this, args...); }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (!a._thunk || !b._thunk) {
            return !a._thunk && !b._thunk;
        }
        bool sameKeyType = a._keyType == nullptr
                               ? b._keyType == nullptr
                               : b._keyType != nullptr && *a._keyType == *b._keyType;
        return a._target == b._target && sameKeyType && a._key == b._key;
    }

private:
    using Thunk = void (*)(const Callback&, const Args&...);

    // Member function pointers have no ordering or hashing in C++, but their bytes identify them.
    template <typename Pointer>
    void SetKey(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(_key), "function pointer larger than the key");
        static_assert(std::is_trivially_copyable_v<Pointer>);
        std::memcpy(_key.data(), &pointer, sizeof(Pointer));
        _keyType = &typeid(Pointer);
    }

    template <typename Pointer>
    Pointer Key() const {
        Pointer pointer;
        std::memcpy(&pointer, _key.data(), sizeof(Pointer));
        return pointer;
    }

    template <typename Target, typename Method>
    static void CallMember(const Callback& self, const Args&... args) {
        Target* target = static_cast<Target*>(const_cast<void*>(self._target));
        (target->*self.Key<Method>())(args...);
    }

    template <typename Function>
    static void CallFunction(const Callback& self, const Args&... args) {
        self.Key<Function>()(args...);
    }

    template <typename Held>
    static void CallHeld(const Callback& self, const Args&... args) {
        (*static_cast<Held*>(const_cast<void*>(self._target)))(args...);
    }

    Thunk _thunk = nullptr;
    const void* _target = nullptr;
    const std::type_info* _keyType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _key{};
    std::shared_ptr<void> _owned;
};

} // namespace Common::Utils
