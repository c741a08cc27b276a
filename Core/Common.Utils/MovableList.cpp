/*
 * Keeps an ordered list of unique ids by checking for presence before each change. IndexOf is a
 * linear search that the other operations build on, directly or through Contains. The presence
 * check comes before the index check, so a call wrong on both counts reports GameException.
 */
#include "Core/Common.Utils/MovableList.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Common.Utils/GameException.h"
#include "Core/Common.Utils/ListExtensions.h"

namespace Common::Utils {

const std::string& MovableList::operator[](std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) {
        throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return _items[static_cast<std::size_t>(index)];
}

bool MovableList::Contains(const std::string& id) const {
    return IndexOf(id) >= 0;
}

std::int32_t MovableList::IndexOf(const std::string& id) const {
    auto found = std::find(_items.begin(), _items.end(), id);
    return found == _items.end() ? -1 : static_cast<std::int32_t>(found - _items.begin());
}

void MovableList::AddItem(const std::string& id) {
    if (Contains(id)) {
        throw GameException("Item already exists at list");
    }
    _items.push_back(id);
}

void MovableList::InsertItem(const std::string& id, std::int32_t index) {
    if (Contains(id)) {
        throw GameException("Item already exists at list");
    }
    // The size itself is a valid position here and appends.
    if (index < 0 || static_cast<std::size_t>(index) > _items.size()) {
        throw std::out_of_range("Index must be within the bounds of the List.");
    }
    _items.insert(_items.begin() + index, id);
}

void MovableList::MoveItem(const std::string& id, std::int32_t index) {
    if (!Contains(id)) {
        throw GameException("Item doesn't exist at list");
    }
    // Move would insert an id it did not find, hence the check above. With [a, b, c], moving a to
    // 2 first leaves [b, c] and then gives [b, c, a]; index 3 throws.
    ListExtensions::Move(_items, id, index);
}

void MovableList::RemoveItem(const std::string& id) {
    std::int32_t index = IndexOf(id);
    if (index < 0) {
        throw GameException("Item doesn't exist at list");
    }
    _items.erase(_items.begin() + index);
}

} // namespace Common::Utils
