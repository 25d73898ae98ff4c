#include "platform/system/quit_request.h"

#include <atomic>

namespace quillet {
namespace {
// Atomic because a signal handler (SIGINT, SIGTERM) may raise it too.
std::atomic<bool> requested{false};
}  // namespace

void QuitRequest::Request() { requested.store(true, std::memory_order_relaxed); }
bool QuitRequest::IsRequested() { return requested.load(std::memory_order_relaxed); }
void QuitRequest::Clear() { requested.store(false, std::memory_order_relaxed); }

}  // namespace quillet
