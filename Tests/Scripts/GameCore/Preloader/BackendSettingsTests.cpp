/*
 * Pins the order in which backend settings are resolved: a command-line flag wins over an
 * environment variable, which wins over the built-in default. The environment is passed in as a
 * lookup function, so results do not depend on the machine running the tests.
 */
#include "Scripts/GameCore/Preloader/BackendSettings.h"

#include <gtest/gtest.h>

#include <map>

using GameCore::Preloader::BackendSettings;

namespace {

// The map is captured by value because the returned function outlives the parameter. A missing
// name gives nullopt, which differs from a variable set to an empty string.
BackendSettings::Environment EnvironmentOf(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
}

} // namespace

TEST(BackendSettingsTest, DefaultsPointAtTheLocalTestBackend) {
    const auto settings = BackendSettings::Read({}, EnvironmentOf({}));
    EXPECT_EQ(settings.BaseUrl, "http://127.0.0.1:8080/");
    // The certificate file has no default and stays unset, unlike the two addresses.
    EXPECT_EQ(settings.CaFile, std::nullopt);
    EXPECT_EQ(settings.GooglePlayLink, BackendSettings::DefaultStoreUrl);
}

TEST(BackendSettingsTest, TheCommandLineWinsOverTheEnvironment) {
    const auto environment = EnvironmentOf({{"ORVEL_BACKEND_URL", "https://env.example.com/"},
                                            {"ORVEL_BACKEND_CA", "/env/ca.pem"},
                                            {"ORVEL_STORE_URL", "https://store.example.com/env"}});
    // An argument that is none of the settings flags does not disturb the result.
    const auto fromEnvironment = BackendSettings::Read({"orvel", "--headless"}, environment);
    EXPECT_EQ(fromEnvironment.BaseUrl, "https://env.example.com/");
    EXPECT_EQ(fromEnvironment.CaFile, "/env/ca.pem");
    EXPECT_EQ(fromEnvironment.GooglePlayLink, "https://store.example.com/env");

    const auto fromFlags = BackendSettings::Read(
        {"orvel", "--backend-url", "https://flag.example.com/", "--backend-ca", "/flag/ca.pem", "--store-url", "s"},
        environment);
    EXPECT_EQ(fromFlags.BaseUrl, "https://flag.example.com/");
    EXPECT_EQ(fromFlags.CaFile, "/flag/ca.pem");
    EXPECT_EQ(fromFlags.GooglePlayLink, "s");
}

TEST(BackendSettingsTest, AFlagWithoutItsValueIsIgnored) {
    // The flag is the last argument, so nothing follows it to read; the default stays in force and
    // no error is raised.
    const auto settings = BackendSettings::Read({"orvel", "--backend-url"}, EnvironmentOf({}));
    EXPECT_EQ(settings.BaseUrl, BackendSettings::DefaultBaseUrl);
}
