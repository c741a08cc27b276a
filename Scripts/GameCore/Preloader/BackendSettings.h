#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameCore::Preloader {

// Where the run's backend and store page are. Each value comes from the command line if given
// there, else from the environment, else the default:
//
//   --backend-url URL      ORVEL_BACKEND_URL      http://127.0.0.1:8080/ (the test backend)
//   --backend-ca FILE      ORVEL_BACKEND_CA       the system's certificates
//   --store-url URL        ORVEL_STORE_URL        the game's store page
struct BackendSettings {
    static constexpr std::string_view DefaultBaseUrl = "http://127.0.0.1:8080/";
    static constexpr std::string_view DefaultStoreUrl =
        "https://play.google.com/store/apps/details?id=com.quillmoor.vantrel";

    std::string BaseUrl{DefaultBaseUrl};
    // Where BaseUrl came from: the flag or the variable, empty for the default.
    std::string BaseUrlSource;
    std::optional<std::string> CaFile;
    // Where CaFile came from: the flag or the variable.
    std::string CaFileSource;
    std::string GooglePlayLink{DefaultStoreUrl};

    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // Arguments other than these flags are left for others to read. A flag without its value is
    // ignored.
    static BackendSettings Read(const std::vector<std::string>& arguments, const Environment& environment);
    // The process environment.
    static std::optional<std::string> ProcessEnvironment(const char* name);

    // Throws std::invalid_argument, naming the setting and why the transport would refuse its
    // value, when the base URL is not one it accepts (the value itself is not repeated: it may
    // carry credentials) or the certificate file cannot serve (see Platform/Http/CaFile.h).
    void Check() const;
};

} // namespace GameCore::Preloader
