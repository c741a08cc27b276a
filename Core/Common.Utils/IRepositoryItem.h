#pragma once

#include <string>

namespace Common::Utils {

// An item kept in a repository under its id. The id never changes while the item is stored.
class IRepositoryItem {
public:
    virtual ~IRepositoryItem() = default;
    virtual const std::string& Id() const = 0;
};

} // namespace Common::Utils
