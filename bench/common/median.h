#pragma once
// The median the benchmarks quote: the middle value (the upper one of an even count); 0 when empty.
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

}  // namespace quillet::bench
