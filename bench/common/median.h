#pragma once
// The order statistics the benchmarks quote. Median: the middle value (the upper one of an even
// count). Percentile: the value `share` of the way up the sorted values (0.99: the 99th). Both 0 when empty.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace quillet::bench {

template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

}  // namespace quillet::bench
