/*
 * Compile-time text constants for callers to pass when logging events, so that a misspelt constant
 * fails to build where a misspelt literal would be recorded as a new name. Both types have only
 * static members and need no instance. EventAnalytics itself accepts other names too and does not
 * check them against these lists.
 */
#pragma once
// The standard event and parameter names of the event-analytics service.
#include <string_view>

namespace quillet {

struct AnalyticsEvent {
    static constexpr std::string_view AppOpen = "app_open";
    static constexpr std::string_view Login = "login";
    static constexpr std::string_view TutorialBegin = "tutorial_begin";
    static constexpr std::string_view TutorialComplete = "tutorial_complete";
    static constexpr std::string_view LevelUp = "level_up";
    static constexpr std::string_view UnlockAchievement = "unlock_achievement";
    static constexpr std::string_view EarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view SpendVirtualCurrency = "spend_virtual_currency";
};

// Keys inside a record's "params" object, so an event should use each one once: a repeat
// overwrites the earlier value.
struct AnalyticsParameterName {
    static constexpr std::string_view Character = "character";
    static constexpr std::string_view Level = "level";
    static constexpr std::string_view LevelName = "level_name";
    static constexpr std::string_view Value = "value";
    static constexpr std::string_view VirtualCurrencyName = "virtual_currency_name";
    static constexpr std::string_view ItemName = "item_name";
};

}  // namespace quillet
