// Each ring colour in play carries a band of its own, so two colours that look alike still differ in
// shape: every two bands differ over a good share of the ring, in each of the three ring sizes.
#include "games/rings/game_controller_rings.h"
#include "games/rings/ring_patterns.h"
#include "tests/games/support/pattern_masks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace quillet {
namespace {

using namespace pattern_test;

// Outer radius of each slot's band, as the cell draws them, and the band's width.
constexpr double Outer[] = {0.88, 0.62, 0.37};
constexpr double Width = 0.2;

std::vector<double> Band(int slot, int pattern) {
    return Ink([=](cairo_t* cr, double w, double h) {
        const double r = std::min(w, h) / 2;
        DrawRingPattern(cr, w / 2, h / 2, r * Outer[slot], r * (Outer[slot] - Width), pattern);
    });
}

TEST(RingPatterns, EveryColourInPlayHasABandOfItsOwnInEverySize) {
    ASSERT_GE(RingPatternCount, GameController_Rings::DefaultColorsCount);
    for (int slot = 0; slot < 3; ++slot) {
        std::vector<std::vector<double>> bands;
        for (int pattern = 0; pattern < RingPatternCount; ++pattern) bands.push_back(Band(slot, pattern));
        const double solid = InkedShare(bands[0]);
        for (int a = 0; a < RingPatternCount; ++a) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", pattern " << a);
            EXPECT_GT(InkedShare(bands[a]), solid * 0.35);  // still reads as a ring
            for (int b = a + 1; b < RingPatternCount; ++b) {
                EXPECT_GT(DifferentShare(bands[a], bands[b]), solid * 0.1) << "against pattern " << b << ": " << DifferentShare(bands[a], bands[b]) / solid;
            }
        }
    }
}

TEST(RingPatterns, PictureNamesAreOnePerSlotAndPatternAndWrapForMoreColours) {
    std::set<std::string> names;
    for (int slot = 0; slot < 3; ++slot)
        for (int pattern = 0; pattern < RingPatternCount; ++pattern) names.insert(RingPatternSprite(slot, pattern));
    EXPECT_EQ(names.size(), 3u * RingPatternCount);
    EXPECT_STREQ(RingPatternSprite(1, RingPatternCount + 2), RingPatternSprite(1, 2));
}

}  // namespace
}  // namespace quillet
