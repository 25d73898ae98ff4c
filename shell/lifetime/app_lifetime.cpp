/*
 * Keeps one process-wide quit flag, set before the event is raised so that its handlers already
 * see IsQuitting return true.
 */
#include "shell/lifetime/app_lifetime.h"

namespace quillet {
namespace {
bool quitting = false;
}  // namespace

void AppLifetime::BeginQuit() {
    if (quitting) return;
    quitting = true;
    Quitting().Emit();
}

bool AppLifetime::IsQuitting() { return quitting; }

void AppLifetime::Restart() { quitting = false; }

Event<>& AppLifetime::Quitting() {
    static Event<> event;
    return event;
}

}  // namespace quillet
