// Announcements in the browser: the page's live regions (web/page.js), which screen readers read out.
#include "platform/access/announcer_output.h"

#include <emscripten.h>

namespace quillet {

void SayThroughPlatform(const Announcement& announcement) {
    EM_ASM({ Module.quilletAnnounce(UTF8ToString($0), $1); }, announcement.text.c_str(),
           announcement.urgency == Urgency::Assertive ? 1 : 0);
}

}  // namespace quillet
