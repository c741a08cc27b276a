#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Localization {

// The table of the game's texts by key, read from a JSON object of strings in the assets
// ({"text-relocate": "Relocate for {0}", ...}). A key the table lacks shows as the key itself.
class LocalizationTable {
public:
    // The table the game reads (one per run).
    static LocalizationTable& Shared();

    // Replaces the table. Throws std::runtime_error for unreadable or malformed input (not an
    // object, or a value that is not a string), leaving the table as it was.
    void LoadJson(std::string_view json);
    void LoadFile(const std::filesystem::path& path);

    bool Contains(std::string_view key) const;
    std::string Localize(std::string_view key) const;
    // The text of the key with its "{0}"... placeholders replaced.
    std::string Localize(std::string_view key, const std::vector<std::string>& arguments) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace Platform::Localization
