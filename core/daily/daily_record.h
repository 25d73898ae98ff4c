#pragma once
// What the daily challenge keeps, under its own key "DailyChallenge" beside the puzzle progress: the
// streak of days played, and per game its best daily score and the day and deal position of the daily
// game kept under the game's daily state key (DailyStateKey), so a daily game left unfinished picks
// up where it stood that same day.
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct DailyGameRecord {
    std::string game;  // a game identifier (GameIds)
    int best = 0;      // the best score of a finished daily game of this game
    int day = 0;       // day number of the kept daily game; 0: none kept
    int draws = 0;     // words its deal had taken when it was last saved
    // More than a day's game of any puzzle draws; a resumed deal skips `draws` words one by one.
    static constexpr int MaxDraws = 1 << 20;

    bool operator==(const DailyGameRecord&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("game", self.game);
        visit("best", self.best);
        visit("day", self.day);
        visit("draws", self.draws);
    }
};

struct DailyRecord {
    static constexpr std::string_view PrefsKey = "DailyChallenge";

    int streak = 0;   // days in a row with a finished daily game, up to lastDay
    int lastDay = 0;  // day number of the last day that counted; 0: none yet
    int longestStreak = 0;
    std::vector<DailyGameRecord> games;

    bool operator==(const DailyRecord&) const = default;

    // The entry of `game`, or null.
    const DailyGameRecord* Find(std::string_view game) const;
    // The entry of `game`, added when there is none.
    DailyGameRecord& Entry(std::string_view game);

    // The record kept in the preferences store, checked (CheckDailyRecord); an empty record when there
    // is none or it cannot be read.
    static DailyRecord Load();
    void Save() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("streak", self.streak);
        visit("lastDay", self.lastDay);
        visit("longestStreak", self.longestStreak);
        visit("games", self.games);
    }
};

// The key a game's daily game is kept under, apart from its ordinary saved game.
std::string DailyStateKey(std::string_view gameId);

}  // namespace quillet
