// Items of a new row by turn and draw: the edges of the twelve bands.
#include "breaker/row_size.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

namespace quillet::breaker {
namespace {

// Checks how many items a new row gets for a turn number and a draw. One parameterised test passes
// each pair to RowItemCount and compares the result, so the table at the end holds the rule in
// numbers and a moved band edge shows up as a failing case named after its turn and draw.
struct RowCase {
    int turn, r, items;
};

class RowSize : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowSize, BandEdges) {
    EXPECT_EQ(RowItemCount(GetParam().turn, GetParam().r), GetParam().items)
        << "turn " << GetParam().turn << ", r " << GetParam().r;
}

// At turn 10 the draws 20, 21, 50 and 51 give 2, 3, 3 and 4 items, so the cuts lie right after 20
// and right after 50. A turn and draw pair may appear only once, because GoogleTest rejects two
// cases with the same name.
INSTANTIATE_TEST_SUITE_P(Bands, RowSize,
                         ::testing::Values(RowCase{1, 0, 2}, RowCase{10, 20, 2}, RowCase{10, 21, 3}, RowCase{10, 50, 3},
                                           RowCase{10, 51, 4}, RowCase{10, 99, 4}, RowCase{11, 5, 2}, RowCase{11, 6, 3},
                                           RowCase{20, 76, 5}, RowCase{21, 25, 3}, RowCase{30, 86, 6},
                                           RowCase{31, 10, 3}, RowCase{40, 76, 6}, RowCase{41, 5, 3},
                                           RowCase{50, 36, 5}, RowCase{51, 30, 4}, RowCase{60, 71, 6},
                                           RowCase{61, 25, 4}, RowCase{70, 66, 6}, RowCase{71, 20, 4},
                                           RowCase{90, 61, 6}, RowCase{91, 15, 4}, RowCase{100, 56, 6},
                                           RowCase{101, 40, 5}, RowCase{200, 41, 6}, RowCase{201, 30, 5},
                                           RowCase{300, 31, 6}, RowCase{301, 0, 6}, RowCase{5000, 99, 6},
                                           RowCase{0, 0, 2}),
                         [](const auto& info) { return case_name::Of("Turn{}Draw{}", info.param.turn, info.param.r); });

}  // namespace
}  // namespace quillet::breaker
