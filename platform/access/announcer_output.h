#pragma once
// The build's own way of saying an announcement: the page's live regions in the browser
// (platform/web/live_region.cpp), the debug log on the desktop (logged_announcements.cpp).
#include "platform/access/announcer.h"

namespace quillet {

void SayThroughPlatform(const Announcement& announcement);

}  // namespace quillet
