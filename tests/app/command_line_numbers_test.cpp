// Numbers on the command line: plain decimal, finite and in range, or the usage and exit status 2.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace quillet {
namespace {

struct NumberCase {
    const char* name;
    std::vector<std::string> args;
    bool accepted;
    // What the accepted value reads as (frames and seed as whole numbers, fixed-dt as seconds).
    double value = 0;
};

// What one parse left behind: status stays empty when the parser lets the program go on, and
// errors holds what it wrote to standard error.
struct Parsed {
    std::optional<int> status;
    AppOptions options;
    std::string errors;
};

// Takes the arguments by value because argv points into these strings, which must be writable and
// outlive the call. The program name goes in before the pointers are gathered, since an insert may
// move the strings.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "quillet");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    Parsed parsed;
    std::ostringstream errors;
    // Standard error writes into the local stream during the parse. The old buffer must be put
    // back before that stream is destroyed, or later output would go to a dead buffer.
    auto* old = std::cerr.rdbuf(errors.rdbuf());
    parsed.status = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.options);
    std::cerr.rdbuf(old);
    parsed.errors = errors.str();
    return parsed;
}

// Reads the first option that is set. Presence is tested, not the value, so "--seed 0" gives 0,
// while -1 means that nothing was set and matches no accepted case.
double ValueOf(const AppOptions& options) {
    if (options.frames) return static_cast<double>(*options.frames);
    if (options.seed) return static_cast<double>(*options.seed);
    if (options.fixedDt) return *options.fixedDt;
    return -1;
}

class CommandLineNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CommandLineNumbers, AreDecimalFiniteAndInRange) {
    const auto& c = GetParam();
    const Parsed parsed = Parse(c.args);
    // Both sides are compared as doubles: 9223372036854775807 rounds to 9223372036854775808 on
    // each side, so this check cannot tell such large neighbours apart.
    if (c.accepted) {
        EXPECT_FALSE(parsed.status.has_value()) << parsed.errors;
        EXPECT_DOUBLE_EQ(ValueOf(parsed.options), c.value);
        return;
    }
    // The first argument of a case is its flag, so the message must name the option that was
    // wrong, such as "--frames", besides showing the usage.
    ASSERT_EQ(parsed.status, 2);
    EXPECT_NE(parsed.errors.find("Usage"), std::string::npos) << parsed.errors;
    EXPECT_NE(parsed.errors.find(c.args.front()), std::string::npos) << parsed.errors;
    // The range reads as words and small numbers, never as the 309 digits of the largest double.
    EXPECT_EQ(parsed.errors.find("17976931348623157"), std::string::npos) << parsed.errors;
}

// Limits are tested from both sides: a seed of 18446744073709551615 is accepted and one more is
// refused. The step of 0.016 is expected as 0.016f because the float nearest to 0.016 is too far
// from the double for EXPECT_DOUBLE_EQ. The name of a case becomes part of the test name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineNumbers,
    ::testing::Values(NumberCase{"frames_plain", {"--frames", "8"}, true, 8},
                      NumberCase{"frames_leading_zero_is_decimal", {"--frames", "010"}, true, 10},
                      NumberCase{"frames_largest", {"--frames", "9223372036854775807"}, true, 9223372036854775807.0},
                      NumberCase{"frames_zero", {"--frames", "0"}, false},
                      NumberCase{"frames_negative", {"--frames", "-1"}, false},
                      NumberCase{"frames_hex", {"--frames", "0x10"}, false},
                      NumberCase{"frames_above_int64", {"--frames", "9223372036854775808"}, false},
                      NumberCase{"frames_above_uint64", {"--frames", "18446744073709551616"}, false},
                      NumberCase{"frames_fraction", {"--frames", "2.5"}, false},
                      NumberCase{"frames_signed", {"--frames", "+5"}, false},
                      NumberCase{"frames_empty", {"--frames", ""}, false},
                      NumberCase{"seed_zero", {"--seed", "0"}, true, 0},
                      NumberCase{"seed_largest", {"--seed", "18446744073709551615"}, true, 18446744073709551615.0},
                      NumberCase{"seed_too_large", {"--seed", "18446744073709551616"}, false},
                      NumberCase{"seed_negative", {"--seed", "-3"}, false},
                      NumberCase{"seed_hex", {"--seed", "0xff"}, false},
                      NumberCase{"dt_sixtieth", {"--fixed-dt", "0.016"}, true, 0.016f},
                      NumberCase{"dt_one", {"--fixed-dt", "1"}, true, 1},
                      NumberCase{"dt_point_first", {"--fixed-dt", ".5"}, true, 0.5},
                      NumberCase{"dt_zero", {"--fixed-dt", "0"}, false},
                      NumberCase{"dt_above_one", {"--fixed-dt", "1.5"}, false},
                      NumberCase{"dt_nan", {"--fixed-dt", "nan"}, false},
                      NumberCase{"dt_inf", {"--fixed-dt", "inf"}, false},
                      NumberCase{"dt_exponent", {"--fixed-dt", "1e39"}, false},
                      NumberCase{"dt_below_float", {"--fixed-dt", "0.0000000000000000000000000000000000000000000000001"}, false},
                      NumberCase{"dt_negative", {"--fixed-dt", "-0.5"}, false},
                      NumberCase{"dt_hex_float", {"--fixed-dt", "0x1p-4"}, false},
                      NumberCase{"dt_two_points", {"--fixed-dt", "0.1.2"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
