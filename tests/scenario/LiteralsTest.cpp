/*
 * Checks how single words are read as numbers, integers, booleans and Type.member names. The table
 * tests compare optionals, so nullopt means that the word must be refused, and print the word when
 * a case fails.
 */
#include "scenario/Literals.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace scenario {
namespace {

// The whole word has to be a number: the trailing space in "1 " is enough to refuse it, and so is
// a second sign or point.
TEST(LiteralsTest, NumbersAreDecimalOnly) {
    const std::vector<std::pair<const char*, std::optional<double>>> cases{
        {"-1", -1.0},           {"0.25", 0.25},          {".5", 0.5},           {"+2", 2.0},
        {"-0.125", -0.125},     {"800", 800.0},          {"1e3", std::nullopt}, // no exponents
        {"1.", std::nullopt}, // a point needs digits after it
        {"0x10", std::nullopt}, {"inf", std::nullopt},   {"nan", std::nullopt}, {"-", std::nullopt},
        {"", std::nullopt},     {"1.2.3", std::nullopt}, {"--1", std::nullopt}, {"1 ", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseNumber(text), expected) << text;
}

// Both ends of the range are tried together with the value just past them, so an overflow must be
// refused and not wrapped or clamped.
TEST(LiteralsTest, IntegersCoverInt64) {
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> cases{
        {"0", 0},
        {"-17", -17},
        {"+5", 5},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"1.0", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseInteger(text), expected) << text;
}

// Case matters, and 1 is a number rather than a boolean.
TEST(LiteralsTest, BooleansHaveThreeSpellings) {
    const std::vector<std::pair<const char*, std::optional<bool>>> cases{
        {"yes", true},  {"no", false},         {"true", true},      {"false", false},    {"on", true},
        {"off", false}, {"Yes", std::nullopt}, {"1", std::nullopt}, {"y", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseBoolean(text), expected) << text;
}

TEST(LiteralsTest, MemberNamesAreTwoIdentifiers) {
    const auto name = parseMemberName("GameDialogs.Dia_Success");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->type, "GameDialogs");
    EXPECT_EQ(name->member, "Dia_Success");
    // "Model.001" fails because its second part starts with a digit; the others have too few or
    // too many parts, an empty part, or a character that no identifier holds.
    for (const char* text : {"GameDialogs", "A.b.c", ".b", "A.", "Model.001", "a b.c", "@A.b", "tag:A.b"})
        EXPECT_FALSE(parseMemberName(text)) << text;
}

} // namespace
} // namespace scenario
