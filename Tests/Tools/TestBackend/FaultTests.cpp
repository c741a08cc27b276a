/*
 * Checks that a fault's text form is parsed into its kind and written back with defaults filled
 * in, and that bad text yields no fault.
 */
#include "Tools/TestBackend/Fault.h"

#include <gtest/gtest.h>

using namespace Tools::TestBackend;

TEST(FaultTest, ParsesEveryTextFormAndWritesItBack) {
    struct Case {
        const char* text;
        FaultKind kind;
        const char* written;
    };
    // `written` differs from `text` where a default is filled in: "delay" becomes "delay:3500" and
    // "version" becomes "version:1.2.4". The trailing space of the last row survives, so a version
    // is taken as it stands.
    const Case cases[] = {
        {"delay", FaultKind::Delay, "delay:3500"},
        {"delay:250", FaultKind::Delay, "delay:250"},
        {"status:404", FaultKind::Status, "status:404"},
        {"status:500", FaultKind::Status, "status:500"},
        {"malformed", FaultKind::MalformedBody, "malformed"},
        {"null", FaultKind::NullBody, "null"},
        {"empty", FaultKind::EmptyBody, "empty"},
        {"drop", FaultKind::Drop, "drop"},
        {"false", FaultKind::StatusFalse, "false"},
        {"version", FaultKind::OtherVersion, "version:1.2.4"},
        {"version:1.2.5 ", FaultKind::OtherVersion, "version:1.2.5 "},
    };
    for (const auto& c : cases) {
        const auto fault = ParseFault(c.text);
        ASSERT_TRUE(fault.has_value()) << c.text;
        EXPECT_EQ(fault->Kind, c.kind) << c.text;
        EXPECT_EQ(FaultText(*fault), c.written) << c.text;
    }
}

TEST(FaultTest, RejectsUnknownNamesAndBadArguments) {
    // 99 and 600 are refused as statuses, "1x" shows that the whole argument must be a number, and
    // "null" and "drop" accept no argument.
    for (const char* text : {"", "slow", "status", "status:99", "status:600", "status:abc", "delay:-1", "delay:1x",
                             "delay:999999", "null:1", "drop:now"}) {
        EXPECT_FALSE(ParseFault(text).has_value()) << text;
    }
}
