/*
 * Binds functions from a shared library by name, once from a library that is present and once from
 * one that cannot be opened.
 */
#include "platform/system/library_binder.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The C library is always there to bind from.
constexpr const char* kPresent = "libc.so.6";

TEST(LibraryBinderTest, BindsWhatTheLibraryHasAndSaysWhatIsMissing) {
    LibraryBinder binder(kPresent);
    using Strlen = std::size_t (*)(const char*);
    // The type of this pointer is the signature the function is called with, so it has to match
    // the real strlen.
    Strlen length = nullptr;
    ASSERT_TRUE(binder.Bind("strlen", length));
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(binder.Failure(), "");

    void (*absent)() = nullptr;
    EXPECT_FALSE(binder.Bind("quillet_no_such_function", absent));
    EXPECT_EQ(absent, nullptr);
    EXPECT_EQ(binder.Failure(), "libc.so.6 has no quillet_no_such_function");
}

TEST(LibraryBinderTest, ALibraryThatDoesNotOpenBindsNothing) {
    LibraryBinder binder("libquillet-not-installed.so.0");
    void (*function)() = nullptr;
    EXPECT_FALSE(binder.Bind("anything", function));
    EXPECT_EQ(function, nullptr);
    // Only the beginning is compared, because the reason after the colon is not fixed by this
    // test.
    EXPECT_TRUE(binder.Failure().starts_with("libquillet-not-installed.so.0 cannot be loaded: ")) << binder.Failure();
}

}  // namespace
}  // namespace quillet
