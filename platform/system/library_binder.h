#pragma once
// Opens a shared library at run time and binds its functions by name, for libraries the game loads
// only when it first needs them. The library stays loaded for the rest of the process.
#include <string>

namespace quillet {

class LibraryBinder {
public:
    explicit LibraryBinder(const char* soname);

    // Binds `function` to the library's symbol `name`; false (and remembered for Failure) when the
    // library did not open or has no such symbol.
    template <class F>
    bool Bind(const char* name, F& function) {
        function = reinterpret_cast<F>(Find(name));
        return function != nullptr;
    }
    // Why the library or one of its functions is missing, in words; empty while nothing is.
    const std::string& Failure() const { return failure; }

private:
    void* Find(const char* name);

    const char* soname;
    void* handle = nullptr;
    std::string failure;
};

// `Library` (a struct of function pointers) bound from `soname` by `bindAll` on the first call, and
// kept for the rest of the process; null with the reason in `error` when it cannot be. Safe to call
// from any thread.
template <class Library>
const Library* LoadLibraryOnce(const char* soname, bool (*bindAll)(LibraryBinder&, Library&), std::string& error) {
    static Library library;
    static std::string failure;
    static const bool loaded = [&] {
        LibraryBinder binder(soname);
        const bool all = bindAll(binder, library);
        failure = binder.Failure();
        return all;
    }();
    if (!loaded) error = failure;
    return loaded ? &library : nullptr;
}

}  // namespace quillet
