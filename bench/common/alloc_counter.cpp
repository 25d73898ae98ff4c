/*
 * Replaces the program's plain operator new and delete with malloc and free, counting requests on
 * the way. Both forms of new go through one function that raises a shared atomic total and a
 * thread-local one, which the two readers return.
 */
#include "bench/common/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0};
thread_local std::size_t threadAllocations = 0;

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    // malloc(0) may return null, which would look like exhausted memory, so one byte is requested
    // instead.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace quillet::bench {
std::size_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
std::size_t ThisThreadAllocationCount() { return threadAllocations; }
}  // namespace quillet::bench
