/*
 * Chooses, on each call, between a replacement pointer kept in one file-wide struct and the
 * service's own instance. The choice is made per service, and Instance() is not called for a
 * service that has a replacement.
 */
#include "shell/services/platform_links.h"

#include "platform/services/ads_facade.h"
#include "platform/services/ads_network.h"
#include "platform/services/event_analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/local_notifications.h"
#include "platform/services/timed_event_analytics.h"

namespace quillet {
namespace {
PlatformLinkOverrides overrides;
}  // namespace

// Overwrites the whole struct, so a pointer left null here also drops a replacement set by an
// earlier call. References handed out before keep pointing at the service they were taken from.
void PlatformLinks::Use(const PlatformLinkOverrides& replacements) { overrides = replacements; }

AdsNetwork& PlatformLinks::Ads() { return overrides.adsNetwork ? *overrides.adsNetwork : AdsNetwork::Instance(); }
AdsFacade& PlatformLinks::Facade() { return overrides.adsFacade ? *overrides.adsFacade : AdsFacade::Instance(); }
GameServices& PlatformLinks::Games() {
    return overrides.gameServices ? *overrides.gameServices : GameServices::Instance();
}
EventAnalytics& PlatformLinks::Events() {
    return overrides.eventAnalytics ? *overrides.eventAnalytics : EventAnalytics::Instance();
}
TimedEventAnalytics& PlatformLinks::Timed() {
    return overrides.timedAnalytics ? *overrides.timedAnalytics : TimedEventAnalytics::Instance();
}
LocalNotifications& PlatformLinks::Notifications() {
    return overrides.notifications ? *overrides.notifications : LocalNotifications::Instance();
}

}  // namespace quillet
