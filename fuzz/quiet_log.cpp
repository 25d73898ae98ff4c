// Every fuzz target starts with the log switched off: readers warn about every broken input, which
// would drown the fuzzer's own output and slow it down.
#include <spdlog/spdlog.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}
