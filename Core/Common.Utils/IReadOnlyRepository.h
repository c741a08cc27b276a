#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Core/Common.Utils/IRepositoryItem.h"
#include "Core/Common.Utils/RepositoryView.h"

namespace Common::Utils {

template <typename T>
concept RepositoryItem = std::derived_from<T, IRepositoryItem>;

// Reading access to a store of items keyed by their id (compared exactly, case-sensitive). The
// store hands out the objects it holds: an item taken with Get and changed is changed in the store.
template <RepositoryItem T>
class IReadOnlyRepository {
public:
    virtual ~IReadOnlyRepository() = default;

    virtual std::int32_t Count() const = 0;
    // A live view of the stored items in the store's enumeration order.
    virtual RepositoryView<T> GetAll() const = 0;
    virtual bool Has(std::string_view id) const = 0;
    // Throws GameException "Element with id <id> was not found in repository" when absent.
    virtual std::shared_ptr<T> Get(std::string_view id) const = 0;
    // True and the item when stored; false and an empty pointer otherwise.
    virtual bool TryGet(std::string_view id, std::shared_ptr<T>& item) const = 0;
};

} // namespace Common::Utils
