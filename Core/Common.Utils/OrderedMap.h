#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common::Utils {

// Hash used by OrderedMap by default. For string keys it also hashes std::string_view and
// const char*, so a lookup by view allocates nothing.
template <typename K>
struct OrderedMapHash : std::hash<K> {};

template <>
struct OrderedMapHash<std::string> {
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// The table's bucket is the hash's low bits, and the standard hash of an integer is the integer
// itself: keys that share their low bits (multiples of 65536, say) would all land in one bucket
// and make every lookup a scan. Integers and enumerations are mixed (the splitmix64 finaliser) so
// that every bit of the key reaches the low bits.
template <typename K>
    requires std::is_integral_v<K> || std::is_enum_v<K>
struct OrderedMapHash<K> {
    std::size_t operator()(K key) const {
        std::uint64_t mixed;
        if constexpr (std::is_enum_v<K>) {
            mixed = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<K>>(key));
        } else {
            mixed = static_cast<std::uint64_t>(key);
        }
        mixed ^= mixed >> 30;
        mixed *= 0xbf58476d1ce4e5b9ULL;
        mixed ^= mixed >> 27;
        mixed *= 0x94d049bb133111ebULL;
        mixed ^= mixed >> 31;
        return static_cast<std::size_t>(mixed);
    }
};

// A hash map that enumerates its entries in the game's dictionary order: the order of insertion as
// long as nothing was removed; after removals a new entry takes the slot of the most recently
// removed one (removed slots are reused last-in, first-out). Every registry and configuration
// table whose listing order matters is one of these.
//
//     OrderedMap<std::string, int> map;
//     map.Add("a", 1);                  // throws std::invalid_argument when "a" is already there
//     map.TryAdd("b", 2);               // false when "b" is already there
//     map.Set("a", 3);                  // adds or replaces
//     if (int* value = map.Find("a")) { ... }
//     for (auto& [key, value] : map) { ... }
//
// Any change (Add, TryAdd, Set, operator[] adding, Remove, Clear) invalidates running
// enumerations: their next step throws std::logic_error instead of touching stale memory.
// Pointers and references to values stay valid until the next change.
template <typename K, typename V, typename Hash = OrderedMapHash<K>, typename Equal = std::equal_to<>>
class OrderedMap final {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    template <bool Const>
    class Iterator;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedMap() = default;

    std::size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }

    // Adds the entry when the key is new; returns false and changes nothing otherwise.
    bool TryAdd(K key, V value);
    // Adds the entry; a key already present throws std::invalid_argument and changes nothing.
    void Add(K key, V value);
    // Adds the entry or replaces the value of the present key; returns the stored value.
    V& Set(K key, V value);
    // The value of the key, adding a value-initialised one when absent.
    V& operator[](const K& key);

    template <typename Q>
    V* Find(const Q& key);
    template <typename Q>
    const V* Find(const Q& key) const;
    template <typename Q>
    bool Contains(const Q& key) const { return FindIndex(key) >= 0; }
    // Copies the value into `out` when present.
    template <typename Q>
    bool TryGet(const Q& key, V& out) const;
    // The value of the key; an absent key throws std::out_of_range.
    template <typename Q>
    V& At(const Q& key);
    template <typename Q>
    const V& At(const Q& key) const;

    // Removes the entry; false when the key was absent.
    template <typename Q>
    bool Remove(const Q& key);
    void Clear();

    iterator begin() { return iterator(this, FirstOccupied(0)); }
    iterator end() { return iterator(this, _entries.size()); }
    const_iterator begin() const { return const_iterator(this, FirstOccupied(0)); }
    const_iterator end() const { return const_iterator(this, _entries.size()); }

    // Raised by every change; enumerations compare it to notice changes.
    std::uint64_t Version() const { return _version; }

    // Slot-level access for views that enumerate the map through another type. Slots run from 0 to
    // SlotCount() - 1; a slot of a removed entry is not occupied.
    std::size_t SlotCount() const { return _entries.size(); }
    bool IsOccupied(std::size_t slot) const { return slot < _entries.size() && _entries[slot].item.has_value(); }
    const value_type& SlotAt(std::size_t slot) const { return *_entries.at(slot).item; }
    value_type& SlotAt(std::size_t slot) { return *_entries.at(slot).item; }
    std::size_t FirstOccupied(std::size_t slot) const;
    // The slot holding the key, or -1 when it is absent.
    template <typename Q>
    std::int32_t SlotOf(const Q& key) const { return FindIndex(key); }

private:
    static constexpr std::int32_t None = -1;

    struct Entry {
        std::size_t hash = 0;
        std::int32_t next = None; // next entry of the bucket chain, or of the free list
        std::optional<value_type> item;
    };

    template <typename Q>
    std::int32_t FindIndex(const Q& key) const;
    std::size_t BucketOf(std::size_t hash) const { return hash & (_buckets.size() - 1); }
    std::int32_t Insert(K&& key, V&& value, std::size_t hash);
    void Grow();

    std::vector<std::int32_t> _buckets;
    std::vector<Entry> _entries;
    std::int32_t _freeList = None;
    std::size_t _freeCount = 0;
    std::size_t _count = 0;
    std::uint64_t _version = 0;
    [[no_unique_address]] Hash _hash;
    [[no_unique_address]] Equal _equal;
};

template <typename K, typename V, typename Hash, typename Equal>
template <bool Const>
class OrderedMap<K, V, Hash, Equal>::Iterator {
public:
    using Map = std::conditional_t<Const, const OrderedMap, OrderedMap>;
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = typename OrderedMap::value_type;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    Iterator(Map* map, std::size_t slot) : _map(map), _slot(slot), _version(map->_version) {}
    Iterator(Map* map, std::size_t slot, std::uint64_t version) : _map(map), _slot(slot), _version(version) {}
    operator Iterator<true>() const { return Iterator<true>(_map, _slot, _version); }

    reference operator*() const {
        Check();
        return _map->SlotAt(_slot);
    }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
        Check();
        _slot = _map->FirstOccupied(_slot + 1);
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._map == b._map && a._slot == b._slot; }

private:
    void Check() const {
        if (_map->_version != _version || _slot >= _map->_entries.size()) {
            throw std::logic_error("Collection was modified; enumeration operation may not execute.");
        }
    }

    Map* _map = nullptr;
    std::size_t _slot = 0;
    std::uint64_t _version = 0;
};

// ---- implementation -------------------------------------------------------------------------

template <typename K, typename V, typename Hash, typename Equal>
std::size_t OrderedMap<K, V, Hash, Equal>::FirstOccupied(std::size_t slot) const {
    while (slot < _entries.size() && !_entries[slot].item.has_value()) {
        ++slot;
    }
    return slot < _entries.size() ? slot : _entries.size();
}

template <typename K, typename V, typename Hash, typename Equal>
template <typename Q>
std::int32_t OrderedMap<K, V, Hash, Equal>::FindIndex(const Q& key) const {
    if (_count == 0) {
        return None;
    }
    std::size_t hash = _hash(key);
    for (std::int32_t i = _buckets[BucketOf(hash)]; i != None; i = _entries[i].next) {
        const Entry& entry = _entries[i];
        if (entry.hash == hash && _equal(entry.item->first, key)) {
            return i;
        }
    }
    return None;
}

template <typename K, typename V, typename Hash, typename Equal>
void OrderedMap<K, V, Hash, Equal>::Grow() {
    std::size_t size = _buckets.empty() ? 8 : _buckets.size() * 2;
    _buckets.assign(size, None);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.item.has_value()) {
            std::size_t bucket = BucketOf(entry.hash);
            entry.next = _buckets[bucket];
            _buckets[bucket] = static_cast<std::int32_t>(i);
        }
    }
    // The free list threads through removed entries only, which the loop above left untouched.
}

template <typename K, typename V, typename Hash, typename Equal>
std::int32_t OrderedMap<K, V, Hash, Equal>::Insert(K&& key, V&& value, std::size_t hash) {
    std::int32_t index;
    if (_freeCount > 0) {
        index = _freeList;
        _freeList = _entries[index].next;
        --_freeCount;
    } else {
        if (_entries.size() >= _buckets.size()) {
            Grow();
        }
        index = static_cast<std::int32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& entry = _entries[index];
    entry.hash = hash;
    entry.item.emplace(std::move(key), std::move(value));
    std::size_t bucket = BucketOf(hash);
    entry.next = _buckets[bucket];
    _buckets[bucket] = index;
    ++_count;
    ++_version;
    return index;
}

template <typename K, typename V, typename Hash, typename Equal>
bool OrderedMap<K, V, Hash, Equal>::TryAdd(K key, V value) {
    if (FindIndex(key) >= 0) {
        return false;
    }
    std::size_t hash = _hash(key);
    Insert(std::move(key), std::move(value), hash);
    return true;
}

template <typename K, typename V, typename Hash, typename Equal>
void OrderedMap<K, V, Hash, Equal>::Add(K key, V value) {
    if (!TryAdd(std::move(key), std::move(value))) {
        throw std::invalid_argument("An item with the same key has already been added.");
    }
}

template <typename K, typename V, typename Hash, typename Equal>
V& OrderedMap<K, V, Hash, Equal>::Set(K key, V value) {
    std::int32_t index = FindIndex(key);
    if (index >= 0) {
        _entries[index].item->second = std::move(value);
        ++_version;
        return _entries[index].item->second;
    }
    std::size_t hash = _hash(key);
    index = Insert(std::move(key), std::move(value), hash);
    return _entries[index].item->second;
}

template <typename K, typename V, typename Hash, typename Equal>
V& OrderedMap<K, V, Hash, Equal>::operator[](const K& key) {
    std::int32_t index = FindIndex(key);
    if (index < 0) {
        index = Insert(K(key), V{}, _hash(key));
    }
    return _entries[index].item->second;
}

template <typename K, typename V, typename Hash, typename Equal>
template <typename Q>
V* OrderedMap<K, V, Hash, Equal>::Find(const Q& key) {
    std::int32_t index = FindIndex(key);
    return index >= 0 ? &_entries[index].item->second : nullptr;
}

template <typename K, typename V, typename Hash, typename Equal>
template <typename Q>
const V* OrderedMap<K, V, Hash, Equal>::Find(const Q& key) const {
    std::int32_t index = FindIndex(key);
    return index >= 0 ? &_entries[index].item->second : nullptr;
}

template <typename K, typename V, typename Hash, typename Equal>
template <typename Q>
bool OrderedMap<K, V, Hash, Equal>::TryGet(const Q& key, V& out) const {
    const V* value = Find(key);
    if (value == nullptr) {
        return false;
    }
    out = *value;
    return true;
}

template <typename K, typename V, typename Hash, typename Equal>
template <typename Q>
V& OrderedMap<K, V, Hash, Equal>::At(const Q& key) {
    V* value = Find(key);
    if (value == nullptr) {
        throw std::out_of_range("The given key was not present in the map.");
    }
    return *value;
}

template <typename K, typename V, typename Hash, typename Equal>
template <typename Q>
const V& OrderedMap<K, V, Hash, Equal>::At(const Q& key) const {
    const V* value = Find(key);
    if (value == nullptr) {
        throw std::out_of_range("The given key was not present in the map.");
    }
    return *value;
}

template <typename K, typename V, typename Hash, typename Equal>
template <typename Q>
bool OrderedMap<K, V, Hash, Equal>::Remove(const Q& key) {
    if (_count == 0) {
        return false;
    }
    std::size_t hash = _hash(key);
    std::int32_t* link = &_buckets[BucketOf(hash)];
    while (*link != None) {
        std::int32_t index = *link;
        Entry& entry = _entries[index];
        if (entry.hash == hash && _equal(entry.item->first, key)) {
            *link = entry.next;
            entry.item.reset();
            entry.next = _freeList;
            _freeList = index;
            ++_freeCount;
            --_count;
            ++_version;
            return true;
        }
        link = &entry.next;
    }
    return false;
}

template <typename K, typename V, typename Hash, typename Equal>
void OrderedMap<K, V, Hash, Equal>::Clear() {
    if (_entries.empty()) {
        return;
    }
    _entries.clear();
    std::fill(_buckets.begin(), _buckets.end(), None);
    _freeList = None;
    _freeCount = 0;
    _count = 0;
    ++_version;
}

} // namespace Common::Utils
