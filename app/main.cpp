#include "app/app.h"
#include "app/command_line.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are made and dropped at full-screen sizes. A fixed threshold keeps every block of
    // 128 KiB or more in its own mapping, given back when freed; glibc's default raises the threshold
    // after the first such free, and the heap then keeps the freed pictures' pages for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    quillet::AppOptions options;
    if (auto status = quillet::ParseCommandLine(argc, argv, options)) return *status;
    return quillet::RunApp(options);
}
