#pragma once

#include <string>

#include "Core/Orvel.Core.State/Pool/FreeIds.h"

namespace Orvel::Core::State::Pool {

// Free miner ids by miner config id. A freed id comes back last in, first out; with none free a
// new UUID text is made. Take and Return hold the pool's lock for the whole lookup and change.
class MinerPool final {
public:
    std::string Take(const std::string& configId) { return _free.Take(configId); }
    void Return(const std::string& configId, std::string minerId) { _free.Return(configId, std::move(minerId)); }

private:
    FreeIds<std::string> _free;
};

} // namespace Orvel::Core::State::Pool
