#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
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
template <typename... Args>
class Callback final {
public:
    using Function = std::function<void(const Args&...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Target, typename Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::invocable<Method, Target*, const Args&...>
    Callback(Target* target, Method method) {
        if (target == nullptr || method == nullptr) {
            return;
        }
        _invoke = std::make_shared<const Function>(
            [target, method](const Args&... args) { (target->*method)(args...); });
        _target = target;
        SetKey(method);
    }

    template <typename Return, typename... Params>
        requires std::invocable<Return (*)(Params...), const Args&...>
    Callback(Return (*function)(Params...)) {
        if (function == nullptr) {
            return;
        }
        _invoke = std::make_shared<const Function>(
            [function](const Args&... args) { function(args...); });
        SetKey(function);
    }

    template <typename Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, Callback> &&
                 !std::is_pointer_v<std::remove_cvref_t<Callable>> &&
                 !std::is_null_pointer_v<std::remove_cvref_t<Callable>> &&
                 std::invocable<Callable&, const Args&...>)
    Callback(Callable&& callable)
        : _invoke(std::make_shared<const Function>(std::forward<Callable>(callable))) {
        _target = _invoke.get();
    }

    explicit operator bool() const { return _invoke != nullptr; }

    void operator()(const Args&... args) const { (*_invoke)(args...); }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (!a._invoke || !b._invoke) {
            return !a._invoke && !b._invoke;
        }
        bool sameKeyType = a._keyType == nullptr
                               ? b._keyType == nullptr
                               : b._keyType != nullptr && *a._keyType == *b._keyType;
        return a._target == b._target && sameKeyType && a._key == b._key;
    }

private:
    // Member function pointers have no ordering or hashing in C++, but their bytes identify them.
    template <typename Pointer>
    void SetKey(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(_key), "function pointer larger than the key");
        std::memcpy(_key.data(), &pointer, sizeof(Pointer));
        _keyType = &typeid(Pointer);
    }

    std::shared_ptr<const Function> _invoke;
    const void* _target = nullptr;
    const std::type_info* _keyType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _key{};
};

} // namespace Common::Utils
