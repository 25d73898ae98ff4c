// The platform-services manager: start-up settings and the country code, the rank lookup and its
// stored copy, sign-in, the reminder schedule and the analytics formats.
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/services/local_leaderboard.h"
#include "shell/flow/play_manager.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "shell/services/notification_schedule.h"
#include "tests/shell/shell_fixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace quillet {
namespace {

using testing::FreshTempDir;
using testing::TestServices;

// The country-code test changes LC_ALL for the whole process, so the fixture remembers the value
// on entry and restores it on exit.
class GameManagerTest : public testing::ShellFixture {
protected:
    GameManagerTest() {
        const char* lcAll = std::getenv("LC_ALL");
        savedLocale = lcAll ? lcAll : "";
    }
    ~GameManagerTest() override {
        // A variable that was not set is remembered as an empty string, and is removed again
        // instead of being set to nothing.
        if (savedLocale.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", savedLocale.c_str(), 1);
    }
    GameManager& Manager() { return *GameManager::Instance(); }

    // Reads an analytics file holding one JSON object per line. The ordered JSON type keeps the
    // parameters in the order they were written, which the event test compares. A file that cannot
    // be opened gives an empty list, and a malformed line throws and fails the test.
    std::vector<nlohmann::ordered_json> Lines(const char* fileName) {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(dir / fileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    std::string savedLocale;
};

TEST_F(GameManagerTest, StartUpSettingsAndTheCountryCodeOfTheSystemLanguage) {
    struct Case {
        const char* locale;
        const char* country;
    };
    // The region is not simply copied: en_GB gives "us", and so do both Chinese locales with a
    // region, while a bare "zh" gives "zh". Japanese and Korean give "jp" and "kr".
    const Case cases[] = {{"zh_CN.UTF-8", "us"}, {"zh_TW.UTF-8", "us"}, {"zh", "zh"},
                          {"ja_JP.UTF-8", "jp"}, {"ko_KR", "kr"},       {"en_GB", "us"}};
    for (const Case& c : cases) {
        // LC_ALL overrides the other locale variables, so the settings of the machine running the
        // test do not matter.
        setenv("LC_ALL", c.locale, 1);
        // The frame rate and multi-touch are set to wrong values in every round, so the checks
        // below pass only if Initialized sets them each time.
        Time::SetTargetFrameRate(144);
        Input::multiTouchEnabled = true;
        Manager().Initialized();
        EXPECT_EQ(GameData::CountryCode(), c.country) << c.locale;
        EXPECT_EQ(Time::targetFrameRate(), 60);
        EXPECT_FALSE(Input::multiTouchEnabled);
    }
    EXPECT_TRUE(services->ads.HasConsent());
    EXPECT_TRUE(services->notifications.HasConsent());
    EXPECT_TRUE(services->timed.IsStarted());
}

TEST_F(GameManagerTest, ALookedUpRankIsStoredAndShownFirstAtTheNextLaunch) {
    EXPECT_EQ(Manager().myRank, 0);  // a fresh install shows "-"
    // Six players above the local one.
    LocalLeaderboard others;
    ASSERT_TRUE(others.Open(dir / "prefs.sqlite3"));
    // The scores run from 1000 to 6000, all above the local player's 900, so the expected rank is
    // 6 + 1 = 7.
    for (int i = 1; i <= 6; ++i) others.Report("test.high_scores", "player" + std::to_string(i), 1000 * i);
    GameData::SetBestScore(900);

    Manager().Check_MyRank_Leaderboard_High_Scores();
    // The lookup answers in a later frame, and with nothing stored yet the rank is still 0
    // straight after the call.
    EXPECT_EQ(Manager().myRank, 0);
    Step();
    EXPECT_EQ(Manager().myRank, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("myrank"), 7);
    EXPECT_TRUE(Log::Contains("Your score is: 900"));
    EXPECT_TRUE(Log::Contains("Your rank is: 7"));

    // The next launch: a new manager shows the stored rank before any lookup answers.
    World::Current().Destroy(&Manager().gameObject());
    Step();
    GameManager& next = Manager();
    // A new manager does not read the stored rank when it is created. The lookup call does so, and
    // since no frame runs before the next check, the 7 there can only be the stored copy.
    EXPECT_EQ(next.myRank, 0);
    next.Check_MyRank_Leaderboard_High_Scores();
    EXPECT_EQ(next.myRank, 7);
}

TEST_F(GameManagerTest, WithoutGameServicesTheRankStaysAtItsStoredValue) {
    PlayerPrefs::SetInt("myrank", 12);
    // A plain file stands where the services expect a folder, so they cannot open their storage.
    // The stream is a temporary, which means the file is written and closed before the next
    // statement uses its path.
    std::ofstream(dir / "blocker") << "not a folder";
    TestServices unreachable(dir / "blocker");
    UseServices(unreachable);
    Manager().Check_MyRank_Leaderboard_High_Scores();
    Step();
    EXPECT_FALSE(unreachable.games.IsInitialized());
    EXPECT_EQ(Manager().myRank, 12);
}

TEST_F(GameManagerTest, SignInLogsOrToastsItsOutcome) {
    Manager().LogIN();
    Step();
    EXPECT_TRUE(Log::Contains("Success to authenticate"));
    // The player is already signed in, so the answer comes within the call, with a different
    // message and no frame in between.
    Manager().LogIN();
    EXPECT_TRUE(Log::Contains("Success to true"));

    TestServices refusing(FreshTempDir(), false);
    UseServices(refusing);
    ASSERT_NE(PlayManager::Instance(), nullptr);  // the session manager makes the overlay the toast goes to
    Manager().LogIN();
    // Delivers the waiting refusal directly, without running a frame.
    refusing.games.Update();
    auto* overlay = dynamic_cast<testing::FakeOverlay*>(PlayManager::Instance()->overlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->toasts, (std::vector<std::string>{"Failed to authenticate"}));
}

TEST_F(GameManagerTest, TheScheduleHoldsFortyOneRemindersWithTheirDelaysAndTexts) {
    services->notifications.GrantConsent();
    // An earlier reminder that must not survive: the reset cancels what is pending before it
    // schedules anything new.
    services->notifications.Schedule("old", "old", "old", 60);
    Manager().Reset_ScheduleLocalNotification();
    StepFor(1.2f);
    EXPECT_TRUE(services->notifications.Pending().empty());  // cancelled after 1.1 s
    // The new reminders are added after the cancellation, and six more seconds are enough for all
    // of them.
    StepFor(6.0f);
    const std::vector<LocalNotification> pending = services->notifications.Pending();
    ASSERT_EQ(pending.size(), 41u);

    // Measuring from the services' own clock turns the due times into delays that can be compared
    // exactly.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(services->now.time_since_epoch()).count();
    std::vector<long long> expectedDelays;
    // 31 daily reminders, then nine weekly ones on days 38, 45 and so on up to 94, then one after
    // eight hours: 31 + 9 + 1 = 41. Day 1 gives 86400 + 300 = 86700 seconds. The eight-hour
    // reminder is due first but stands last, because the list is compared in the order of
    // scheduling and not of due time.
    for (int day = 1; day <= 31; ++day) expectedDelays.push_back(day * 86400LL + 300);
    for (int day = 38; day <= 94; day += 7) expectedDelays.push_back(day * 86400LL + 300);
    expectedDelays.push_back(8 * 3600LL);
    ASSERT_EQ(expectedDelays.size(), 41u);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        EXPECT_EQ(pending[i].dueUnixSeconds - now, expectedDelays[i]) << i;
        // Index 40 is the eight-hour reminder, the only one with its own subtitle and body.
        const bool hour = i == 40;
        EXPECT_EQ(pending[i].title, "Quillet");
        EXPECT_EQ(pending[i].subtitle, hour ? "Solving puzzles increases your brain's IQ!" : "It's time to develop your brain!");
        EXPECT_EQ(pending[i].body, hour ? "Be the smartest person in the world."
                                       : "Today's daily challenge is ready: keep your streak going!");
    }
}

TEST_F(GameManagerTest, EventNamesCarryTheirFixedWidthNumbers) {
    EXPECT_EQ(GameManager::TutorialStepEventName(7), "tutorial_step_07");
    // The widths are minimums: 7 is padded to "07", while 123 keeps all three digits.
    EXPECT_EQ(GameManager::TutorialStepEventName(123), "tutorial_step_123");
    EXPECT_EQ(GameManager::PlayScoreEventName(3, 1234), "play_3_score_00001234");
    EXPECT_EQ(GameManager::DailyRewardEventName(4), "daily_reward_day_00004");
    EXPECT_EQ(GameManager::CharacterParameter(5), "character_0005");
    EXPECT_EQ(GameManager::AchievementParameter(12), "achievement_0012");
}

TEST_F(GameManagerTest, EventsReachTheirServicesWithTheirParameters) {
    // Starts the timed analytics before any event is recorded.
    Manager().Initialized();
    Manager().Record_level_play(0, 2, 95, "gameover", 0, 1234, 1, 0);
    Manager().LogEvent_EventPlay_n_Score(3, 1234);
    Manager().LogEvent_EventLevelUp(5, 9);
    Manager().Record_item_use("coin", 100, 40, "continue");

    const auto timed = Lines(TimedEventAnalytics::kFileName);
    // Finds the first begin record of the level. The lookup with a default allows for records that
    // carry no event name.
    const auto begin = std::find_if(timed.begin(), timed.end(), [](const nlohmann::ordered_json& j) {
        return j.value("event", "") == "level_play" && j["record"] == "timed_event_begin";
    });
    ASSERT_NE(begin, timed.end());
    std::vector<std::string> names;
    for (auto& [name, value] : (*begin)["params"].items()) names.push_back(name);
    // Compares the order of the parameters as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"datetime", "userid", "level_type", "level_no", "playtime",
                                               "clear_result", "clear_grade", "clear_point", "continue_no",
                                               "theme_no"}));
    // The timed service receives its numbers as text, whereas the level and the value checked
    // further down are real numbers.
    EXPECT_EQ((*begin)["params"]["clear_point"], "1234");
    EXPECT_EQ((*begin)["params"]["userid"].get<std::string>().size(), 32u);
    // Ended at once.
    EXPECT_TRUE(std::any_of(begin, timed.end(), [](const nlohmann::ordered_json& j) {
        return j["record"] == "timed_event_end" && j.value("event", "") == "level_play";
    }));

    const auto events = Lines(EventAnalytics::kFileName);
    std::vector<std::string> eventNames;
    for (const auto& e : events) eventNames.push_back(e["event"]);
    // The level record is absent here because it goes to the timed service alone. Using an item is
    // reported as spending a virtual currency.
    EXPECT_EQ(eventNames, (std::vector<std::string>{"play_3_score_00001234", "level_up", "spend_virtual_currency"}));
    EXPECT_EQ(events[1]["params"]["character"], "character_0005");
    EXPECT_EQ(events[1]["params"]["level"], 9);
    EXPECT_EQ(events[2]["params"]["value"], 100);
    EXPECT_EQ(events[2]["params"]["virtual_currency_name"], "coin");
}

}  // namespace
}  // namespace quillet
