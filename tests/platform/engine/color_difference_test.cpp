#include "platform/engine/color_difference.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Pairs from the published CIEDE2000 test data (Sharma, Wu and Dalal), chosen for the places an
// implementation goes wrong: the hue mean and difference across 0°/360°, a neutral colour against a
// coloured one, the chroma weighting near grey, the blue-region rotation term and very dark colours.
TEST(Ciede2000, MatchesThePublishedTestData) {
    struct Case {
        Lab first, second;
        double expected;
    };
    const Case cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0009}, 7.1792},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0011}, 7.2195},
        {{50.0, -0.0010, 2.4900}, {50.0, 0.0009, -2.4900}, 4.8045},
        {{50.0, -0.0010, 2.4900}, {50.0, 0.0011, -2.4900}, 4.7461},
        {{50.0, 2.5000, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5000, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{50.0, 2.5000, 0.0}, {50.0, 3.2972, 0.0}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.L << " " << c.first.a << " " << c.first.b << " / " << c.second.L
                                        << " " << c.second.a << " " << c.second.b);
        EXPECT_NEAR(Ciede2000(c.first, c.second), c.expected, 5e-5);
        EXPECT_NEAR(Ciede2000(c.second, c.first), c.expected, 5e-5);  // symmetric
    }
}

TEST(Ciede2000, SrgbColoursLandWhereCielabPutsThem) {
    struct Case {
        Color color;
        Lab expected;
    };
    const Case cases[] = {
        {Color::White(), {100, 0, 0}},
        {Color::Black(), {0, 0, 0}},
        {{1, 0, 0}, {53.2408, 80.0925, 67.2032}},
        {{0, 0, 1}, {32.2970, 79.1875, -107.8602}},
        {{0.5f, 0.5f, 0.5f}, {53.3889, 0, 0}},
    };
    for (const Case& c : cases) {
        const Lab lab = ToLab(c.color);
        EXPECT_NEAR(lab.L, c.expected.L, 0.01);
        EXPECT_NEAR(lab.a, c.expected.a, 0.01);
        EXPECT_NEAR(lab.b, c.expected.b, 0.01);
    }
    EXPECT_NEAR(LinearToSrgb(SrgbToLinear(0.3)), 0.3, 1e-9);
}

}  // namespace
}  // namespace quillet
