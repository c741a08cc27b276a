#include "Platform/Http/PercentEncoding.h"

#include <gtest/gtest.h>

using namespace Platform::Http;

TEST(PercentEncodingTest, KeepsOnlyUnreservedCharactersAsTheyAre) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"Az09-_.~", "Az09-_.~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"a/b?c#d", "a%2Fb%3Fc%23d"},
        {"x&y=z", "x%26y%3Dz"},
        {"100%", "100%25"},
        {"\xC3\xA9\xE2\x82\xAC", "%C3%A9%E2%82%AC"}, // UTF-8 bytes of e-acute and the euro sign
        {"\n\x7F", "%0A%7F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodePathSegment(c.text), c.encoded) << c.text;
        EXPECT_EQ(EncodeQueryValue(c.text), c.encoded) << c.text;
    }
}

TEST(PercentEncodingTest, FormKeepsFieldOrderAndEncodesNamesAndValues) {
    EXPECT_EQ(EncodeForm({}), "");
    EXPECT_EQ(EncodeForm({{"level", "5"}, {"currency", "Gems"}}), "level=5&currency=Gems");
    EXPECT_EQ(EncodeForm({{"z", "1"}, {"a", ""}, {"m n", "x&y=z w"}}), "z=1&a=&m%20n=x%26y%3Dz%20w");
}
