/*
 * Checks the filling of numbered placeholders and the table of texts looked up by key.
 * FormatComposite is tested alone first, then through Localize, which passes its arguments on to
 * the text it finds. Bad formats and bad tables must throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Localization/CompositeFormat.h"
#include "Platform/Localization/Localization.h"

using namespace Platform::Localization;

namespace {

// Doubled braces give single ones, an argument may be used twice or not at all, and an index may
// have several digits: {10} takes the eleventh argument.
TEST(CompositeFormatTest, ReplacesPlaceholdersAndBraces) {
    struct Case {
        const char* format;
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {"Relocate for {0}", {"1.5K"}, "Relocate for 1.5K"},
        {"{1} then {0} then {1}", {"a", "b"}, "b then a then b"},
        {"{{0}} is literal", {}, "{0} is literal"},
        {"no placeholders", {"unused"}, "no placeholders"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatComposite(c.format, c.arguments), c.expected) << c.format;
    }
}

TEST(CompositeFormatTest, MalformedOrMissingArgumentsThrow) {
    // With one argument only index 0 exists, so {1} is out of range. The last index does not fit
    // 32 bits and must still end in invalid_argument; the std::out_of_range of std::stoi would
    // fail here.
    for (const char* format : {"{1}", "{", "}", "{x}", "{0", "{99999999999}"}) {
        EXPECT_THROW(FormatComposite(format, {"only"}), std::invalid_argument) << format;
    }
}

TEST(LocalizationTableTest, MissingKeyShowsTheKeyAndArgumentsAreFormatted) {
    LocalizationTable table;
    table.LoadJson(R"({"text-relocate": "Relocate for {0}", "title": "Mine"})");
    EXPECT_EQ(table.Localize("title"), "Mine");
    EXPECT_EQ(table.Localize("text-relocate", {"100"}), "Relocate for 100");
    EXPECT_EQ(table.Localize("unknown-key"), "unknown-key");
    // Asked after the lookup, so this also shows that Localize did not add the key.
    EXPECT_FALSE(table.Contains("unknown-key"));
}

TEST(LocalizationTableTest, MalformedTableIsRefusedAndTheOldOneKept) {
    LocalizationTable table;
    table.LoadJson(R"({"a": "A"})");
    // An array, a value that is not a string, and text that is not JSON. The second reuses the key
    // "a", so a half-applied load would show in the lookup below.
    for (const char* bad : {"[1, 2]", "{\"a\": 3}", "not json"}) {
        EXPECT_THROW(table.LoadJson(bad), std::runtime_error) << bad;
    }
    EXPECT_EQ(table.Localize("a"), "A");
    EXPECT_THROW(table.LoadFile("/nonexistent/table.json"), std::runtime_error);
}

} // namespace
