#pragma once
// Counts heap allocations of the whole benchmark program (the global operator new is replaced), so
// a benchmark can report how many allocations a frame made once its scene was built.
#include <cstddef>

namespace quillet::bench {

std::size_t AllocationCount();

// Allocations made while it lived.
class AllocationScope {
public:
    AllocationScope() : start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - start; }

private:
    std::size_t start;
};

}  // namespace quillet::bench
