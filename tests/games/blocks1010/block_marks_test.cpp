// Each colour of the block-placing game carries a mark of its own, so blocks that look alike in colour
// still differ in shape.
#include "games/blocks1010/block_marks.h"
#include "games/blocks1010/blocks_rules.h"
#include "tests/games/support/pattern_masks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillet {
namespace {

using namespace pattern_test;

TEST(BlockMarks, EveryColourHasAMarkOfItsOwn) {
    ASSERT_GE(BlockMarkCount, BlocksRules::Colors);
    std::vector<std::vector<double>> marks;
    std::set<std::string> names;
    for (int color = 0; color < BlockMarkCount; ++color) {
        marks.push_back(Ink([color](cairo_t* cr, double w, double h) { DrawBlockMark(cr, w, h, color); }));
        names.insert(BlockMarkSprite(color));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(BlockMarkCount));
    for (int a = 0; a < BlockMarkCount; ++a) {
        EXPECT_GT(InkedShare(marks[a]), 0.1) << a;
        for (int b = a + 1; b < BlockMarkCount; ++b) EXPECT_GT(DifferentShare(marks[a], marks[b]), 0.08) << a << " " << b;
    }
}

}  // namespace
}  // namespace quillet
