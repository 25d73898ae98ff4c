#pragma once
// The outside services the shell's managers talk to: the running game's instances, or the ones a
// test or benchmark puts in their place. The services live for the whole process, so holding them by
// reference is safe.
namespace quillet {

class AdsNetwork;
class AdsFacade;
class GameServices;
class EventAnalytics;
class TimedEventAnalytics;
class LocalNotifications;

struct PlatformLinkOverrides {
    AdsNetwork* adsNetwork = nullptr;
    AdsFacade* adsFacade = nullptr;
    GameServices* gameServices = nullptr;
    EventAnalytics* eventAnalytics = nullptr;
    TimedEventAnalytics* timedAnalytics = nullptr;
    LocalNotifications* notifications = nullptr;
};

class PlatformLinks {
public:
    // Each override that is set replaces the running game's instance; Use({}) goes back to them all.
    static void Use(const PlatformLinkOverrides& overrides);

    static AdsNetwork& Ads();
    static AdsFacade& Facade();
    static GameServices& Games();
    static EventAnalytics& Events();
    static TimedEventAnalytics& Timed();
    static LocalNotifications& Notifications();
};

}  // namespace quillet
