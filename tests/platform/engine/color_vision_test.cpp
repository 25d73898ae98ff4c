/*
 * Checks simulated colour vision from two sides: chosen pairs must merge for one form and stay
 * distinct for the rest, while greys must come through unchanged.
 */
#include "platform/engine/color_vision.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Unpacks red from the high byte down to blue in the low one, scaled to 0..1: 0x006633 gives 0,
// 0.4, 0.2.
Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255};
}

// Each pair lies on one form's confusion line: far apart for everyone else, nearly the same colour
// for a player of that form.
TEST(ColorVision, EachFormConfusesItsOwnPairsOnly) {
    struct Case {
        ColorVision confused;
        unsigned first, second;
    };
    const Case cases[] = {
        {ColorVision::Protan, 0x006633, 0xff0033},
        {ColorVision::Deutan, 0x00cc99, 0xff6699},
        {ColorVision::Tritan, 0xcc0066, 0xcc3300},
    };
    for (const Case& c : cases) {
        // Each pair is seen through every listed vision, so one that also merges for a second form
        // fails. A difference from 4 to 15 fails either way, which keeps the two outcomes clearly
        // apart.
        for (ColorVision vision : AllColorVisions) {
            SCOPED_TRACE(testing::Message() << ColorVisionName(c.confused) << " pair seen " << ColorVisionName(vision));
            const double difference = SeenDifference(Hex(c.first), Hex(c.second), vision);
            if (vision == c.confused)
                EXPECT_LT(difference, 4.0);
            else
                EXPECT_GT(difference, 15.0);
        }
    }
}

TEST(ColorVision, GreysLookTheSameToEveryone) {
    for (float level : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
        for (ColorVision vision : AllColorVisions) {
            // Half alpha is neither 0 nor 1, so dropping or resetting it would show.
            const Color grey{level, level, level, 0.5f};
            const Color seen = SeenAs(grey, vision);
            // The tolerance is about half an 8-bit step (1/255 is roughly 0.0039); alpha gets none
            // and must match exactly.
            EXPECT_NEAR(seen.r, level, 2e-3) << ColorVisionName(vision);
            EXPECT_NEAR(seen.g, level, 2e-3) << ColorVisionName(vision);
            EXPECT_NEAR(seen.b, level, 2e-3) << ColorVisionName(vision);
            EXPECT_EQ(seen.a, 0.5f);
        }
    }
}

}  // namespace
}  // namespace quillet
