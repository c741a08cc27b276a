#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Device {

struct DeviceIdOptions {
    // Part of the hash, so that two applications on one machine get different identifiers.
    std::string applicationId = "orvel";
    // Used as it stands when set and not empty (tests, several players on one machine).
    std::optional<std::string> overrideId;
    std::filesystem::path machineIdPath = "/etc/machine-id";
    // Where a generated id is kept when the machine has none; empty: $XDG_CONFIG_HOME/orvel, else
    // $HOME/.config/orvel.
    std::filesystem::path configDirectory;

    // The defaults, with the override taken from ORVEL_DEVICE_ID when that is set.
    static DeviceIdOptions FromEnvironment();
};

// The device's unique identifier: stable per machine and application, never the raw machine id
// (a SHA-256 of the application id and the machine id, or of an id generated once and kept in
// the user's config folder), 64 lowercase hex digits. It is registered as a log secret.
std::string DeviceUniqueIdentifier(const DeviceIdOptions& options = DeviceIdOptions::FromEnvironment());

} // namespace Platform::Device
