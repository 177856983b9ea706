/*
 * Runs two float readers over the same texts and requires them to agree. Each FloatCase is a test
 * of its own: both readers must accept or reject the text as stated, and accepted texts must also
 * give equal values.
 */
#include "engine/core/ParseFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct FloatCase {
    std::string Text;
    bool Accepted;
};

class ParseFloatTest : public testing::TestWithParam<FloatCase> {};

// The strtof reader stands in for from_chars in the browser build: both must answer alike.
TEST_P(ParseFloatTest, StrtofReaderAgreesWithFromChars) {
    const FloatCase& c = GetParam();
    // The start values differ, so readers that reported success without writing a result would
    // fail the comparison.
    float fromChars = -1.0f, fromStrtof = -2.0f;
    ASSERT_EQ(engine::ParseFloat(c.Text, fromChars), c.Accepted) << c.Text;
    ASSERT_EQ(engine::ParseFloatWithStrtof(c.Text, fromStrtof), c.Accepted) << c.Text;
    // After a rejection the outputs are not compared.
    if (!c.Accepted) return;
    // NaN is unequal even to itself, so EXPECT_EQ would fail although both readers agree.
    if (std::isnan(fromChars)) {
        EXPECT_TRUE(std::isnan(fromStrtof)) << c.Text;
    } else {
        EXPECT_EQ(fromChars, fromStrtof) << c.Text;
        // Needed for "-0": negative and positive zero compare equal, so a lost sign would pass the
        // check above.
        EXPECT_EQ(std::signbit(fromChars), std::signbit(fromStrtof)) << c.Text;
    }
}

// Some rows sit on edges: 16777217 is 2^24 + 1, which a float cannot hold, so both must round
// alike. 1e-40 is accepted as a subnormal, while 1e-50 is too small even for that.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseFloatTest,
    testing::Values(FloatCase{"0", true}, FloatCase{"12", true}, FloatCase{"-3.25", true}, FloatCase{".5", true},
                    FloatCase{"5.", true}, FloatCase{"-0", true}, FloatCase{"1e3", true}, FloatCase{"2.5E-2", true},
                    FloatCase{"1e+2", true}, FloatCase{"0.1", true}, FloatCase{"16777217", true},
                    FloatCase{"3.4028234e38", true}, FloatCase{"1e-40", true}, FloatCase{"0e999", true},
                    FloatCase{"inf", true}, FloatCase{"-Infinity", true}, FloatCase{"NaN", true},
                    FloatCase{"nan(x1_)", true},
                    // Not the whole text, or a form from_chars does not take.
                    FloatCase{"", false}, FloatCase{"-", false}, FloatCase{".", false}, FloatCase{"+1", false},
                    FloatCase{" 1", false}, FloatCase{"1 ", false}, FloatCase{"0x10", false}, FloatCase{"1e", false},
                    FloatCase{"1e+", false}, FloatCase{"1.2.3", false}, FloatCase{"--1", false}, FloatCase{"infx", false},
                    FloatCase{"nan(", false}, FloatCase{"nan(-)", false}, FloatCase{"1,5", false},
                    // Beyond float's range.
                    FloatCase{"1e39", false}, FloatCase{"-1e39", false}, FloatCase{"1e-50", false}));

} // namespace
