/*
 * Resolves the run's settings in two separate phases. Read fills a settings object through one
 * helper, Take, and checks no value. Check then tests the base URL and the certificate file, so it
 * has to be called after Read for a bad value to be refused.
 */
#include "Scripts/GameCore/Preloader/BackendSettings.h"

#include "Platform/Http/CaFile.h"
#include "Platform/Http/UrlPolicy.h"

#include <cstdlib>
#include <stdexcept>

namespace GameCore::Preloader {
namespace {

std::optional<std::string> FlagValue(const std::vector<std::string>& arguments, std::string_view flag) {
    std::optional<std::string> value;
    // Stopping one short of the end means arguments[i + 1] exists, and an empty list is not
    // entered. The loop runs on after a match, so the last one wins: "--store-url A --store-url B"
    // gives B.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == flag) {
            value = arguments[i + 1];
        }
    }
    return value;
}

// The name of the setting that gave the value, or empty when the target kept its default.
std::string Take(std::string& target, const std::vector<std::string>& arguments, std::string_view flag,
                 const BackendSettings::Environment& environment, const char* variable) {
    if (auto value = FlagValue(arguments, flag)) {
        target = std::move(*value);
        return std::string(flag);
    }
    // An empty Environment counts as no variable set; calling it would throw
    // std::bad_function_call.
    if (auto fromEnvironment = environment ? environment(variable) : std::nullopt) {
        target = std::move(*fromEnvironment);
        return variable;
    }
    return {};
}

} // namespace

BackendSettings BackendSettings::Read(const std::vector<std::string>& arguments, const Environment& environment) {
    BackendSettings settings;
    settings.BaseUrlSource = Take(settings.BaseUrl, arguments, "--backend-url", environment, "ORVEL_BACKEND_URL");
    Take(settings.GooglePlayLink, arguments, "--store-url", environment, "ORVEL_STORE_URL");
    std::string caFile;
    const std::string caSource = Take(caFile, arguments, "--backend-ca", environment, "ORVEL_BACKEND_CA");
    // An empty path leaves CaFile absent, so Check skips the certificate test.
    if (!caFile.empty()) {
        settings.CaFile = std::move(caFile);
        settings.CaFileSource = caSource;
    }
    return settings;
}

void BackendSettings::Check() const {
    if (const auto problem = Platform::Http::FindBaseUrlProblem(BaseUrl)) {
        const std::string setting = BaseUrlSource.empty() ? "the default backend URL" : BaseUrlSource;
        throw std::invalid_argument(setting + " refused: " + *problem);
    }
    if (CaFile) {
        if (const auto problem = Platform::Http::FindCaFileProblem(*CaFile)) {
            throw std::invalid_argument(CaFileSource + " refused: " + *problem);
        }
    }
}

std::optional<std::string> BackendSettings::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so Take keeps the default.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace GameCore::Preloader
