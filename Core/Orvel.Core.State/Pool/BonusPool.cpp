/*
 * Reuses returned bonus ids per kind, last in first out, and makes a new UUID text when that kind
 * has no bag or an empty one.
 */
#include "Core/Orvel.Core.State/Pool/BonusPool.h"

#include "Core/Orvel.Core.State/Pool/IdText.h"

namespace Orvel::Core::State::Pool {

std::string BonusPool::Take(Data::BoostType type) {
    std::lock_guard<std::mutex> guard(_lock);
    auto bag = _free.find(type);
    if (bag != _free.end() && !bag->second.empty()) {
        std::string id = std::move(bag->second.back());
        bag->second.pop_back();
        return id;
    }
    return NewIdText();
}

void BonusPool::Return(Data::BoostType type, std::string bonusId) {
    std::lock_guard<std::mutex> guard(_lock);
    _free[type].push_back(std::move(bonusId));
}

} // namespace Orvel::Core::State::Pool
