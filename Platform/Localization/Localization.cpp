/*
 * Loads a table of texts from JSON and looks them up by key, falling back to the key itself.
 * LoadFile only reads the bytes and leaves parsing and validation to LoadJson; the formatting
 * overload of Localize passes the looked-up text on to FormatComposite.
 */
#include "Platform/Localization/Localization.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Localization/CompositeFormat.h"

namespace Platform::Localization {

LocalizationTable& LocalizationTable::Shared() {
    static LocalizationTable table;
    return table;
}

void LocalizationTable::LoadJson(std::string_view json) {
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // reports along with non-objects.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("The localization table is not a JSON object");
    }
    // Filled separately and moved in at the end, so a bad value halfway through leaves the old
    // table intact.
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            throw std::runtime_error("The localization text of '" + key + "' is not a string");
        }
        texts[key] = value.get<std::string>();
    }
    _texts = std::move(texts);
}

void LocalizationTable::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read the localization table " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    LoadJson(content.str());
}

bool LocalizationTable::Contains(std::string_view key) const { return _texts.find(key) != _texts.end(); }

std::string LocalizationTable::Localize(std::string_view key) const {
    auto it = _texts.find(key);
    return it != _texts.end() ? it->second : std::string(key);
}

// A missing key is itself used as the format, so stray braces in it throw. Doubled braces become
// single only in this overload; the plain one returns the text untouched.
std::string LocalizationTable::Localize(std::string_view key, const std::vector<std::string>& arguments) const {
    return FormatComposite(Localize(key), arguments);
}

} // namespace Platform::Localization
