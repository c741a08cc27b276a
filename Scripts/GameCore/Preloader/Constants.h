#pragma once

#include <string>
#include <string_view>

namespace GameCore::Preloader {

class Constants final {
public:
    // The client version the backend's version must equal, compared exactly.
    static constexpr std::string_view Version = "1.2.5";

    // The game's store page, opened by the outdated-client alert. A setting of the run (see
    // BackendSettings); the composition root sets it once at start.
    static const std::string& GooglePlayLink();
    static void SetGooglePlayLink(std::string link);
};

} // namespace GameCore::Preloader
