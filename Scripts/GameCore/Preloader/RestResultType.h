#pragma once

#include <cstdint>

namespace GameCore::Preloader {

// How one backend call ended. The transport produces only Success and Disconnected; callers still
// handle Error.
enum class RestResultType : std::int32_t {
    Success = 0,
    Error = 1,
    Disconnected = 2,
};

} // namespace GameCore::Preloader
