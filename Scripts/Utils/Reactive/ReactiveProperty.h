#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/SubscriberList.h"
#include "Scripts/Utils/Reactive/ValueEquality.h"

#include <memory>
#include <utility>

namespace Utils::Reactive {

// An observable value. It starts at T's default value; Set is the only way to change it and
// notifies the subscribers only when the new value differs (see ValueEquality). Owners keep the
// property in a field and hand out IReactiveProperty<T>.
template <typename T>
class ReactiveProperty final : public IReactiveProperty<T> {
public:
    ReactiveProperty() : _value{}, _onChange(SubscriberList<T>::Create()) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    T Value() const override { return _value; }

    Common::Utils::DisposablePtr Bind(Common::Utils::Callback<T> onChange) override {
        if (onChange) {
            onChange(_value);
        }
        return Subscribe(std::move(onChange));
    }

    Common::Utils::DisposablePtr Subscribe(Common::Utils::Callback<T> onChange) override {
        return _onChange->Subscribe(std::move(onChange));
    }

    void Unsubscribe(const Common::Utils::Callback<T>& onChange) override {
        _onChange->Unsubscribe(onChange);
    }

    // The value is stored before any subscriber runs, so a subscriber that throws leaves it set.
    void Set(T value) {
        if (ValuesEqual(_value, value)) {
            return;
        }
        _value = value;
        // Every subscriber receives this value, even if an earlier one sets another.
        _onChange->Notify(value);
    }

private:
    T _value;
    std::shared_ptr<SubscriberList<T>> _onChange;
};

} // namespace Utils::Reactive
