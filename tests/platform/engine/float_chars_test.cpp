/*
 * Compares two forms of number and text conversion, the plain functions and those in the portable
 * namespace, on the same inputs. Written turns a writer's result into a string, which the readers
 * then parse back, so a value makes a round trip through both forms. Readers return the number of
 * characters taken, and zero means the text was refused.
 */
#include "platform/engine/float_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace quillet {
namespace {

std::string Written(char* (*write)(char*, char*, float), float value) {
    char buffer[32];
    char* end = write(buffer, buffer + sizeof buffer, value);
    return end ? std::string(buffer, end) : std::string("<none>");
}

// The portable form stands in for std where the standard library lacks it: it must give texts
// that read back exactly and are as short as the standard's.
TEST(FloatChars, PortableWritingIsShortestAndReadsBack) {
    std::mt19937 random(7);
    std::vector<float> values = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 540.0f, 1e-7f, 3.4e38f, -2.5f,
                                 std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()};
    // The mask clears the sign bit and the lowest exponent bit, so the exponent field never
    // reaches 255 and neither infinity nor NaN comes up.
    for (int i = 0; i < 2000; ++i) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x7F7FFFFFu));
    for (float value : values) {
        const std::string portable = Written(portable::FloatToChars, value);
        const std::string standard = Written(FloatToChars, value);
        float back = 0;
        ASSERT_EQ(portable::FloatFromChars(portable, back), portable.size()) << portable;
        // Comparing bits tells -0.0f from 0.0f, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << portable;
        // Same value; an exponent may be spelled one character longer ("1e-07" for "1e-7").
        float fromStandard = 0;
        ASSERT_EQ(FloatFromChars(standard, fromStandard), standard.size());
        EXPECT_EQ(fromStandard, back) << standard << " vs " << portable;
        EXPECT_LE(portable.size(), standard.size() + 1) << standard << " vs " << portable;
    }
}

TEST(FloatChars, WritingReportsTooSmallABuffer) {
    char buffer[3];
    EXPECT_EQ(FloatToChars(buffer, buffer + sizeof buffer, 0.123f), nullptr);
    EXPECT_EQ(portable::FloatToChars(buffer, buffer + sizeof buffer, 0.123f), nullptr);
}

TEST(FloatChars, ReadingAgreesWithTheStandardForm) {
    struct Case {
        const char* text;
        std::size_t taken;  // 0: refused
        double value;
    };
    // Reading stops at the first character that does not fit: "12abc" takes 2, and "0x10" takes
    // only the leading zero.
    const Case cases[] = {
        {"1.5", 3, 1.5},     {"-0.25", 5, -0.25}, {"12abc", 2, 12},  {"1e3", 3, 1000}, {"", 0, 0},
        {"+1", 0, 0},        {" 1", 0, 0},        {"abc", 0, 0},     {"0x10", 1, 0},   {"1e99999", 0, 0},
        {".5", 2, 0.5},      {"7.", 2, 7},
    };
    for (const Case& c : cases) {
        // The unary plus turns each captureless lambda into a plain function pointer; without it
        // the two would have different types and could not share one list.
        for (auto read : {+[](std::string_view t, double& v) { return FloatFromChars(t, v); },
                          +[](std::string_view t, double& v) { return portable::FloatFromChars(t, v); }}) {
            // The -1 is a marker: after a refused text it must still be there, so a failed read
            // may not touch the output.
            double value = -1;
            EXPECT_EQ(read(c.text, value), c.taken) << c.text;
            EXPECT_EQ(value, c.taken ? c.value : -1) << c.text;
        }
        for (auto read : {+[](std::string_view t, float& v) { return FloatFromChars(t, v); },
                          +[](std::string_view t, float& v) { return portable::FloatFromChars(t, v); }}) {
            float value = -1;
            EXPECT_EQ(read(c.text, value), c.taken) << c.text;
            EXPECT_EQ(value, c.taken ? static_cast<float>(c.value) : -1.0f) << c.text;
        }
    }
}

}  // namespace
}  // namespace quillet
