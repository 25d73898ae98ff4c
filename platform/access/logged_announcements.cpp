// The desktop has no screen reader hook: announcements go to the debug log.
#include "platform/access/announcer_output.h"

#include <spdlog/spdlog.h>

namespace quillet {

void SayThroughPlatform(const Announcement& announcement) {
    spdlog::debug("Announced ({}): {}", announcement.urgency == Urgency::Assertive ? "assertive" : "polite",
                  announcement.text);
}

}  // namespace quillet
