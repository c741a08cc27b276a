/*
 * Reuses returned miner ids per config id, last in first out, with a new UUID text when none is
 * free.
 */
#include "Core/Orvel.Core.State/Pool/MinerPool.h"

#include "Core/Orvel.Core.State/Pool/IdText.h"

namespace Orvel::Core::State::Pool {

std::string MinerPool::Take(const std::string& configId) {
    std::lock_guard<std::mutex> guard(_lock);
    auto bag = _free.find(configId);
    if (bag != _free.end() && !bag->second.empty()) {
        std::string id = std::move(bag->second.back());
        bag->second.pop_back();
        return id;
    }
    return NewIdText();
}

void MinerPool::Return(const std::string& configId, std::string minerId) {
    std::lock_guard<std::mutex> guard(_lock);
    // The first return under a config id creates its bag. Return each freed id once, or two takers
    // could get the same one.
    _free[configId].push_back(std::move(minerId));
}

} // namespace Orvel::Core::State::Pool
