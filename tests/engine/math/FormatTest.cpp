/*
 * Pins down the text that Format writes and accepts, mostly by walking tables of an input and its
 * expected result. The first tests turn numbers into text; the later ones parse text back, where
 * rejected input gives an empty optional. The two directions meet in the read-back test, which
 * feeds ShortestFloat output to strtof and ParseFloat and compares raw bits. Most checks are
 * EXPECT with the input streamed in, so one bad row is named and does not hide the rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "engine/math/Format.h"

using engine::Format;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// memcpy reads the representation without breaking the aliasing rules. Comparing bits tells -0
// from 0, which == on floats does not.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Any 32-bit pattern is allowed, so the result may be NaN or infinite and the caller has to
// filter.
float FromBits(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

}  // namespace

TEST(FormatTest, PadWritesAtLeastTheDigitsWithASign) {
    struct Case {
        int value, digits;
        const char* text;
    };
    // The width counts digits only: -1 with 2 digits becomes "-01", three characters. Longer
    // numbers are not cut. The smallest int has no positive counterpart in int, so negating it to
    // get its digits would overflow.
    const Case cases[] = {
        {5, 2, "05"},    {0, 2, "00"},      {-1, 2, "-01"},
        {100, 2, "100"}, {-100, 2, "-100"}, {12, 5, "00012"},
        {7, 0, "7"},     {0, 1, "0"},       {std::numeric_limits<int>::min(), 2, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::Pad(c.value, c.digits), c.text) << c.value;
    EXPECT_EQ(Format::Pad(1, 1'000'000).size(), 64u);  // absurd widths are capped
}

TEST(FormatTest, TimeTextSplitsMinutesSecondsHundredths) {
    struct Case {
        float seconds;
        const char* text;
    };
    // There is no hours part; minutes simply grow past 59. For -61.25 the minutes are floor(-61.25
    // / 60) = -2, the seconds -61 % 60 = -1 and the hundredths -6125 % 100 = -25.
    const Case cases[] = {
        {83.456f, "01:23:45"},
        {0, "00:00:00"},
        {59.999f, "00:59:99"},
        {60, "01:00:00"},
        {3599.99f, "59:59:99"},
        {3600, "60:00:00"},
        {6000.5f, "100:00:50"},
        // 0.01f is 0.00999999977...; its float product with 100 is exactly 1 (a double
        // product would give 0.99999997 and show 00:00:00).
        {0.01f, "00:00:01"},
        {0.11f, "00:00:11"},
        // Minutes round down, the other parts truncate and keep the sign.
        {-1.5f, "-01:-01:-50"},
        {-0.5f, "-01:00:-50"},
        {-60, "-01:00:00"},
        {-61.25f, "-02:-01:-25"},
        {kNaN, "00:00:00"},
        {kInf, "00:00:00"},
        {-kInf, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(FormatTest, ThousandsGroupsIntegers) {
    struct Case {
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1,000"},
        {100000, "100,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::Thousands(c.value), c.text) << c.value;
    // The table passes int64_t and the next test passes double; a plain int must also resolve to a
    // call without ambiguity.
    EXPECT_EQ(Format::Thousands(1500), "1,500");
}

TEST(FormatTest, ThousandsRoundsDoublesHalfAwayFromZero) {
    struct Case {
        double value;
        const char* text;
    };
    // A value that rounds to zero loses its minus sign. 1e20 lies beyond the int64_t range, so
    // doubles cannot simply be cast and sent through the integer path.
    const Case cases[] = {
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-2.5, "-3"},
        {1234.4, "1,234"},
        {999.5, "1,000"},
        {-0.4, "0"},
        {0.49999999999999994, "0"},                     // floor(x + 0.5) would give 1
        {4503599627370497.0, "4,503,599,627,370,497"},  // and 2^52 + 2 here
        {1e15 + 0.5, "1,000,000,000,000,001"},
        {1e20, "100,000,000,000,000,000,000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::Thousands(c.value), c.text) << c.value;
}

TEST(FormatTest, FixedRoundsTheExactBinaryValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // A result of zero drops its sign here too, and a negative number of decimals acts like 0:
    // 12.5 with -3 gives "13".
    const Case cases[] = {
        {1.005, 2, "1.00"},  // really 1.00499999999999989...
        {0.125, 2, "0.13"},  // an exact tie goes away from zero
        {-0.125, 2, "-0.13"}, {2.5, 0, "3"},
        {9.995, 2, "9.99"},   {9.996, 2, "10.00"},
        {99.96, 1, "100.0"},  {123.456, 1, "123.5"},
        {-0.001, 2, "0.00"},  {0, 3, "0.000"},
        {1e-300, 2, "0.00"},  {5e-324, 0, "0"},
        {12.5, -3, "13"},     {std::numeric_limits<double>::infinity(), 2, "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
    }
    // The largest double has 309 digits before the point, and ".00" adds three more, so no small
    // fixed buffer can hold the result.
    std::string big = Format::Fixed(std::numeric_limits<double>::max(), 2);
    EXPECT_EQ(big.substr(0, 17), "17976931348623157");
    EXPECT_EQ(big.size(), 309u + 3u);
}

TEST(FormatTest, ShortestFloatMatchesTheGeneralFormat) {
    struct Case {
        float value;
        const char* text;
    };
    // Unlike Fixed, this keeps the sign of -0. The switch to an exponent depends on the digits as
    // well as the size: 1e7 has one significant digit and becomes "1E+07", while the larger
    // 12345678 stays plain. The exponent has at least two digits.
    const Case cases[] = {
        {135, "135"},
        {87.5f, "87.5"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {-2.75f, "-2.75"},
        {1.0f / 3, "0.33333334"},
        {3.14159265f, "3.1415927"},
        {0, "0"},
        {-0.0f, "-0"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {1e-5f, "1E-05"},
        {1.5e-5f, "1.5E-05"},
        {1e6f, "1000000"},
        {1234567, "1234567"},
        {1e7f, "1E+07"},
        {12345678, "12345678"},  // eight significant digits stay plain
        {16777216, "16777216"},
        {123456789.0f, "1.2345679E+08"},
        {1e10f, "1E+10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::min(), "1.1754944E-38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::ShortestFloat(c.value), c.text);
}

TEST(FormatTest, ShortestFloatReadsBackToTheSameBits) {
    // A spread of bit patterns across all exponents, checked with the C library's parser
    // and with ours.
    uint32_t state = 12345;
    // Unsigned arithmetic wraps modulo 2^32 and the seed is fixed, so each run tests the same
    // patterns. ASSERT stops at the first mismatch instead of printing thousands.
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        float f = FromBits(state);
        // NaN patterns carry payload bits that the text cannot hold, so a bit comparison would
        // fail for them.
        if (!std::isfinite(f)) continue;
        std::string text = Format::ShortestFloat(f);
        ASSERT_EQ(Bits(std::strtof(text.c_str(), nullptr)), Bits(f)) << text;
        auto parsed = Format::ParseFloat(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        ASSERT_EQ(Bits(*parsed), Bits(f)) << text;
    }
}

TEST(FormatTest, ParseFloatAcceptsPlainDecimals) {
    struct Case {
        const char* text;
        float value;
    };
    // Digits on one side of the point are enough. Underflow is accepted and gives zero, whereas
    // overflow such as "1e40" is rejected in the next test.
    const Case cases[] = {
        {"1.5", 1.5f},
        {"-2", -2},
        {"+3", 3},
        {".5", 0.5f},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-05", 1e-5f},
        {"007", 7},
        {"1E+07", 1e7f},
        {"1e-50", 0},
        {"3.4028235E+38", std::numeric_limits<float>::max()},
        {"Infinity", kInf},
        {"-Infinity", -kInf},
    };
    for (const Case& c : cases) {
        auto v = Format::ParseFloat(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // EXPECT_EQ sees -0 and 0 as equal and NaN as unequal to itself, so these three need their own
    // checks.
    EXPECT_TRUE(std::signbit(Format::ParseFloat("-0").value()));
    EXPECT_TRUE(std::signbit(Format::ParseFloat("-1e-50").value()));
    EXPECT_TRUE(std::isnan(Format::ParseFloat("NaN").value()));
}

TEST(FormatTest, ParseFloatRejectsAnythingElse) {
    // strtof accepts several of these, such as a leading blank, "0x10", "inf" and "nan", so
    // ParseFloat cannot just forward to it. The special names must match the exact spelling that
    // ShortestFloat writes.
    const char* bad[] = {"",       " 1",    "1 ",   "1,5",  "abc", "1e",        "1e+",   "--1",
                         "+-1",    ".",     "e5",   "0x10", "inf", "nan",       "1.5f",  "1e40",
                         "3.5e38", "-1e39", "1..2", "+",    "-",   "Infinityx", "nan(1)"};
    for (const char* text : bad) EXPECT_FALSE(Format::ParseFloat(text).has_value()) << text;
}

TEST(FormatTest, ParseDoubleKeepsDoubleRange) {
    // Comparing an optional with a value also fails when the optional is empty, so no separate
    // has_value check is needed.
    EXPECT_EQ(Format::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(Format::ParseDouble("1e40"), 1e40);
    EXPECT_FALSE(Format::ParseDouble("1e400").has_value());
    EXPECT_EQ(Format::ParseDouble("1e-400"), 0.0);
    EXPECT_FALSE(Format::ParseDouble("1.0.0").has_value());
}

TEST(FormatTest, ParseIntIsStrict) {
    struct Case {
        const char* text;
        int value;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit in int before
    // the minus is applied.
    const Case good[] = {{"0", 0},
                         {"42", 42},
                         {"-42", -42},
                         {"+42", 42},
                         {"007", 7},
                         {"2147483647", 2147483647},
                         {"-2147483648", -2147483647 - 1}};
    for (const Case& c : good) EXPECT_EQ(Format::ParseInt(c.text), c.value) << c.text;

    // Numbers one step outside the int range are rejected, not clamped to the nearest limit.
    const char* bad[] = {"",    "+",   "-",          "1.0",         " 1",
                         "1 ",  "0x1", "+-1",        "--1",         "1e3",
                         "abc", "12a", "2147483648", "-2147483649", "\xef\xbc\x91"};
    for (const char* text : bad) EXPECT_FALSE(Format::ParseInt(text).has_value()) << text;
}

TEST(FormatSplitBlank, WordsBetweenBlanksAndTabs) {
    using V = std::vector<std::string_view>;
    // Runs of blanks, also at the ends, produce no empty words. A string_view owns no characters,
    // so the split text must outlive the result; these literals do.
    EXPECT_EQ(engine::Format::SplitBlank("  0\t20 0 "), (V{"0", "20", "0"}));
    EXPECT_EQ(engine::Format::SplitBlank(" \t "), V{});
    EXPECT_EQ(engine::Format::SplitBlank("1,5 x"), (V{"1,5", "x"}));
}
