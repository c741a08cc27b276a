/*
 * Keeps shared items in an ordered map under a copy of their id, and throws GameException for a
 * null item, a duplicate id or an id that is not found. The void form owns the map and does the
 * storing and finding; the two-type form derives from it and serves the same map again with items
 * converted to their read-only type. Enumeration goes through small View adapters that read the
 * map slot by slot, so nothing is copied when a view is taken. Get also remembers the slot it last
 * found, as a shortcut checked against the key before use.
 */
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common.Utils/GameException.h"
#include "Core/Common.Utils/IRepository.h"
#include "Core/Common.Utils/OrderedMap.h"

namespace Common::Utils {

// The default argument makes Repository<X> mean Repository<X, void>, which selects the partial
// specialization below. It must be declared before that specialization.
template <RepositoryItem T, typename TReadOnly = void>
class Repository;

// The one repository implementation. Game stores derive from it with their item type:
//
//     class MinerRepository : public Common::Utils::Repository<ModifiableMiner> {};
//
// GetAll lists items in the order they were added; after removals, an item added later takes
// the place of the most recently removed one.
template <RepositoryItem T>
class Repository<T, void> : public IRepository<T> {
public:
    // A copy's _view would still refer to the map of the object it was copied from. Deleting the
    // copy operations also leaves the class without implicit moves.
    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    void Add(std::shared_ptr<T> item) override;
    void AddRange(const std::vector<std::shared_ptr<T>>& items) override;
    void Remove(const std::shared_ptr<T>& item) override;
    void Remove(std::string_view id) override;
    void RemoveRange(const std::vector<std::shared_ptr<T>>& items) override;
    void RemoveRange(const std::vector<std::string>& ids) override;
    void Clear() override { _repository.Clear(); }

    std::int32_t Count() const override { return static_cast<std::int32_t>(_repository.Count()); }
    // The returned view keeps a pointer to _view, which is why the adapter is a member and not a
    // temporary.
    RepositoryView<T> GetAll() const override { return RepositoryView<T>(_view); }
    bool Has(std::string_view id) const override { return _repository.Contains(id); }
    std::shared_ptr<T> Get(std::string_view id) const override;
    bool TryGet(std::string_view id, std::shared_ptr<T>& item) const override;

protected:
    Repository() = default;

    using Map = OrderedMap<std::string, std::shared_ptr<T>>;
    // Derived stores get the map as const, so their changes still go through Add and Remove and
    // the checks made there.
    const Map& Items() const { return _repository; }

private:
    class View final : public RepositoryView<T>::ISource {
    public:
        explicit View(const Map& map) : _map(map) {}
        std::size_t SlotCount() const override { return _map.SlotCount(); }
        std::size_t FirstOccupied(std::size_t slot) const override { return _map.FirstOccupied(slot); }
        std::shared_ptr<T> ItemAt(std::size_t slot) const override { return _map.SlotAt(slot).second; }
        std::size_t ItemCount() const override { return _map.Count(); }
        std::uint64_t Version() const override { return _map.Version(); }

    private:
        const Map& _map;
    };

    Map _repository;
    // Declared after _repository because it binds a reference to it.
    View _view{_repository};
    // The slot Get found last: the same id is asked for again and again (the player's records by
    // the session token, every frame), and comparing it to the slot's key spares hashing it.
    // Atomic so that concurrent readers stay well defined.
    mutable std::atomic<std::size_t> _lastSlot{static_cast<std::size_t>(-1)};
};

namespace Detail {

// Gives a class a second IReadOnlyRepository face whose Get and GetAll differ from the first
// only in their return type, which one C++ class cannot declare twice.
template <RepositoryItem TReadOnly>
class ReadOnlyRepositoryFace : public IReadOnlyRepository<TReadOnly> {
public:
    // These two are final and forward to virtuals with names of their own, which a derived class
    // can override beside a Get and GetAll that return the modifiable type.
    RepositoryView<TReadOnly> GetAll() const final { return ReadOnlyGetAll(); }
    std::shared_ptr<TReadOnly> Get(std::string_view id) const final { return ReadOnlyGet(id); }

protected:
    virtual RepositoryView<TReadOnly> ReadOnlyGetAll() const = 0;
    virtual std::shared_ptr<TReadOnly> ReadOnlyGet(std::string_view id) const = 0;
};

} // namespace Detail

// A repository of modifiable items that also serves them, the same objects, as their read-only
// type: `IReadOnlyRepository<TReadOnly>& readOnly = repository;`.
template <RepositoryItem T, typename TReadOnly>
class Repository : public Repository<T, void>, public Detail::ReadOnlyRepositoryFace<TReadOnly> {
    // The conversions from shared_ptr<T> to shared_ptr<TReadOnly> below depend on this.
    static_assert(std::derived_from<T, TReadOnly>, "the modifiable item must derive from its read-only type");

public:
    Repository() = default;

    using Repository<T, void>::GetAll;
    using Repository<T, void>::Get;
    using Repository<T, void>::TryGet;

    // Count and Has are inherited from both bases, and one override answers for both. The
    // qualified call is needed: a plain Count() here would call itself without end.
    std::int32_t Count() const override { return Repository<T, void>::Count(); }
    bool Has(std::string_view id) const override { return Repository<T, void>::Has(id); }
    bool TryGet(std::string_view id, std::shared_ptr<TReadOnly>& item) const override;

protected:
    RepositoryView<TReadOnly> ReadOnlyGetAll() const override { return RepositoryView<TReadOnly>(_readOnlyView); }
    // Get here is the modifiable one named by the using declaration above, so this path shares its
    // remembered slot and its exception for an unknown id. The result converts to the read-only
    // pointer and still shares ownership.
    std::shared_ptr<TReadOnly> ReadOnlyGet(std::string_view id) const override { return Get(id); }

private:
    using Map = typename Repository<T, void>::Map;

    class View final : public RepositoryView<TReadOnly>::ISource {
    public:
        explicit View(const Map& map) : _map(map) {}
        std::size_t SlotCount() const override { return _map.SlotCount(); }
        std::size_t FirstOccupied(std::size_t slot) const override { return _map.FirstOccupied(slot); }
        std::shared_ptr<TReadOnly> ItemAt(std::size_t slot) const override { return _map.SlotAt(slot).second; }
        std::size_t ItemCount() const override { return _map.Count(); }
        std::uint64_t Version() const override { return _map.Version(); }

    private:
        const Map& _map;
    };

    // The base class is built first, so the map already exists when this binds to it.
    View _readOnlyView{this->Items()};
};

// ---- implementation -------------------------------------------------------------------------

namespace Detail {

// The tail brings its own leading space: id "x7" with " was not found in repository" gives
// "Element with id x7 was not found in repository".
inline std::string RepositoryMessage(std::string_view id, std::string_view tail) {
    std::string message = "Element with id ";
    message.append(id).append(tail);
    return message;
}

} // namespace Detail

template <RepositoryItem T>
void Repository<T, void>::Add(std::shared_ptr<T> item) {
    if (!item) {
        throw GameException("Item is null");
    }
    const std::string& id = item->Id();
    if (_repository.Contains(id)) {
        throw GameException(Detail::RepositoryMessage(id, " is already added to repository"));
    }
    // The key needs a string of its own, as the item that supplied the id is moved away in the
    // next call.
    std::string key = id;
    _repository.Add(std::move(key), std::move(item));
}

template <RepositoryItem T>
void Repository<T, void>::AddRange(const std::vector<std::shared_ptr<T>>& items) {
    // Not all-or-nothing: for new ids a, b, a the first two are stored, then the third throws and
    // they stay.
    for (const std::shared_ptr<T>& item : items) {
        Add(item);
    }
}

// Matches by id, not by pointer: another object with the same id removes the stored one.
template <RepositoryItem T>
void Repository<T, void>::Remove(const std::shared_ptr<T>& item) {
    if (!item) {
        throw GameException("Item is null");
    }
    // The id is copied: removing may release the last reference to the item.
    std::string id = item->Id();
    Remove(std::string_view(id));
}

template <RepositoryItem T>
void Repository<T, void>::Remove(std::string_view id) {
    if (!_repository.Remove(id)) {
        throw GameException(Detail::RepositoryMessage(id, " was not found in repository"));
    }
}

template <RepositoryItem T>
void Repository<T, void>::RemoveRange(const std::vector<std::shared_ptr<T>>& items) {
    for (const std::shared_ptr<T>& item : items) {
        Remove(item);
    }
}

template <RepositoryItem T>
void Repository<T, void>::RemoveRange(const std::vector<std::string>& ids) {
    // Stops at the first id not found, a repeated one included; earlier removals stand.
    for (const std::string& id : ids) {
        Remove(std::string_view(id));
    }
}

template <RepositoryItem T>
std::shared_ptr<T> Repository<T, void>::Get(std::string_view id) const {
    // Relaxed order is enough because the slot is only a hint, verified below.
    const std::size_t last = _lastSlot.load(std::memory_order_relaxed);
    if (_repository.IsOccupied(last)) {
        const auto& [key, item] = _repository.SlotAt(last);
        // A slot can be reused, so being occupied proves nothing. If "a" was found in slot 3, then
        // removed and "b" took its place, Get("a") sees key "b" and goes on to the full lookup.
        // This is why removals need not reset the hint.
        if (key == id) {
            return item;
        }
    }
    const std::int32_t slot = _repository.SlotOf(id);
    if (slot < 0) {
        throw GameException(Detail::RepositoryMessage(id, " was not found in repository"));
    }
    // Reached only on success, so a failed lookup leaves the earlier hint in place.
    _lastSlot.store(static_cast<std::size_t>(slot), std::memory_order_relaxed);
    return _repository.SlotAt(static_cast<std::size_t>(slot)).second;
}

template <RepositoryItem T>
bool Repository<T, void>::TryGet(std::string_view id, std::shared_ptr<T>& item) const {
    const std::shared_ptr<T>* found = _repository.Find(id);
    if (found == nullptr) {
        // Clears whatever the caller's pointer held, so a miss never leaves an old item in it.
        item.reset();
        return false;
    }
    item = *found;
    return true;
}

template <RepositoryItem T, typename TReadOnly>
bool Repository<T, TReadOnly>::TryGet(std::string_view id, std::shared_ptr<TReadOnly>& item) const {
    // A shared_ptr<TReadOnly> cannot bind to the base's shared_ptr<T>& parameter, hence the local.
    // On a miss it is null, and so is the caller's item after the move.
    std::shared_ptr<T> found;
    bool stored = Repository<T, void>::TryGet(id, found);
    item = std::move(found);
    return stored;
}

} // namespace Common::Utils
