#include "core/search/probabilities.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quillet {
namespace {

TEST(Probabilities, DrawFollowsRunningSumsAndLastTakesTheRest) {
    struct Case {
        std::vector<float> weights;
        float random01;
        int expected;
    };
    const Case cases[] = {
        {{0, 0, 5}, 0.0f, 0},          // r exactly 0 reaches the first running sum, even of weight 0
        {{0, 0, 5}, 1e-6f, 2},
        {{0, 0, 5}, 1.0f, 2},
        {{1, 1, 1}, 0.0f, 0},
        {{1, 1, 1}, 1.0f / 3.0f, 0},   // r on a boundary belongs to the lower entry
        {{1, 1, 1}, 0.5f, 1},
        {{1, 1, 1}, 0.99f, 2},
        {{1, 1, 1}, 1.0f, 2},
        {{2, 0, 2}, 0.5f, 0},
        {{2, 0, 2}, 0.51f, 2},         // a zero weight in the middle is never drawn past r = 0
        {{3, 1}, 1.0f, 1},
        {{0, 0}, 0.7f, 0},             // all zero: r is 0, so the first entry
        {{5}, 0.3f, 0},
    };
    const std::array<std::string, 3> values = {"a", "b", "c"};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "r=" << c.random01 << " weights=" << c.weights.size());
        EXPECT_EQ(Probabilities::GetRandomIndex(c.weights, c.random01), c.expected);
        const std::vector<std::string> someValues(values.begin(), values.begin() + c.weights.size());
        EXPECT_EQ(Probabilities::GetRandomValue(someValues, c.weights, c.random01),
                  someValues[static_cast<std::size_t>(c.expected)]);
    }
}

TEST(Probabilities, MismatchedListsStayInBounds) {
    const std::vector<int> three = {10, 20, 30};
    // Fewer weights than values: falling through gives the last value, as with equal lengths.
    EXPECT_EQ(Probabilities::GetRandomValue(three, std::vector<float>{1, 1}, 0.9f), 30);
    EXPECT_EQ(Probabilities::GetRandomValue(three, std::vector<float>{1, 1}, 0.1f), 10);
    // More weights than values, or none at all.
    EXPECT_EQ(Probabilities::GetRandomValue(three, std::vector<float>{0, 0, 0, 0, 1}, 0.0f), 10);
    EXPECT_EQ(Probabilities::GetRandomValue(three, std::vector<float>{0, 0, 0, 1, 1}, 1.0f), 30);
    EXPECT_EQ(Probabilities::GetRandomValue(three, std::vector<float>{}, 0.5f), 30);
    EXPECT_EQ(Probabilities::GetRandomValue(std::vector<int>{}, std::vector<float>{1}, 0.5f), 0);
}

TEST(Probabilities, ManyDrawsTakeEachSource) {
    const std::vector<int> values = {1, 2, 3};
    const std::vector<float> weights = {1, 1, 1};
    // An evenly spread sequence of numbers stands in for the random source.
    int step = 0;
    const int count = 300;
    auto evenly = [&] { return (static_cast<float>(step++) + 0.5f) / count; };
    const auto drawn = Probabilities::GetRandomValues(values, weights, count, evenly);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(count));
    std::array<int, 3> seen{};
    for (int v : drawn) ++seen[static_cast<std::size_t>(v - 1)];
    EXPECT_EQ(seen, (std::array<int, 3>{100, 100, 100}));
    EXPECT_TRUE(Probabilities::GetRandomValues(values, weights, 0, evenly).empty());
    EXPECT_TRUE(Probabilities::GetRandomValues(values, weights, -4, evenly).empty());
}

}  // namespace
}  // namespace quillet
