/*
 * Passes each text that is not empty to the output set by SetOutput, or to the build's own
 * SayThroughPlatform when none is set.
 */
#include "platform/access/announcer.h"

#include "platform/access/announcer_output.h"

#include <utility>

namespace quillet {
namespace {

// One instance for the whole program, built on first use.
std::function<void(const Announcement&)>& Output() {
    static std::function<void(const Announcement&)> output;
    return output;
}

}  // namespace

void Announcer::Say(std::string_view text, Urgency urgency) {
    if (text.empty()) return;
    const Announcement announcement{std::string(text), urgency};
    if (Output()) Output()(announcement);
    else SayThroughPlatform(announcement);
}

void Announcer::SetOutput(std::function<void(const Announcement&)> output) { Output() = std::move(output); }

}  // namespace quillet
