// The browser build reads and writes numbers through the fallbacks; here they must give
// what the desktop's std::from_chars and std::to_chars give.

#include "compat/charconv.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

// One text for both parsers; value is not looked at when ok is false.
struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

TEST(Charconv, BothParsersReadTheSameDecimalsAndRefuseTheSameTexts) {
    // The row of 309 digits is the largest double written out in full, which a parser with a short
    // buffer or a limit on digits would get wrong.
    const ParseCase cases[] = {
        {"0", true, 0.0},
        {"-0", true, -0.0},
        {"12.5", true, 12.5},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"1e3", true, 1000.0},
        {"1E-3", true, 0.001},
        {"-1.25e+2", true, -125.0},
        {"0.1", true, 0.1},
        {"179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878"
         "171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075"
         "868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026"
         "184124858368",
         true, 1.7976931348623157e308},
        {"", false, 0},
        {"-", false, 0},
        {"+1", false, 0},   // from_chars takes no plus sign
        {" 1", false, 0},   // nor leading space
        {"1 ", false, 0},   // the whole text must be the number
        {"0x10", false, 0}, // strtod would read hexadecimal
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e400", false, 0}, // out of range
        {"1..2", false, 0},
        {"1e", false, 0},
        {"e5", false, 0},
    };
    for (const ParseCase& c : cases) {
        // No accepted row has the value -7, so a changed result after a refusal shows that the
        // parser wrote to it.
        double viaFromChars = -7, viaStrtod = -7;
        EXPECT_EQ(compat::parseDouble(c.text, viaFromChars), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(compat::parseDoubleByStrtod(c.text, viaStrtod), c.ok) << '"' << c.text << '"';
        if (!c.ok) {
            EXPECT_EQ(viaFromChars, -7) << "left alone on failure: " << c.text;
            EXPECT_EQ(viaStrtod, -7) << "left alone on failure: " << c.text;
            continue;
        }
        // Comparing bits demands the exact double and tells -0.0 from 0.0, which == takes as
        // equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(viaFromChars), std::bit_cast<std::uint64_t>(c.value))
            << c.text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(viaStrtod), std::bit_cast<std::uint64_t>(c.value)) << c.text;
    }
}

// The reference text for the fallback. 400 characters are enough: the largest double has 309
// digits before the point, and 5e-324 takes 326 characters with its leading "0.". to_chars writes
// no closing null, so the end comes from result.ptr.
std::string toCharsFixed(double value) {
    std::array<char, 400> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return std::string(text.data(), result.ptr);
}

TEST(Charconv, FixedTextIsTheShortestThatReadsBackAsToCharsWritesIt) {
    // Some literals are not stored as written: 9007199254740993 is 2^53 + 1 and becomes
    // 9007199254740992, and 0.3f widens to a double that needs 0.30000001192092896.
    std::vector<double> values = {0.0,       -0.0,        1.0,
                                  -1.0,      0.1,         0.2,
                                  1.0 / 3.0, 100.0,       1e21,
                                  1e22,      1e23,        123456.789,
                                  2.5e-7,    5e-324,      1.7976931348623157e308,
                                  0.3f,      4.35,        1024.0,
                                  0.000123,  -98765.4321, 9007199254740993.0};
    // Doubles from all over the range, and powers of two, where the rounding interval is lopsided.
    std::mt19937_64 random(1);
    // Drawing the exponent spreads the values evenly over the decades; drawing the values
    // themselves would put nearly all of them near the top of the range. An exponent of 2.5 gives
    // about 316.2.
    std::uniform_real_distribution<double> exponent(-40.0, 40.0);
    for (int i = 0; i < 3000; ++i)
        values.push_back(std::pow(10.0, exponent(random)));
    // Below a power of two, doubles lie half as far apart as above it: the neighbours of 1.0 are
    // about 1.1e-16 below and 2.2e-16 above.
    for (int e = -60; e <= 80; ++e)
        values.push_back(std::ldexp(1.0, e));
    for (const double v : values) {
        const std::string text = compat::formatFixedByPrintf(v);
        EXPECT_EQ(text, toCharsFixed(v)) << "for " << v;
        // The function that callers use must agree with the fallback, whichever way it takes in
        // this build.
        EXPECT_EQ(compat::formatFixed(v), text);
    }
    EXPECT_EQ(compat::formatFixedByPrintf(INFINITY), "inf");
    EXPECT_EQ(compat::formatFixedByPrintf(-INFINITY), "-inf");
}

TEST(Charconv, GeneralTextHasTheAskedDigitsAsToCharsWritesIt) {
    // Seven significant digits cover both notations: 12.5 stays "12.5", while 1e7f has too large
    // an exponent for them and becomes "1e+07".
    for (const float v : {0.0f, 12.5f, 0.6949995f, -3.25e-5f, 1e7f, 123456789.0f, 1.0f / 3.0f}) {
        std::array<char, 64> text{};
        const auto result =
            std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::general, 7);
        EXPECT_EQ(compat::formatGeneral(v, 7), std::string(text.data(), result.ptr)) << v;
    }
}

} // namespace
