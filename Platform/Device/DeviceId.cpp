/*
 * Works out one identifier string for the device and registers it with the log as a secret. A
 * non-empty override is returned unhashed; otherwise the application id is hashed with the
 * system's machine id, or with a random id from the config folder when no machine id can be read.
 * That small file is the only state kept here between runs.
 */
#include "Platform/Device/DeviceId.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nettle/sha2.h>
#include <sys/random.h>

#include "Platform/Log/Log.h"

namespace Platform::Device {

namespace {

// The high half of each byte goes first, so 0xA3 becomes "a3".
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

// Nettle's plain SHA-256: OpenSSL's digests first load its provider machinery, some 250 KiB of
// code and 60 KiB of heap kept for the whole run, for this one hash at launch.
std::string Sha256Hex(const std::string& text) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

// Strips both ends; a text of nothing but whitespace is emptied by the first loop and comes back
// empty.
std::string Trimmed(std::string text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) {
        ++start;
    }
    return text.substr(start);
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // Takes at most the first 256 bytes. A shorter file makes read() fail, but gcount() still
    // tells how much arrived, and the resize drops the unused zeros.
    std::string content(256, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(file.gcount()));
    std::string text = Trimmed(content);
    // A blank file counts as a missing one, so callers fall back instead of using an empty id.
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

std::filesystem::path DefaultConfigDirectory() {
    // Only an absolute path is accepted: an empty or relative value falls through to HOME, and
    // with neither the result is an empty path, on which DeviceUniqueIdentifier throws.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "orvel";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".config" / "orvel";
    }
    return {};
}

// A random id kept in the config folder, made on first use.
std::string StoredGeneratedId(const std::filesystem::path& directory) {
    std::filesystem::path file = directory / "device-id";
    if (auto existing = ReadSmallFile(file)) {
        return *existing;
    }
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::runtime_error("Cannot generate a device identifier");
    }
    std::string id = Hex(bytes.data(), bytes.size());
    std::error_code error;
    // This overload reports errors without throwing; a folder that could not be made shows up as
    // the file failing to open, and the id then serves this run only.
    std::filesystem::create_directories(directory, error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) {
        out << id << '\n';
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     error);
    } else {
        Log::Warning("Cannot keep the generated device identifier in " + directory.string());
    }
    return id;
}

} // namespace

DeviceIdOptions DeviceIdOptions::FromEnvironment() {
    DeviceIdOptions options;
    if (const char* value = std::getenv("ORVEL_DEVICE_ID"); value != nullptr && *value != '\0') {
        options.overrideId = value;
    }
    return options;
}

std::string DeviceUniqueIdentifier(const DeviceIdOptions& options) {
    std::string id;
    if (options.overrideId && !options.overrideId->empty()) {
        id = *options.overrideId;
    } else {
        std::optional<std::string> machine = ReadSmallFile(options.machineIdPath);
        if (!machine) {
            std::filesystem::path directory =
                options.configDirectory.empty() ? DefaultConfigDirectory() : options.configDirectory;
            if (directory.empty()) {
                throw std::runtime_error("No machine id and no config folder for a device identifier");
            }
            machine = StoredGeneratedId(directory);
        }
        // Changing the order or the separator would give existing devices a different identifier.
        id = Sha256Hex(options.applicationId + ":" + *machine);
    }
    // Runs for an override too, before any caller has the id.
    Log::RegisterSecret(id);
    return id;
}

} // namespace Platform::Device
