#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvel::Core::State::Pool {

// Free miner ids by miner config id. A freed id comes back last in, first out; with none free a
// new UUID text is made. Take and Return hold the pool's lock for the whole lookup and change.
class MinerPool {
public:
    std::string Take(const std::string& configId);
    void Return(const std::string& configId, std::string minerId);

private:
    std::mutex _lock;
    std::unordered_map<std::string, std::vector<std::string>> _free;
};

} // namespace Orvel::Core::State::Pool
