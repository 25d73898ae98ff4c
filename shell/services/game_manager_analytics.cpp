// The analytics operations of GameManager: timed events with text parameters (each begun and ended
// at once) and events of the event-analytics service with typed parameters.
#include "platform/services/analytics_names.h"
#include "platform/services/event_analytics.h"
#include "platform/services/timed_event_analytics.h"
#include "platform/prefs/device_id.h"
#include "platform/system/wall_clock.h"
#include "shell/services/game_manager.h"
#include "shell/services/platform_links.h"

#include <fmt/format.h>

namespace quillet {
namespace {

// "datetime" and "userid" first, then the event's own parameters.
TextParameters WithStamp(std::initializer_list<std::pair<std::string_view, std::string>> own) {
    TextParameters parameters;
    // Room for the two stamps as well: a level_play event has 8 parameters of its own, so 10 are
    // reserved and the vector never regrows.
    parameters.reserve(own.size() + 2);
    // The time is taken while the parameters are built, so it is the moment of the Record call.
    parameters.emplace_back("datetime", LocalDateTimeText(std::chrono::system_clock::now()));
    parameters.emplace_back("userid", DeviceId::Get());
    // Elements of an initializer list are const and cannot be moved from, so names and values are
    // copied; the result does not depend on the caller's list.
    for (const auto& [name, value] : own) parameters.emplace_back(std::string(name), value);
    return parameters;
}

// Begins the event as a timed one and ends it right away. The end is matched by name alone, so
// both calls must get the same name; the parameters go with the beginning only.
void SendTimed(std::string_view event, const TextParameters& parameters) {
    TimedEventAnalytics& timed = PlatformLinks::Timed();
    timed.LogEvent(event, parameters, true);
    timed.EndTimedEvent(event);
}

// The two overloads let the parameter tables mix names and numbers, as every value has to be text.
// A double would silently pick the int overload and lose its fraction, so a new value type needs
// an overload of its own.
std::string Text(std::string_view value) { return std::string(value); }
std::string Text(int value) { return std::to_string(value); }

}  // namespace

// The width is a minimum: step 3 gives "tutorial_step_03", while step 120 keeps all its digits as
// "tutorial_step_120".
std::string GameManager::TutorialStepEventName(int step_no) { return fmt::format("tutorial_step_{:02}", step_no); }
// Only the score is padded: play 3 with 1250 points gives "play_3_score_00001250".
std::string GameManager::PlayScoreEventName(int play_n, int score) {
    return fmt::format("play_{}_score_{:08}", play_n, score);
}
// Day 7 gives "daily_reward_day_00007".
std::string GameManager::DailyRewardEventName(int day_n) { return fmt::format("daily_reward_day_{:05}", day_n); }
// Index 12 gives "character_0012"; LogEvent_EventLevelUp sends this as a parameter value, not as
// an event name.
std::string GameManager::CharacterParameter(int indexCharacter) { return fmt::format("character_{:04}", indexCharacter); }
std::string GameManager::AchievementParameter(int n) { return fmt::format("achievement_{:04}", n); }

// The trailing underscores keep two parameters apart from the fields playtime and continue_no.
// What is sent are the arguments; the fields are not read here, so the caller has to pass the
// values it wants recorded.
void GameManager::Record_level_play(int level_type, int level_no, int playtime_, std::string_view clear_result,
                                    int clear_grade, int clear_point, int continue_no_, int theme_no) {
    SendTimed("level_play", WithStamp({{"level_type", Text(level_type)},
                                       {"level_no", Text(level_no)},
                                       {"playtime", Text(playtime_)},
                                       {"clear_result", Text(clear_result)},
                                       {"clear_grade", Text(clear_grade)},
                                       {"clear_point", Text(clear_point)},
                                       {"continue_no", Text(continue_no_)},
                                       {"theme_no", Text(theme_no)}}));
}

// Common body of the four item events, which differ in the event name given here. The counts are
// sent as they come, without a check or a sum.
void GameManager::RecordItem(std::string_view event, std::string_view itemname, int itemcount, int itemown,
                             std::string_view placement) {
    SendTimed(event, WithStamp({{"itemname", Text(itemname)},
                                {"itemcount", Text(itemcount)},
                                {"itemown", Text(itemown)},
                                {"placement", Text(placement)}}));
}

// An earned item is reported twice: to the timed service with all its details, and to event
// analytics as a currency gain. Earning 5 of "gem" sends item_earn with itemcount "5", then an
// earn event with value 5 and currency "gem". The placement and itemown reach the timed service
// only.
void GameManager::Record_item_earn(std::string_view itemname, int itemcount, int itemown, std::string_view placement) {
    RecordItem("item_earn", itemname, itemcount, itemown, placement);
    LogEvent_EventEarnVirtualCurrency(itemcount, itemname);
}
// Differs from Record_item_earn in the timed event's name alone. The event-analytics half is
// identical, so there an item earned by an ad cannot be told from any other.
void GameManager::Record_item_earn_ad(std::string_view itemname, int itemcount, int itemown,
                                      std::string_view placement) {
    RecordItem("item_earn_ad", itemname, itemcount, itemown, placement);
    LogEvent_EventEarnVirtualCurrency(itemcount, itemname);
}
// Records the items gained, not the money paid; Record_purchase reports the payment, and neither
// calls the other.
void GameManager::Record_item_earn_buy(std::string_view itemname, int itemcount, int itemown,
                                       std::string_view placement) {
    RecordItem("item_earn_buy", itemname, itemcount, itemown, placement);
    LogEvent_EventEarnVirtualCurrency(itemcount, itemname);
}
// The used item counts as the currency and the placement as the thing it was spent on, hence the
// swapped order. Using 1 "hint" at "play" sends item name "play", value 1 and currency "hint".
void GameManager::Record_item_use(std::string_view itemname, int itemcount, int itemown, std::string_view placement) {
    RecordItem("item_use", itemname, itemcount, itemown, placement);
    LogEvent_EventSpendVirtualCurrency(placement, itemcount, itemname);
}

// Common body of the six ad events. They go to the timed service only, with three parameters in
// all: the two stamps and the placement.
void GameManager::RecordPlacement(std::string_view event, std::string_view placement) {
    SendTimed(event, WithStamp({{"placement", Text(placement)}}));
}
void GameManager::Record_ad_banner_shown(std::string_view placement) { RecordPlacement("ad_banner_shown", placement); }
void GameManager::Record_ad_banner_clicked(std::string_view placement) {
    RecordPlacement("ad_banner_clicked", placement);
}
void GameManager::Record_ad_interstitial_shown(std::string_view placement) {
    RecordPlacement("ad_interstitial_shown", placement);
}
void GameManager::Record_ad_interstitial_clicked(std::string_view placement) {
    RecordPlacement("ad_interstitial_clicked", placement);
}
void GameManager::Record_ad_rewarded_shown(std::string_view placement) {
    RecordPlacement("ad_rewarded_shown", placement);
}
void GameManager::Record_ad_rewarded_earned(std::string_view placement) {
    RecordPlacement("ad_rewarded_earned", placement);
}

// Goes to the timed service only, with the three numbers as text.
void GameManager::Record_worldquest_completed(int quest_index, int day_visit, int game_no) {
    SendTimed("worldquest_completed", WithStamp({{"quest_index", Text(quest_index)},
                                                 {"day_visit", Text(day_visit)},
                                                 {"game_no", Text(game_no)}}));
}
void GameManager::Record_dailymission_completed(int mission_index, int day_visit, int game_no) {
    SendTimed("dailymission_completed", WithStamp({{"mission_index", Text(mission_index)},
                                                   {"day_visit", Text(day_visit)},
                                                   {"game_no", Text(game_no)}}));
}

// A payment has its own call instead of SendTimed, so there is no timed event to end. Quantity and
// price stay numbers here. The payment's fields are filled by position, and name and id are both
// text, so swapping them would still compile. The placement travels with the stamps in the
// separate parameter list.
void GameManager::Record_purchase(std::string_view productName, std::string_view productId, int quantity,
                                  double price, std::string_view currency, std::string_view transactionId,
                                  std::string_view placement) {
    PlatformLinks::Timed().LogPayment({Text(productName), Text(productId), quantity, price, Text(currency),
                                       Text(transactionId)},
                                      WithStamp({{"placement", Text(placement)}}));
}

// Events sent through Events() get no "datetime" or "userid"; WithStamp serves the timed service
// alone.
void GameManager::LogEvent_EventAppOpen() { PlatformLinks::Events().LogEvent(AnalyticsEvent::AppOpen); }
void GameManager::LogEvent_EventLogin() { PlatformLinks::Events().LogEvent(AnalyticsEvent::Login); }
void GameManager::LogEvent_EventTutorialBegin() { PlatformLinks::Events().LogEvent(AnalyticsEvent::TutorialBegin); }
void GameManager::LogEvent_EventTutorialComplete() {
    PlatformLinks::Events().LogEvent(AnalyticsEvent::TutorialComplete);
}
void GameManager::LogEvent_privacy_agree() { PlatformLinks::Events().LogEvent("privacy_agree"); }
// The number is part of the event's name, so each step counts as an event of its own and not as a
// parameter value.
void GameManager::LogEvent_EventTutorialStep_no(int step_no) {
    PlatformLinks::Events().LogEvent(TutorialStepEventName(step_no));
}
// Shares the prefix of the numbered steps but has no number, so it does not go through
// TutorialStepEventName.
void GameManager::LogEvent_EventTutorialStep_skip() { PlatformLinks::Events().LogEvent("tutorial_step_skip"); }

// The character goes out as text and the level as a 64-bit integer: character 2 reaching level 15
// sends "character_0002" and 15.
void GameManager::LogEvent_EventLevelUp(int indexCharacter, int levelCharacter) {
    PlatformLinks::Events().LogEvent(
        AnalyticsEvent::LevelUp,
        {{std::string(AnalyticsParameterName::Character), CharacterParameter(indexCharacter)},
         {std::string(AnalyticsParameterName::Level), static_cast<std::int64_t>(levelCharacter)}});
}
// The achievement's number is sent as text such as "achievement_0012", under the LevelName
// parameter.
void GameManager::LogEvent_EventUnlockAchievement(int n) {
    PlatformLinks::Events().LogEvent(AnalyticsEvent::UnlockAchievement,
                                     {{std::string(AnalyticsParameterName::LevelName), AchievementParameter(n)}});
}
// The amount comes first here, while the item recorders take the name first; they swap the two
// when they call this.
void GameManager::LogEvent_EventEarnVirtualCurrency(int value, std::string_view currencyName) {
    PlatformLinks::Events().LogEvent(
        AnalyticsEvent::EarnVirtualCurrency,
        {{std::string(AnalyticsParameterName::Value), static_cast<std::int64_t>(value)},
         {std::string(AnalyticsParameterName::VirtualCurrencyName), std::string(currencyName)}});
}
void GameManager::LogEvent_EventSpendVirtualCurrency(std::string_view itemName, int value,
                                                     std::string_view currencyName) {
    PlatformLinks::Events().LogEvent(
        AnalyticsEvent::SpendVirtualCurrency,
        {{std::string(AnalyticsParameterName::ItemName), std::string(itemName)},
         {std::string(AnalyticsParameterName::Value), static_cast<std::int64_t>(value)},
         {std::string(AnalyticsParameterName::VirtualCurrencyName), std::string(currencyName)}});
}
// The score is in the event's name too, so two different scores give two different events.
void GameManager::LogEvent_EventPlay_n_Score(int play_n, int score) {
    PlatformLinks::Events().LogEvent(PlayScoreEventName(play_n, score));
}
void GameManager::LogEvent_EventDailyReward_day_n(int day_n) {
    PlatformLinks::Events().LogEvent(DailyRewardEventName(day_n));
}

}  // namespace quillet
