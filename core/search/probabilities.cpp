/*
 * Turns a uniform number into a weighted index by walking the running sum of the weights.
 */
#include "core/search/probabilities.h"

namespace quillet {

int Probabilities::GetRandomIndex(std::span<const float> weights, float random01) {
    if (weights.empty()) return -1;
    float total = 0;
    for (float weight : weights) total += weight;
    const float r = random01 * total;
    float runningSum = 0;
    const int last = static_cast<int>(weights.size()) - 1;
    // Weights 1, 3, 4 with random01 0.5 give r = 4; the sums 1, 4 stop at index 1.
    for (int j = 0; j < last; ++j) {
        runningSum += weights[static_cast<std::size_t>(j)];
        if (r <= runningSum) return j;
    }
    return last;
}

}  // namespace quillet
