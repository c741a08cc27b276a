#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Common::Utils {

// A list of slots, each holding an id or nothing (an empty slot is not an empty string). The
// player's field is one of 64 slots. Every index is checked: one outside the list throws
// std::out_of_range.
class Inventory final {
public:
    using Slot = std::optional<std::string>;
    class ContentView;

    Inventory() = default;
    // `size` empty slots; a negative size throws std::invalid_argument.
    explicit Inventory(std::int32_t size);

    std::int32_t Count() const { return static_cast<std::int32_t>(_slots.size()); }
    Slot& operator[](std::int32_t index) { return _slots[Checked(index)]; }
    const Slot& operator[](std::int32_t index) const { return _slots[Checked(index)]; }

    void Add(Slot id) { _slots.push_back(std::move(id)); }
    // `index` may be Count(), which appends.
    void Insert(std::int32_t index, Slot id);
    void RemoveAt(std::int32_t index);
    void Clear() { _slots.clear(); }

    std::vector<Slot>::const_iterator begin() const { return _slots.begin(); }
    std::vector<Slot>::const_iterator end() const { return _slots.end(); }

    // The ids of the filled slots in slot order, read from the live list while enumerated.
    ContentView GetContent() const;
    // Exchanges two slots, either of which may be empty.
    void Swap(std::int32_t index1, std::int32_t index2);

private:
    std::size_t Checked(std::int32_t index) const;

    std::vector<Slot> _slots;
};

class Inventory::ContentView {
public:
    class Iterator final {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::string;
        using reference = const std::string&;
        using pointer = const std::string*;

        Iterator() = default;
        Iterator(const Inventory* inventory, std::size_t index) : _inventory(inventory), _index(Next(inventory, index)) {}

        // Throws std::logic_error when the list changed under the enumeration so that the slot is
        // gone or empty.
        const std::string& operator*() const;
        const std::string* operator->() const { return &**this; }
        Iterator& operator++() {
            _index = Next(_inventory, _index + 1);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._index == b._index; }

    private:
        static constexpr std::size_t End = static_cast<std::size_t>(-1);
        static std::size_t Next(const Inventory* inventory, std::size_t index);

        const Inventory* _inventory = nullptr;
        std::size_t _index = End;
    };

    explicit ContentView(const Inventory& inventory) : _inventory(&inventory) {}
    Iterator begin() const { return Iterator(_inventory, 0); }
    Iterator end() const { return Iterator(); }
    std::vector<std::string> ToVector() const;

private:
    const Inventory* _inventory;
};

} // namespace Common::Utils
