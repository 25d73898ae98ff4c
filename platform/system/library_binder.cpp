/*
 * Opens a library with dlopen and looks up its symbols, keeping the first failure in words for the
 * caller to report.
 */
#include "platform/system/library_binder.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace quillet {

LibraryBinder::LibraryBinder(const char* soname) : soname(soname), handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) failure = fmt::format("{} cannot be loaded: {}", soname, dlerror());
}

void* LibraryBinder::Find(const char* name) {
    if (!handle) return nullptr;
    void* symbol = dlsym(handle, name);
    // Later missing symbols leave the first recorded one in place.
    if (!symbol && failure.empty()) failure = fmt::format("{} has no {}", soname, name);
    return symbol;
}

}  // namespace quillet
