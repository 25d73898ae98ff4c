/*
 * Prepares the device and the services at start, tracks the player's leaderboard rank, signs the
 * player in and rebuilds the reminder schedule. Services are reached through PlatformLinks, so an
 * override set there applies here too. A rank is first read from the preferences and later
 * replaced by the leaderboard's answer, which is stored again for the next start. Awake
 * initializes the game services; until they report that they are initialized, CheckRank stops
 * after its local read.
 */
#include "shell/services/game_manager.h"

#include "platform/engine/reduced_motion.h"
#include "platform/engine/time.h"
#include "platform/i18n/translate.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/ads_facade.h"
#include "platform/services/event_analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/local_notifications.h"
#include "platform/services/timed_event_analytics.h"
#include "platform/settings/settings.h"
#include "platform/system/screen_saver.h"
#include "shell/overlay_port.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/services/notification_schedule.h"
#include "shell/services/platform_links.h"

#include <spdlog/spdlog.h>

#include <cctype>

namespace quillet {

void GameManager::Awake() {
    PlatformLinks::Games().Initialize();
    quitting = AppLifetime::Quitting().Subscribe(this, [] { PlatformLinks::Events().Release(); });
}

void GameManager::Initialized() {
    if (Time::targetFrameRate() != 60) Time::SetTargetFrameRate(60);
    Input::multiTouchEnabled = false;
    ScreenSaver::KeepScreenOn();
    ReducedMotion::Set(GameData::ReduceMotion());
    std::string country = Data::GetSystemLanguageLetter();
    // std::tolower is undefined for negative values, and char may be signed, hence the detour
    // through unsigned char.
    for (auto& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    GameData::SetCountryCode(country);
    PlatformLinks::Facade().GrantConsent();
    PlatformLinks::Timed().Start({Settings::Current().services.analyticsApiKey, true, true});
    PlatformLinks::Notifications().GrantConsent();
}

void GameManager::Check_MyRank_Leaderboard_High_Scores() {
    CheckRank(LeaderBoard_High_Scores, GameData::BestScore());
}

namespace {

// RankOn reads and CheckRank writes through this key, so a change here orphans the ranks already
// stored. CheckRank reads the high-score key directly, and that must stay the same key.
std::string RankKey(std::string_view leaderboard) {
    if (leaderboard == GameManager::LeaderBoard_High_Scores) return std::string(GameData::Key::myrank);
    return std::string(GameData::Key::myrank) + "_" + std::string(leaderboard);
}

}  // namespace

// The high-score rank comes from the field, not the preferences, so a stored rank shows only once
// CheckRank has loaded it.
int GameManager::RankOn(std::string_view leaderboard) const {
    if (leaderboard == LeaderBoard_High_Scores) return myRank;
    return PlayerPrefs::GetInt(RankKey(leaderboard), 0);
}

void GameManager::CheckRank(std::string_view leaderboard, int best) {
    const bool highScores = leaderboard == LeaderBoard_High_Scores;
    // Done before the early return, so that the stored rank is available even when the services
    // are not ready.
    if (highScores) myRank = PlayerPrefs::GetInt(GameData::Key::myrank, 0);
    GameServices& games = PlatformLinks::Games();
    if (!games.IsInitialized()) return;
    games.ReportScore(leaderboard, best);
    // The answer may come after the caller's text is gone, so the board name is copied into the
    // callback.
    games.LoadLocalUserScore(leaderboard, {}, [self = Ref<GameManager>(this), board = std::string(leaderboard),
                                               highScores](auto score) {
        if (!score) {
            spdlog::info("You don't have any score reported to leaderboard {}", board);
            return;
        }
        spdlog::info("Your score is: {}", score->value);
        spdlog::info("Your rank is: {}", score->rank);
        // The manager may be gone by now; the rank is still stored below.
        if (self && highScores) self->myRank = score->rank;
        PlayerPrefs::SetInt(RankKey(board), score->rank);
        PlayerPrefs::Save();
    });
}

void GameManager::LogIN() {
    GameServices& games = PlatformLinks::Games();
    if (games.IsSignedIn()) {
        spdlog::info("Success to true");
        return;
    }
    // Success is only logged; a failure is shown to the player if an overlay exists.
    games.SignIn([](bool success) {
        if (success) {
            spdlog::info("Success to authenticate");
            return;
        }
        if (auto* port = CurrentOverlay()) port->SetToast(tr("Failed to authenticate"), 1.5f);
    });
}

void GameManager::CancelAllPendingLocalNotifications() {
    LocalNotifications& notifications = PlatformLinks::Notifications();
    if (!notifications.IsInitialized()) return;
    notifications.CancelAllPending();
    notifications.ClearAllDelivered();
}

void GameManager::Reset_ScheduleLocalNotification() { StartSequence(ScheduleRoutine()); }

Sequence GameManager::ScheduleRoutine() {
    co_await Wait(1.1f);
    // Must come before the loop, or it would cancel the new reminders as well.
    CancelAllPendingLocalNotifications();
    co_await Wait(1.1f);
    for (const ScheduledReminder& reminder : NotificationSchedule::Reminders()) {
        const NotificationText& text = *reminder.text;
        // With 40 daily and weekly reminders the pauses add 4 seconds to the 2.2 above.
        PlatformLinks::Notifications().Schedule(text.title, text.subtitle, text.body, reminder.delaySeconds);
        // The last one (the 8-hour reminder) is not followed by a wait.
        if (reminder.text == &NotificationSchedule::Day) co_await Wait(0.1f);
    }
}

}  // namespace quillet
