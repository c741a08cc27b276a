/*
 * Keeps a list of optional ids and enumerates the filled ones without copying them. Checked guards
 * access to existing slots, while Insert has a wider bound of its own. A ContentView holds a
 * pointer to the inventory, so the inventory must outlive its views and iterators.
 */
#include "Core/Common.Utils/Inventory.h"

#include <stdexcept>
#include <utility>

namespace Common::Utils {

Inventory::Inventory(std::int32_t size) {
    if (size < 0) {
        throw std::invalid_argument("Inventory size must not be negative");
    }
    _slots.resize(static_cast<std::size_t>(size));
}

std::size_t Inventory::Checked(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _slots.size()) {
        throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return static_cast<std::size_t>(index);
}

void Inventory::Insert(std::int32_t index, Slot id) {
    // An index equal to the size passes, unlike in Checked: with 3 slots, 3 appends and 4 throws.
    if (index < 0 || static_cast<std::size_t>(index) > _slots.size()) {
        throw std::out_of_range("Index must be within the bounds of the List.");
    }
    _slots.insert(_slots.begin() + index, std::move(id));
}

void Inventory::RemoveAt(std::int32_t index) {
    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
}

Inventory::ContentView Inventory::GetContent() const {
    return ContentView(*this);
}

void Inventory::Swap(std::int32_t index1, std::int32_t index2) {
    std::size_t first = Checked(index1);
    std::size_t second = Checked(index2);
    std::swap(_slots[first], _slots[second]);
}

// Finds the first filled slot at or after index. For slots [empty, a, empty, b] enumeration visits
// 1, then 3, then End. Returning End rather than the size makes an exhausted iterator equal to
// end(), whatever the list's length.
std::size_t Inventory::ContentView::Iterator::Next(const Inventory* inventory, std::size_t index) {
    if (inventory == nullptr) {
        return End;
    }
    const std::vector<Slot>& slots = inventory->_slots;
    while (index < slots.size() && !slots[index].has_value()) {
        ++index;
    }
    return index < slots.size() ? index : End;
}

const std::string& Inventory::ContentView::Iterator::operator*() const {
    if (_inventory == nullptr) {
        throw std::out_of_range("Enumeration has already ended.");
    }
    const std::vector<Slot>& slots = _inventory->_slots;
    // The slot was filled when Next chose it, so failing here means it was since removed or
    // emptied.
    if (_index >= slots.size() || !slots[_index].has_value()) {
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
    return *slots[_index];
}

std::vector<std::string> Inventory::ContentView::ToVector() const {
    std::vector<std::string> ids;
    for (const std::string& id : *this) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace Common::Utils
