#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Orvel.Core.State/Pool/IdText.h"

namespace Orvel::Core::State::Pool {

// Bags of free ids by key, behind one lock held for each whole lookup and change. The id most
// recently returned under a key comes back first; with none free, a new UUID text is made.
template <typename Key>
class FreeIds final {
public:
    std::string Take(const Key& key) {
        std::lock_guard<std::mutex> guard(_lock);
        auto bag = _free.find(key);
        if (bag != _free.end() && !bag->second.empty()) {
            std::string id = std::move(bag->second.back());
            bag->second.pop_back();
            return id;
        }
        return NewIdText();
    }

    void Return(const Key& key, std::string id) {
        std::lock_guard<std::mutex> guard(_lock);
        _free[key].push_back(std::move(id));
    }

private:
    std::mutex _lock;
    std::unordered_map<Key, std::vector<std::string>> _free;
};

} // namespace Orvel::Core::State::Pool
