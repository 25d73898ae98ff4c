// The stored per-game statistics: what is written reads back the same, and whatever else the store
// holds reads as figures that agree with each other, with the repair said.
#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/prefs_store.h"
#include "profile/game_stats_store.h"
#include "profile/stored_game_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillet {
namespace {

// The round trip is compared as a whole GameStats, so a figure left out of the text would show up
// as a difference.
TEST(StoredGameStatsTest, WrittenFiguresReadBackUnrepaired) {
    GameStats stats;
    // Eleven scores, one more than the window holds: 120 falls out of the recent list but still
    // counts in the total of 5312.
    for (int score : {120, 4500, 0, 77, 300, 300, 1, 2, 3, 4, 5}) stats.Add(score);
    // This makes played 17 against 11 scored games. More played than scored is a valid state, so
    // the reader must not repair it.
    stats.played += 6;  // games counted before scores were kept
    const StoredGameStats read = ReadStoredGameStats(StoredGameStatsText(stats));
    EXPECT_EQ(read.repairs, "");
    EXPECT_EQ(read.stats, stats);
}

// Text with no usable figures falls back to empty stats. Where some figures can be read, they are
// kept and then brought into line with each other.
TEST(StoredGameStatsTest, HostileTextReadsAsFiguresThatAgree) {
    struct Case {
        const char* name;
        std::string text;
        GameStats expected;
    };
    // A consistent record (100 + 500 + 900 = 1500), so the truncated row below fails only because
    // it is cut in half.
    const std::string ok = R"({"played":5,"best":900,"total":1500,"scored":3,"recent":[100,500,900]})";
    // Two rows derive their figures. Recent scores 400 and 600 prove at least 2 games, a best of
    // 600 and a total of 1000, so the lower stored values are raised. In the other, 2 scored games
    // with a best of 40 cannot total more than 2 * 40 = 80, so the huge total is lowered to that.
    const Case cases[] = {
        {"empty", "", {}},
        {"not JSON", "played=5", {}},
        {"truncated", ok.substr(0, ok.size() / 2), {}},
        {"a list", "[5,900]", {}},
        {"a number", "17", {}},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), {}},
        {"wrong kinds", R"({"played":"5","best":9.5,"total":null,"scored":true,"recent":{"a":1}})", {}},
        {"negative and huge counts",
         R"({"played":-3,"best":99999999999,"total":-1,"scored":-2,"recent":[]})", {}},
        {"bad recent entries dropped",
         R"({"played":4,"best":50,"total":60,"scored":2,"recent":[10,-4,"x",2.5,50,1e20]})",
         {.played = 4, .best = 50, .total = 60, .scored = 2, .recent = {10, 50}}},
        {"only the last ten recent",
         R"({"played":12,"best":12,"total":78,"scored":12,"recent":[1,2,3,4,5,6,7,8,9,10,11,12]})",
         {.played = 12, .best = 12, .total = 78, .scored = 12, .recent = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
        {"figures raised to what the recent scores prove",
         R"({"played":0,"best":10,"total":5,"scored":0,"recent":[400,600]})",
         {.played = 2, .best = 600, .total = 1000, .scored = 2, .recent = {400, 600}}},
        {"a total above the best of every scored game",
         R"({"played":3,"best":40,"total":9223372036854775807,"scored":2,"recent":[]})",
         {.played = 3, .best = 40, .total = 80, .scored = 2, .recent = {}}},
        {"missing keys",
         R"({"best":300})", {.best = 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StoredGameStats read = ReadStoredGameStats(c.text);
        // Each row has to report a repair, including the empty text and the list trimmed to ten.
        // The wording is left open, so messages can change without touching this test.
        EXPECT_NE(read.repairs, "");
        EXPECT_EQ(read.stats, c.expected);
    }
}

class GameStatsStoreTest : public ::testing::Test {
protected:
    // Records are kept in PlayerPrefs, so a fresh store is what makes the played counts below
    // start from zero.
    GameStatsStoreTest() { PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>()); }
};

// Two games of 40 and 60 average 50, and the 9000 recorded under another name must not reach that
// figure.
TEST_F(GameStatsStoreTest, EachGameKeepsItsOwnKey) {
    GameStatsStore::Record("GameController_Rings", 40);
    GameStatsStore::Record("GameController_Rings", 60);
    GameStatsStore::Record("breaker", 9000);
    EXPECT_EQ(GameStatsStore::Read("GameController_Rings").played, 2);
    EXPECT_EQ(GameStatsStore::Read("GameController_Rings").Average(), 50);
    EXPECT_EQ(GameStatsStore::Read("breaker").best, 9000);
    EXPECT_FALSE(GameStatsStore::Has("GameController_Get11"));
    // A game with no record reads the same as default figures, so callers that need to tell the
    // two apart have to ask Has.
    EXPECT_EQ(GameStatsStore::Read("GameController_Get11"), GameStats{});
    EXPECT_TRUE(PlayerPrefs::HasKey("GameStats_GameController_Rings"));
    GameStatsStore::Record("", 10);  // no game shown: nothing to count into
    // With an empty name the key would be the bare prefix, so its absence shows that the record
    // was dropped.
    EXPECT_FALSE(PlayerPrefs::HasKey("GameStats_"));
}

TEST_F(GameStatsStoreTest, AKeyOfAnotherTypeReadsAsNoGamesAndTheNextGameStartsItAfresh) {
    // An integer sits where the record's text belongs, as a clash of key types would leave it.
    PlayerPrefs::SetInt("GameStats_GameController_Merged", 12);
    EXPECT_EQ(GameStatsStore::Read("GameController_Merged"), GameStats{});
    GameStatsStore::Record("GameController_Merged", 700);
    const GameStats stats = GameStatsStore::Read("GameController_Merged");
    // The 12 is not taken for a number of games: the count starts again at 1.
    EXPECT_EQ(stats.played, 1);
    EXPECT_EQ(stats.recent, std::vector<int>{700});
}

// A record cut off on the disk cannot be read back; the next game starts the figures afresh, but the
// player's old text is kept aside (once: a second bad record does not replace the first).
TEST_F(GameStatsStoreTest, AnUnreadableRecordIsKeptAsideBeforeTheNextGameReplacesIt) {
    // The closing brace is missing, so the text is not valid JSON. The figures still legible in it
    // are not salvaged: the next game reads as the first, not the forty-first.
    const std::string cut = R"({"played":40,"best":9120,"total":2)";
    PlayerPrefs::SetString("GameStats_GameController_Rings", cut);
    GameStatsStore::Record("GameController_Rings", 50);
    EXPECT_EQ(PlayerPrefs::GetString("GameStats_GameController_Rings_Unreadable"), cut);
    EXPECT_EQ(GameStatsStore::Read("GameController_Rings").played, 1);

    // A second bad record while the first copy is still aside. The copy must go on holding the
    // older text, so "garbage" is the one that is lost.
    PlayerPrefs::SetString("GameStats_GameController_Rings", "garbage");
    GameStatsStore::Record("GameController_Rings", 60);
    EXPECT_EQ(PlayerPrefs::GetString("GameStats_GameController_Rings_Unreadable"), cut);

    // The game of 60 started a new record, so this one makes two, which shows that the replacement
    // was written in a readable form.
    GameStatsStore::Record("GameController_Rings", 70);  // a readable record is simply added to
    EXPECT_EQ(GameStatsStore::Read("GameController_Rings").played, 2);
}

}  // namespace
}  // namespace quillet
