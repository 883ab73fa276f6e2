// Values of decimal literals, whose exponent may be written with d.
#include <gtest/gtest.h>

#include "driver/translation.h"
#include "ground/report.h"
#include "symbols/number.h"

TEST(Number, DecimalValues)
{
    EXPECT_DOUBLE_EQ(decimal_value("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(decimal_value("3."), 3.0);
    EXPECT_DOUBLE_EQ(decimal_value("1.5e-3"), 0.0015);
    EXPECT_DOUBLE_EQ(decimal_value("-.5d+2"), -50.0);
    EXPECT_DOUBLE_EQ(decimal_value("2.D1"), 20.0);
}

TEST(Number, IntegerValuesUpToTheRangeOfInt)
{
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"42", 42},
        {"-7", -7},
        {"007", 7},
        {"00000000000000000000002147483647", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int_value(c.text), c.value) << c.text;
}

// A value beyond int ends the run with status 1 (the message goes to the
// standard output).
TEST(Number, ValuesBeyondIntEndTheRun)
{
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999999"}) {
        int status = -1;
        try {
            int_value(text);
        } catch (const run_ended& end) {
            status = end.status;
        }
        EXPECT_EQ(status, 1) << text;
        reset_translation();
    }
}
