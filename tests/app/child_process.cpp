/*
 * Forks the test process, runs the given body in the child and turns the raw wait status into a
 * ChildOutcome. The child never goes back into the caller's code after the body returns: it leaves
 * through _exit.
 */
#include "tests/app/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quillet::testing {

namespace {
constexpr int kLeakStatus = 23;
}

std::string ChildOutcome::Describe() const {
    if (!exited) return std::string("killed by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
    if (exitStatus == kLeakStatus) return "exited with status 23: leaks found";
    return "exited with status " + std::to_string(exitStatus);
}

ChildOutcome RunInChild(const std::function<int()>& body) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ChildOutcome failed;
        failed.exited = true;
        failed.exitStatus = -1;
        return failed;
    }
    if (pid == 0) {
        int status = body();
#if defined(__SANITIZE_ADDRESS__)
        // Only a passing body is checked, so a leak never hides the body's own failing status.
        if (status == 0 && __lsan_do_recoverable_leak_check() != 0) status = kLeakStatus;
#endif
        // _exit flushes no buffers, so the child's output must go out here.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        ::_exit(status);
    }
    int raw = 0;
    while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    ChildOutcome outcome;
    outcome.exited = WIFEXITED(raw);
    outcome.exitStatus = outcome.exited ? WEXITSTATUS(raw) : 0;
    outcome.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    return outcome;
}

}  // namespace quillet::testing
