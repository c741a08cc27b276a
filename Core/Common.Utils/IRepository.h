#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common.Utils/IReadOnlyRepository.h"

namespace Common::Utils {

// A store of items keyed by their id. Failures throw GameException with these messages, before
// anything is changed:
//   "Item is null"                                           an empty item pointer
//   "Element with id <id> is already added to repository"   Add of a stored id
//   "Element with id <id> was not found in repository"      Remove of an absent id
// The range forms work one element at a time and stop at the first failure: the elements before
// it stay added or removed.
template <RepositoryItem T>
class IRepository : public IReadOnlyRepository<T> {
public:
    virtual void Add(std::shared_ptr<T> item) = 0;
    virtual void AddRange(const std::vector<std::shared_ptr<T>>& items) = 0;
    virtual void Remove(const std::shared_ptr<T>& item) = 0;
    virtual void Remove(std::string_view id) = 0;
    virtual void RemoveRange(const std::vector<std::shared_ptr<T>>& items) = 0;
    virtual void RemoveRange(const std::vector<std::string>& ids) = 0;
    virtual void Clear() = 0;
};

} // namespace Common::Utils
