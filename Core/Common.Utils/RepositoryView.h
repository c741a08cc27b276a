#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Common::Utils {

// A live view of a repository's items in its enumeration order: items added or removed after the
// view was taken show up in it. Changing the repository while the view is being enumerated makes
// the enumeration's next step throw std::logic_error. The view must not outlive its repository.
template <typename T>
class RepositoryView final {
public:
    // What a view reads: the store's slots in enumeration order, some of them empty.
    class ISource {
    public:
        virtual ~ISource() = default;
        virtual std::size_t SlotCount() const = 0;
        virtual std::size_t FirstOccupied(std::size_t slot) const = 0;
        virtual std::shared_ptr<T> ItemAt(std::size_t slot) const = 0;
        virtual std::size_t ItemCount() const = 0;
        virtual std::uint64_t Version() const = 0;
    };

    class Iterator final {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::shared_ptr<T>;
        using reference = std::shared_ptr<T>;
        using pointer = void;

        Iterator() = default;
        Iterator(const ISource* source, std::size_t slot)
            : _source(source), _slot(slot), _version(source->Version()) {}

        std::shared_ptr<T> operator*() const {
            Check();
            return _source->ItemAt(_slot);
        }
        Iterator& operator++() {
            Check();
            _slot = _source->FirstOccupied(_slot + 1);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a._source == b._source && a._slot == b._slot;
        }

    private:
        void Check() const {
            if (_source->Version() != _version || _slot >= _source->SlotCount()) {
                throw std::logic_error("Collection was modified; enumeration operation may not execute.");
            }
        }

        const ISource* _source = nullptr;
        std::size_t _slot = 0;
        std::uint64_t _version = 0;
    };

    explicit RepositoryView(const ISource& source) : _source(&source) {}

    Iterator begin() const { return Iterator(_source, _source->FirstOccupied(0)); }
    Iterator end() const { return Iterator(_source, _source->SlotCount()); }
    std::size_t Count() const { return _source->ItemCount(); }
    bool Empty() const { return Count() == 0; }

    // A snapshot of the items as they stand now.
    std::vector<std::shared_ptr<T>> ToVector() const {
        std::vector<std::shared_ptr<T>> items;
        items.reserve(Count());
        for (std::shared_ptr<T> item : *this) {
            items.push_back(std::move(item));
        }
        return items;
    }

private:
    const ISource* _source;
};

} // namespace Common::Utils
