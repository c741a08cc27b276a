/*
 * Runs Parse on JSON texts and checks the values, defaults and error messages it gives back. Inner
 * and Outer are sample records with fields of many kinds, and the two Describe overloads tie JSON
 * member names to those fields. A result is either Ok with an optional value, or a failure whose
 * message starts with the path of the offending member. The later tests cover repeated members,
 * null, empty documents and the limits of the integer types.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common.Utils/OrderedMap.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"

namespace Sample {

// The fixed underlying type lets a Kind hold any 32-bit code, so a number without an enumerator,
// such as 42, can be stored and cast back unchanged.
enum class Kind : std::int32_t { First = 0, Second = 1 };

struct Inner {
    // The default is deliberately not zero: a Part read from {} must show 7, which tells a
    // default-built Inner from a zeroed one.
    std::int32_t Count = 7;
};

// Optional fields accept null and stay empty when absent, while the plain ones keep the initial
// value given here when absent and refuse null.
struct Outer {
    std::int32_t Number = 0;
    std::int64_t Ticks = 0;
    double Amount = 0;
    float Factor = 0;
    bool Flag = false;
    std::string Name;
    std::optional<std::string> Note;
    std::optional<double> Extra;
    Kind Sort = Kind::First;
    std::optional<Inner> Part;
    std::optional<std::vector<std::int32_t>> List;
    std::optional<Common::Utils::OrderedMap<std::int32_t, std::int32_t>> ByLevel;
    std::optional<Common::Utils::OrderedMap<std::string, std::int32_t>> ById;
};

// Both overloads stay in the namespace of the records: nothing registers them, so a template such
// as Parse can reach them only through argument-dependent lookup on the schema type.
void Describe(Orvel::Core::Network::Json::RecordSchema<Inner>& schema) {
    schema.Field("Count", &Inner::Count);
}

// The names given here are matched against the JSON members and also appear in error paths, so
// renaming one changes the expected messages of the failure cases.
void Describe(Orvel::Core::Network::Json::RecordSchema<Outer>& schema) {
    schema.Field("Number", &Outer::Number)
        .Field("Ticks", &Outer::Ticks)
        .Field("Amount", &Outer::Amount)
        .Field("Factor", &Outer::Factor)
        .Field("Flag", &Outer::Flag)
        .Field("Name", &Outer::Name)
        .Field("Note", &Outer::Note)
        .Field("Extra", &Outer::Extra)
        .Field("Sort", &Outer::Sort)
        .Field("Part", &Outer::Part)
        .Field("List", &Outer::List)
        .Field("ByLevel", &Outer::ByLevel)
        .Field("ById", &Outer::ById);
}

} // namespace Sample

namespace {

using Orvel::Core::Network::Json::Parse;
using Sample::Outer;

TEST(JsonReaderTest, ReadsEveryKindOfFieldAndKeepsDefaultsOfAbsentMembers) {
    // Ticks lies above 2^53 and is odd, so a detour through double would lose its last digit.
    // Amount is written without a fraction and must still become a double, and Unknown has no
    // field, so it is skipped with everything nested in it.
    auto result = Parse<Outer>(R"({"Number": -5, "Ticks": 638400000000000001, "Amount": 2, "Factor": 1.1,
        "Flag": true, "Name": "x", "Sort": 1, "Part": {}, "List": [3, 1, 2],
        "Unknown": {"deep": [1, 2]}})");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const Outer& value = *result.Value();
    EXPECT_EQ(value.Number, -5);
    EXPECT_EQ(value.Ticks, 638400000000000001);
    EXPECT_EQ(value.Amount, 2.0);
    // The comparison is exact and needs the float suffix: 1.1 as a double is a different number
    // from the float nearest to 1.1.
    EXPECT_EQ(value.Factor, 1.1f);
    EXPECT_TRUE(value.Flag);
    EXPECT_EQ(value.Name, "x");
    EXPECT_FALSE(value.Note.has_value());
    EXPECT_FALSE(value.Extra.has_value());
    EXPECT_EQ(value.Sort, Sample::Kind::Second);
    ASSERT_TRUE(value.Part.has_value());
    EXPECT_EQ(value.Part->Count, 7);
    EXPECT_EQ(*value.List, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_FALSE(value.ByLevel.has_value());
}

TEST(JsonReaderTest, MatchesMemberNamesExactlyThenIgnoringCaseAndTheLaterMemberWins) {
    auto lower = Parse<Outer>(R"({"number": 4, "NAME": "a"})");
    ASSERT_TRUE(lower.Ok()) << lower.Error();
    EXPECT_EQ(lower.Value()->Number, 4);
    EXPECT_EQ(lower.Value()->Name, "a");

    // Both members fit the same field, one exactly and one only when case is ignored. The result 2
    // shows that document order decides, not the better match.
    auto both = Parse<Outer>(R"({"Number": 1, "number": 2})");
    ASSERT_TRUE(both.Ok());
    EXPECT_EQ(both.Value()->Number, 2);
}

TEST(JsonReaderTest, KeepsUnknownEnumerationCodes) {
    auto result = Parse<Outer>(R"({"Sort": 42})");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(static_cast<std::int32_t>(result.Value()->Sort), 42);
}

TEST(JsonReaderTest, ReadsIntegerKeyedMapsInDocumentOrder) {
    // The keys 10, 2, -3 and the ids b, a are not in sorted order, so a map that sorts its keys
    // would fail here.
    auto result = Parse<Outer>(R"({"ByLevel": {"10": 1, "2": 5, "-3": 0, "02": 9}, "ById": {"b": 1, "a": 2}})");
    ASSERT_TRUE(result.Ok()) << result.Error();
    std::vector<std::pair<std::int32_t, std::int32_t>> levels;
    for (const auto& [key, value] : *result.Value()->ByLevel) {
        levels.emplace_back(key, value);
    }
    // "02" is the key 2 again: it keeps the place of "2" and takes the later value.
    EXPECT_EQ(levels, (std::vector<std::pair<std::int32_t, std::int32_t>>{{10, 1}, {2, 9}, {-3, 0}}));
    std::vector<std::string> ids;
    for (const auto& [key, value] : *result.Value()->ById) {
        ids.push_back(key);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a"}));
}

// Objects of many members are read through an index of their names: a repeated name still keeps
// its first place and takes the later value, and values nested in such objects stay whole.
TEST(JsonReaderTest, ObjectsOfManyMembersKeepDocumentOrderAndTheLaterOfARepeatedMember) {
    std::string text = R"({"ById": {)";
    // Each round ends with a comma and a space, so the text stays valid only because another
    // member follows the loop.
    for (int i = 0; i < 40; ++i) {
        text += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    }
    text += R"("m3": 300, "m39": 390}, "Part": {"Count": 1}, )";
    // These members make the outer object long as well. Their nested Count is an array, which
    // would be an error if it were ever read as the Count of an Inner.
    for (int i = 0; i < 40; ++i) {
        text += "\"unknown" + std::to_string(i) + "\": {\"Count\": [" + std::to_string(i) + "]}, ";
    }
    // Part and Number come a second time. The later Part wins as a whole, and inside it the later
    // Count, so 1, 2 and 3 end as 3.
    text += R"("Number": 1, "Part": {"Count": 2, "Count": 3}, "Number": 5})";
    auto result = Parse<Outer>(text);
    ASSERT_TRUE(result.Ok()) << result.Error();
    const auto& ids = *result.Value()->ById;
    // 42 members were written, but m3 and m39 repeat earlier names, which leaves 40.
    ASSERT_EQ(ids.Count(), 40u);
    int place = 0;
    for (const auto& [key, value] : ids) {
        EXPECT_EQ(key, "m" + std::to_string(place));
        EXPECT_EQ(value, place == 3 ? 300 : place == 39 ? 390 : place);
        ++place;
    }
    EXPECT_EQ(result.Value()->Number, 5);
    ASSERT_TRUE(result.Value()->Part.has_value());
    EXPECT_EQ(result.Value()->Part->Count, 3);
}

TEST(JsonReaderTest, NullFillsOptionalFieldsWithNothing) {
    auto result = Parse<Outer>(R"({"Note": null, "Extra": null, "Part": null, "List": null, "ByLevel": null})");
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_FALSE(result.Value()->Note.has_value());
    EXPECT_FALSE(result.Value()->Extra.has_value());
    EXPECT_FALSE(result.Value()->Part.has_value());
    EXPECT_FALSE(result.Value()->List.has_value());
    EXPECT_FALSE(result.Value()->ByLevel.has_value());
}

struct FailureCase {
    const char* json;
    const char* errorStart;
};

class JsonReaderFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(JsonReaderFailureTest, FailsWithThePathOfTheMember) {
    auto result = Parse<Outer>(GetParam().json);
    ASSERT_FALSE(result.Ok());
    EXPECT_FALSE(result.Value().has_value());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix and lets a case leave out the end of a long message.
    EXPECT_EQ(result.Error().rfind(GetParam().errorStart, 0), 0u) << result.Error();
}

// Integers are judged by spelling: 2.0 and 1e3 are whole numbers but still refused. 2147483648 and
// -2147483649 lie one step outside 32 bits, and 1e39 fits a double but not a float. Paths start at
// $, add a dot for a member or map key and a zero-based index in brackets for an array element, so
// an empty key leaves a bare dot before the colon.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderFailureTest,
    testing::Values(FailureCase{R"({"Number": null})", "$.Number: expected an integer, got null"},
                    FailureCase{R"({"Number": 1.5})", "$.Number: expected an integer"},
                    FailureCase{R"({"Number": 2.0})", "$.Number: expected an integer"},
                    FailureCase{R"({"Number": 1e3})", "$.Number: expected an integer"},
                    FailureCase{R"({"Number": 2147483648})", "$.Number: integer 2147483648 is out of range"},
                    FailureCase{R"({"Number": -2147483649})", "$.Number: integer -2147483649 is out of range"},
                    FailureCase{R"({"Number": "3"})", "$.Number: expected an integer, got a string"},
                    FailureCase{R"({"Ticks": 9223372036854775808})", "$.Ticks: integer 9223372036854775808 is out of range"},
                    FailureCase{R"({"Ticks": 6.384e17})", "$.Ticks: expected an integer"},
                    FailureCase{R"({"Amount": null})", "$.Amount: expected a number, got null"},
                    FailureCase{R"({"Amount": "1"})", "$.Amount: expected a number"},
                    FailureCase{R"({"Factor": 1e39})", "$.Factor: number is out of the single-precision range"},
                    FailureCase{R"({"Flag": 1})", "$.Flag: expected a boolean"},
                    FailureCase{R"({"Name": null})", "$.Name: expected a string, got null"},
                    FailureCase{R"({"Name": 5})", "$.Name: expected a string"},
                    FailureCase{R"({"Sort": 2147483648})", "$.Sort: integer 2147483648 is out of range"},
                    FailureCase{R"({"Part": []})", "$.Part: expected an object, got an array"},
                    FailureCase{R"({"Part": {"Count": null}})", "$.Part.Count: expected an integer"},
                    FailureCase{R"({"List": [1, null]})", "$.List[1]: expected an integer"},
                    FailureCase{R"({"List": {}})", "$.List: expected an array"},
                    FailureCase{R"({"ByLevel": {"x": 1}})", "$.ByLevel.x: map key \"x\" is not a decimal integer"},
                    FailureCase{R"({"ByLevel": {"1.5": 1}})", "$.ByLevel.1.5: map key"},
                    FailureCase{R"({"ByLevel": {" 1": 1}})", "$.ByLevel. 1: map key"},
                    FailureCase{R"({"ByLevel": {"": 1}})", "$.ByLevel.: map key"},
                    FailureCase{R"({"ByLevel": {"-": 1}})", "$.ByLevel.-: map key"},
                    FailureCase{R"({"ByLevel": {"99999999999": 1}})", "$.ByLevel.99999999999: map key is out of range"},
                    FailureCase{R"({"ByLevel": {"1": 1.5}})", "$.ByLevel.1: expected an integer"},
                    FailureCase{R"([1])", "$: expected an object, got an array"},
                    FailureCase{R"({"Number": )", "$: the text is not valid JSON"}));

TEST(JsonReaderTest, NullOrEmptyDocumentIsAnAbsentRecordOrTextButFailsForOtherTypes) {
    // Text that is empty or only white space counts as null. For a record or a string that is a
    // success without a value, so callers must test the value as well as Ok; for bool it is a
    // failure.
    for (const char* text : {"null", "", "  \n"}) {
        auto record = Parse<Outer>(text);
        EXPECT_TRUE(record.Ok()) << text;
        EXPECT_FALSE(record.Value().has_value());
        auto str = Parse<std::string>(text);
        EXPECT_TRUE(str.Ok());
        EXPECT_FALSE(str.Value().has_value());
        EXPECT_FALSE(Parse<bool>(text).Ok());
    }
    auto flag = Parse<bool>("true");
    ASSERT_TRUE(flag.Ok());
    EXPECT_TRUE(*flag.Value());
    // The raw literal keeps the inner quotes, so the document is a JSON string and not a malformed
    // number.
    auto text = Parse<std::string>(R"("1.2.5")");
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(*text.Value(), "1.2.5");
}

TEST(JsonReaderTest, ReadsTheExtremesOfSixtyFourBitTicksExactly) {
    auto largest = Parse<Outer>(R"({"Ticks": 9223372036854775807})");
    ASSERT_TRUE(largest.Ok());
    EXPECT_EQ(largest.Value()->Ticks, std::numeric_limits<std::int64_t>::max());
    // The magnitude of the smallest value is one more than the largest positive one, so reading
    // the digits as a signed number and negating afterwards would overflow.
    auto smallest = Parse<Outer>(R"({"Ticks": -9223372036854775808})");
    ASSERT_TRUE(smallest.Ok());
    EXPECT_EQ(smallest.Value()->Ticks, std::numeric_limits<std::int64_t>::min());
    // 2^53 + 1 has no exact double; read as an integer it survives.
    auto odd = Parse<Outer>(R"({"Ticks": 9007199254740993})");
    ASSERT_TRUE(odd.Ok());
    EXPECT_EQ(odd.Value()->Ticks, 9007199254740993);
}

} // namespace
