#pragma once
// What every fuzz target shares: the log kept quiet (readers warn about every broken input, which
// would drown the fuzzer's own output and slow it down), and a check that stops the run with a
// message when a property of the code under test does not hold.
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

namespace quillet::fuzz {

inline void QuietLog() { spdlog::set_level(spdlog::level::off); }

}  // namespace quillet::fuzz
