#pragma once
// Weighted random draws. The random numbers are passed in (uniform in [0, 1]), so a draw is a pure
// function of them: the game passes the seedable engine random, tests pass fixed numbers.
#include <cstddef>
#include <span>
#include <vector>

namespace quillet {

class Probabilities {
public:
    // Index drawn from `weights` (relative, need not sum to 1) with r = random01 · total: the first j
    // (up to the second-to-last) whose running sum reaches r, else the last index. So the last entry
    // takes whatever the others leave, and r = 0 picks the first entry even when its weight is 0.
    // -1 when `weights` is empty.
    static int GetRandomIndex(std::span<const float> weights, float random01);

    // One of `values`, drawn by `weights`: values[j] for the index drawn, the last value when the draw
    // falls through to the last weight. Default-constructed when `values` is empty.
    template <class T>
    static T GetRandomValue(std::span<const T> values, std::span<const float> weights, float random01) {
        if (values.empty()) return T{};
        const int j = GetRandomIndex(weights, random01);
        const bool fellThrough = j < 0 || static_cast<std::size_t>(j) + 1 == weights.size();
        if (fellThrough || static_cast<std::size_t>(j) >= values.size()) return values.back();
        return values[static_cast<std::size_t>(j)];
    }
    template <class T>
    static T GetRandomValue(const std::vector<T>& values, const std::vector<float>& weights, float random01) {
        return GetRandomValue(std::span<const T>(values), std::span<const float>(weights), random01);
    }

    // `count` independent draws; `random01` is a callable returning a fresh uniform number in [0, 1].
    template <class T, class Random01>
    static std::vector<T> GetRandomValues(std::span<const T> values, std::span<const float> weights, int count,
                                          Random01&& random01) {
        std::vector<T> drawn;
        if (count <= 0 || values.empty()) return drawn;
        drawn.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) drawn.push_back(GetRandomValue(values, weights, random01()));
        return drawn;
    }
    template <class T, class Random01>
    static std::vector<T> GetRandomValues(const std::vector<T>& values, const std::vector<float>& weights, int count,
                                          Random01&& random01) {
        return GetRandomValues(std::span<const T>(values), std::span<const float>(weights), count, random01);
    }
};

}  // namespace quillet
