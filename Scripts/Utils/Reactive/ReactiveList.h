#pragma once

#include "Core/Common.Utils/Callback.h"
#include "Core/Common.Utils/IDisposable.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/SubscriberList.h"
#include "Scripts/Utils/Reactive/ValueEquality.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Utils::Reactive {

// An observable list whose observed value is its element count. Every Add, AddRange, Remove and
// Clear notifies exactly once, after the change, with the new count, whether or not anything
// changed. Changing the list while it is being enumerated makes the enumeration fail with
// std::logic_error at its next step.
template <typename T>
class ReactiveList final : public IReactiveProperty<int> {
public:
    class Iterator;

    ReactiveList() : _onChange(SubscriberList<int>::Create()) {}
    ReactiveList(const ReactiveList&) = delete;
    ReactiveList& operator=(const ReactiveList&) = delete;

    // The element at `index`; std::out_of_range outside 0 to Count() - 1.
    const T& Item(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _list.size()) {
            throw std::out_of_range("Index " + std::to_string(index) +
                                    " is outside the list of " + std::to_string(_list.size()) +
                                    " elements");
        }
        return _list[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const { return Item(index); }

    int Count() const { return static_cast<int>(_list.size()); }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _list.size()); }

    int Value() const override { return Count(); }

    Common::Utils::DisposablePtr Bind(Common::Utils::Callback<int> onChange) override {
        if (onChange) {
            onChange(Count());
        }
        return Subscribe(std::move(onChange));
    }

    Common::Utils::DisposablePtr Subscribe(Common::Utils::Callback<int> onChange) override {
        return _onChange->Subscribe(std::move(onChange));
    }

    void Unsubscribe(const Common::Utils::Callback<int>& onChange) override {
        _onChange->Unsubscribe(onChange);
    }

    void Add(T item) {
        _list.push_back(std::move(item));
        ++_version;
        Notify();
    }

    // Appends the items in their order, then notifies once. The items are taken before the list
    // changes, so a list may append its own elements.
    template <typename Range>
        requires requires(const Range& r) {
            { *std::begin(r) } -> std::convertible_to<T>;
            std::end(r);
        }
    void AddRange(const Range& items) {
        std::vector<T> added;
        for (auto&& item : items) {
            added.push_back(item);
        }
        if (!added.empty()) {
            _list.insert(_list.end(), std::make_move_iterator(added.begin()),
                         std::make_move_iterator(added.end()));
            ++_version;
        }
        Notify();
    }
    void AddRange(std::initializer_list<T> items) {
        AddRange(std::vector<T>(items));
    }

    // Removes the first element equal to `item` (objects held by pointer: the same object).
    void Remove(const T& item) {
        for (auto it = _list.begin(); it != _list.end(); ++it) {
            if (ValuesEqual(*it, item)) {
                _list.erase(it);
                ++_version;
                break;
            }
        }
        Notify();
    }

    void Clear() {
        if (!_list.empty()) {
            _list.clear();
            ++_version;
        }
        Notify();
    }

    // Enumerates in list order and checks at every step that the list has not changed since
    // the enumeration began.
    class Iterator final {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;

        reference operator*() const {
            Check();
            return _owner->_list[_index];
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            a.Check();
            return a._owner == b._owner && a._index == b._index;
        }

    private:
        friend class ReactiveList;
        Iterator(const ReactiveList* owner, std::size_t index)
            : _owner(owner), _index(index), _version(owner->_version) {}

        void Check() const {
            if (_owner != nullptr && _owner->_version != _version) {
                throw std::logic_error("The list was changed during its enumeration");
            }
        }

        const ReactiveList* _owner = nullptr;
        std::size_t _index = 0;
        std::uint64_t _version = 0;
    };

private:
    void Notify() { _onChange->Notify(Count()); }

    std::vector<T> _list;
    std::shared_ptr<SubscriberList<int>> _onChange;
    std::uint64_t _version = 0;
};

} // namespace Utils::Reactive
