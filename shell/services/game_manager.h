#pragma once
// Stands between the app and the phone platform's services: start-up system settings, the
// leaderboard rank, sign-in, the reminder schedule and every analytics event.
#include "platform/engine/event.h"
#include "shell/lifetime/singleton.h"

#include <string>
#include <string_view>

namespace quillet {

class GameManager final : public Singleton<GameManager> {
public:
    // The player's rank on the high-score leaderboard; 0 = unknown.
    int myRank = 0;
    // Play time and continues of the current game, for analytics (seconds since launch).
    int playtime = 0;
    int playtime_begin = 0;
    int playtime_end = 0;
    int continue_no = 0;

    static constexpr std::string_view LeaderBoard_High_Scores = "LeaderBoard_High_Scores";

    // 60 frames per second, multi-touch off, the screen never sleeps, the country code, consents and
    // the timed-event analytics service.
    void Initialized();
    // myRank from the stored rank at once, then from the leaderboard when it answers.
    void Check_MyRank_Leaderboard_High_Scores();
    // The same for any leaderboard and the best score reported to it: the high-score board's rank is
    // myRank under "myrank", another board's is kept under "myrank_" + its name.
    void CheckRank(std::string_view leaderboard, int best);
    // The last rank read from `leaderboard`; 0 = unknown.
    int RankOn(std::string_view leaderboard) const;
    // Cancels every reminder and schedules the 41 of NotificationSchedule, spaced over a few seconds.
    void Reset_ScheduleLocalNotification();
    void CancelAllPendingLocalNotifications();
    void LogIN();

    // Timed-event analytics; each event starts with "datetime" and "userid".
    void Record_level_play(int level_type, int level_no, int playtime, std::string_view clear_result,
                           int clear_grade, int clear_point, int continue_no, int theme_no);
    void Record_item_earn(std::string_view itemname, int itemcount, int itemown, std::string_view placement);
    void Record_item_earn_ad(std::string_view itemname, int itemcount, int itemown, std::string_view placement);
    void Record_item_earn_buy(std::string_view itemname, int itemcount, int itemown, std::string_view placement);
    void Record_item_use(std::string_view itemname, int itemcount, int itemown, std::string_view placement);
    void Record_ad_banner_shown(std::string_view placement);
    void Record_ad_banner_clicked(std::string_view placement);
    void Record_ad_interstitial_shown(std::string_view placement);
    void Record_ad_interstitial_clicked(std::string_view placement);
    void Record_ad_rewarded_shown(std::string_view placement);
    void Record_ad_rewarded_earned(std::string_view placement);
    void Record_worldquest_completed(int quest_index, int day_visit, int game_no);
    void Record_dailymission_completed(int mission_index, int day_visit, int game_no);
    void Record_purchase(std::string_view productName, std::string_view productId, int quantity, double price,
                         std::string_view currency, std::string_view transactionId, std::string_view placement);

    // Event analytics.
    void LogEvent_EventAppOpen();
    void LogEvent_EventLogin();
    void LogEvent_EventTutorialBegin();
    void LogEvent_EventTutorialComplete();
    void LogEvent_privacy_agree();
    void LogEvent_EventTutorialStep_no(int step_no);
    void LogEvent_EventTutorialStep_skip();
    void LogEvent_EventLevelUp(int indexCharacter, int levelCharacter);
    void LogEvent_EventUnlockAchievement(int n);
    void LogEvent_EventEarnVirtualCurrency(int value, std::string_view currencyName);
    void LogEvent_EventSpendVirtualCurrency(std::string_view itemName, int value, std::string_view currencyName);
    void LogEvent_EventPlay_n_Score(int play_n, int score);
    void LogEvent_EventDailyReward_day_n(int day_n);

    // Event names with their fixed-width numbers.
    static std::string TutorialStepEventName(int step_no);
    static std::string PlayScoreEventName(int play_n, int score);
    static std::string DailyRewardEventName(int day_n);
    static std::string CharacterParameter(int indexCharacter);
    static std::string AchievementParameter(int n);

protected:
    void Awake() override;

private:
    Sequence ScheduleRoutine();
    void RecordItem(std::string_view event, std::string_view itemname, int itemcount, int itemown,
                    std::string_view placement);
    void RecordPlacement(std::string_view event, std::string_view placement);

    Connection quitting;
};

}  // namespace quillet
