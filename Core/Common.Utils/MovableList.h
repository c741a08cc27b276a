#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Utils {

// A list of ids that keeps each id at most once. Its own operations fail, before any change, with
// GameException "Item already exists at list" or "Item doesn't exist at list"; an index outside
// the list throws std::out_of_range and changes nothing.
class MovableList final {
public:
    MovableList() = default;

    std::int32_t Count() const { return static_cast<std::int32_t>(_items.size()); }
    const std::string& operator[](std::int32_t index) const;
    bool Contains(const std::string& id) const;
    std::int32_t IndexOf(const std::string& id) const; // -1 when absent
    std::vector<std::string>::const_iterator begin() const { return _items.begin(); }
    std::vector<std::string>::const_iterator end() const { return _items.end(); }
    const std::vector<std::string>& Items() const { return _items; }

    void AddItem(const std::string& id);
    // `index` may be Count(), which appends.
    void InsertItem(const std::string& id, std::int32_t index);
    // ListExtensions::Move of this list: the id goes to `index`, counted after taking it out.
    void MoveItem(const std::string& id, std::int32_t index);
    void RemoveItem(const std::string& id);

private:
    std::vector<std::string> _items;
};

} // namespace Common::Utils
