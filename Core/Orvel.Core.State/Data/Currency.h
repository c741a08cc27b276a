#pragma once

#include <cstdint>

namespace Orvel::Core::State::Data {

// How something is paid; Ads means by watching an advertisement.
enum class Currency : std::int32_t {
    Money = 0,
    Gems = 1,
    Ads = 2,
};

} // namespace Orvel::Core::State::Data
