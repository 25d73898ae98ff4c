#pragma once
// Runs a piece of the test in a forked copy of the test process, so that every whole-app run starts
// from a fresh process (the app's long-lived managers live until the process ends) and a crash or a
// sanitizer abort fails the test instead of ending the test program.
#include <functional>
#include <string>

namespace quillet::testing {

struct ChildOutcome {
    bool exited = false;  // false: ended by a signal
    int exitStatus = 0;
    int signal = 0;

    bool Succeeded() const { return exited && exitStatus == 0; }
    std::string Describe() const;
};

// `body` returns the child's exit status. Under AddressSanitizer the child also checks for leaks
// before it exits (status 23 when it finds any).
ChildOutcome RunInChild(const std::function<int()>& body);

}  // namespace quillet::testing
