#pragma once
// Counts heap allocations of the whole benchmark program (the global operator new is replaced), so
// a benchmark can report how many allocations a frame made once its scene was built.
#include <cstddef>

namespace quillet::bench {

std::size_t AllocationCount();
// Those of the calling thread alone: a frame's own work, without the audio decoding or synthesis
// that runs beside it on worker threads.
std::size_t ThisThreadAllocationCount();

// Allocations made while it lived.
class AllocationScope {
public:
    AllocationScope() : start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - start; }

private:
    std::size_t start;
};

// Allocations the calling thread made while it lived.
class ThreadAllocationScope {
public:
    ThreadAllocationScope() : start(ThisThreadAllocationCount()) {}
    std::size_t Count() const { return ThisThreadAllocationCount() - start; }

private:
    std::size_t start;
};

}  // namespace quillet::bench
