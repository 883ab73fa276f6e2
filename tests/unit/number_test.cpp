// Values of decimal literals, whose exponent may be written with d.
#include <gtest/gtest.h>

#include "symbols/number.h"

TEST(Number, DecimalValues)
{
    EXPECT_DOUBLE_EQ(decimal_value("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(decimal_value("3."), 3.0);
    EXPECT_DOUBLE_EQ(decimal_value("1.5e-3"), 0.0015);
    EXPECT_DOUBLE_EQ(decimal_value("-.5d+2"), -50.0);
    EXPECT_DOUBLE_EQ(decimal_value("2.D1"), 20.0);
}
