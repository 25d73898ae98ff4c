#pragma once
// Whether the application is shutting down. The app's main loop calls BeginQuit once the run is over
// and before the world is torn down; long-lived managers destroyed after that are gone for good, while
// one destroyed during the run (a test's world ending, a stray duplicate) may be created again.
#include "platform/engine/event.h"

namespace quillet {

class AppLifetime {
public:
    // Marks the quit and raises Quitting (once).
    static void BeginQuit();
    static bool IsQuitting();
    // A new run starts in the same process (tests and benchmarks run several).
    static void Restart();
    // Raised by BeginQuit, before anything is destroyed.
    static Event<>& Quitting();
};

}  // namespace quillet
