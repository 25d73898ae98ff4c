#pragma once
// The coroutine handle and awaiters sequences are built on. Older standard libraries (the one the
// browser build compiles against) ship them only under std::experimental; the compiler finds either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace quillet::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace quillet::coro
#else
#include <experimental/coroutine>
namespace quillet::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace quillet::coro
#endif
