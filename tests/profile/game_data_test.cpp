// The profile store: defaults on a fresh install, second names of keys, booleans, the experience
// formula, the currency refresh and the statistics roll-up.
#include "platform/prefs/memory_prefs_store.h"
#include "profile/data.h"
#include "profile/game_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace quillet {
namespace {

// GameData and Data are reached through static calls, so what they read lives outside the fixture
// and must be put in a known state around each test.
class GameDataTest : public ::testing::Test {
protected:
    // A new in-memory store for each test means no key written by an earlier test can be read by
    // this one.
    GameDataTest() { PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>()); }
    // The sources set below are lambdas that capture locals of the test body by reference. Those
    // locals are gone once the test ends, so the source is dropped here before another test can
    // call SaveData.
    ~GameDataTest() override { GameData::SetSessionGainSource(nullptr); }
};

// The maximum experience of 1 is the formula at level 1: 1 + 500 * 1 * (5 * 1 - 5) = 1.
TEST_F(GameDataTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(GameData::PlayerLevel(), 1);
    EXPECT_EQ(GameData::PlayerExp(), 0.0f);
    EXPECT_EQ(GameData::PlayerMaxExp(), 1.0f);
    EXPECT_EQ(GameData::NickName(), "");
    EXPECT_EQ(GameData::CountryCode(), "us");
    EXPECT_EQ(Data::VolumeEffect(), 1.0f);
    EXPECT_EQ(Data::VolumeMusic(), 1.0f);
    EXPECT_FALSE(GameData::HapticOff());
    EXPECT_FALSE(GameData::ShortAimGuide());
    for (int value : {GameData::BestScore(), GameData::BestStars(), GameData::Save_Score(), GameData::Save_Stars(),
                      GameData::Select_Icon(), GameData::CountPlay(), GameData::CountBreakBricks(),
                      GameData::CountAllClear(), GameData::CountAllStars(), GameData::CountLuckyBonus(),
                      GameData::CountHighestCombo(), GameData::BgmCount(), GameData::Coin(), GameData::Gem(),
                      GameData::SelectBallNum(), GameData::ReviewCount()})
        EXPECT_EQ(value, 0);
    // Reading creates nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerLevel"));
}

// Writes through one name and reads through the other, in both directions, so two separate keys
// would fail.
TEST_F(GameDataTest, ScoreAndStarsAreSecondNamesOfTheSavedKeys) {
    GameData::SetScore(120);
    EXPECT_EQ(GameData::Save_Score(), 120);
    GameData::SetSave_Score(75);
    EXPECT_EQ(GameData::Score(), 75);
    GameData::SetStars(9);
    EXPECT_EQ(GameData::Save_Stars(), 9);
    GameData::SetSave_Stars(4);
    EXPECT_EQ(GameData::Stars(), 4);
    // The raw keys show where the shared value lives: under the Save_ names, holding the last
    // write of each pair.
    EXPECT_EQ(PlayerPrefs::GetInt("Save_Score"), 75);
    EXPECT_EQ(PlayerPrefs::GetInt("Save_Stars"), 4);
}

TEST_F(GameDataTest, BooleansAreTrueOnlyForAStoredOne) {
    struct Case {
        const char* key;
        bool (*read)();
    };
    // The getters are plain static functions, so each can stand next to the key it reads and one
    // loop covers them all.
    const Case cases[] = {{"HapticOff", GameData::HapticOff},
                          {"ReviewSuccess", GameData::ReviewSuccess},
                          {"RandomADs", GameData::RandomADs},
                          {"AutoLogin", GameData::AutoLogin},
                          {"ShortAimGuide", GameData::ShortAimGuide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // 2 and -1 would read as true under a "not zero" test; the getter has to compare with 1.
        for (int stored : {2, -1, 0}) {
            PlayerPrefs::SetInt(c.key, stored);
            EXPECT_FALSE(c.read()) << stored;
        }
        PlayerPrefs::SetInt(c.key, 1);
        EXPECT_TRUE(c.read());
    }
    GameData::SetHapticOff(true);
    EXPECT_EQ(PlayerPrefs::GetInt("HapticOff"), 1);
    GameData::SetHapticOff(false);
    EXPECT_EQ(PlayerPrefs::GetInt("HapticOff"), 0);
}

// The stored level is not limited to sensible values, so the formula has to give a defined result
// for large and negative levels too.
TEST_F(GameDataTest, MaxExpFollowsTheLevelWithThirtyTwoBitWrapAround) {
    struct Case {
        int level;
        float expected;
    };
    // What the same formula gives in 32-bit two's complement arithmetic.
    const auto wrapped = [](std::int64_t level) {
        // Worked in 64 bits, where these levels fit: level 1000 gives 1000 + 500000 * 4995 =
        // 2497501000, above the 32-bit signed maximum of 2147483647.
        const auto exact = level + 500 * level * (5 * level - 5);
        // The step through unsigned keeps the low 32 bits, and the signed type then reads them as
        // two's complement: 2497501000 - 4294967296 = -1797466296. Casting to float comes last,
        // since a float taken earlier would not wrap.
        return static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(exact)));
    };
    // By hand, level 2 gives 5002 and level 10 gives 225010. Level -3 stays in range: -3 + 500 *
    // -3 * -20 = 29997.
    const Case cases[] = {
        {1, 1.0f},
        {2, static_cast<float>(2 + 500 * 2 * 5)},
        {10, static_cast<float>(10 + 500 * 10 * 45)},
        {1000, wrapped(1000)},  // past 2^31: wraps instead of overflowing
        {-3, wrapped(-3)},
    };
    for (const Case& c : cases) {
        GameData::SetPlayerLevel(c.level);
        EXPECT_EQ(GameData::PlayerMaxExp(), c.expected) << "level " << c.level;
    }
    EXPECT_LT(wrapped(1000), 0.0f);  // the case above really crosses the sign
}

TEST_F(GameDataTest, CoinAndGemSettersWriteThenRefreshTheCoinText) {
    int refreshes = 0;
    int coinSeen = -1;
    // The handler reads the coin itself, so coinSeen records what the store held at the moment of
    // the refresh. A setter that refreshed first would leave the old 0 here, not 250.
    auto connection = GameData::CoinTextRefresh().Subscribe([&] {
        ++refreshes;
        coinSeen = GameData::Coin();
    });
    GameData::SetCoin(250);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(coinSeen, 250);  // the key was written before the refresh
    // A change of gems raises the same refresh as a change of coins, which is why the count goes
    // to 2.
    GameData::SetGem(-5);      // stored as given
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(GameData::Gem(), -5);
}

TEST_F(GameDataTest, SaveDataAddsWhatTheSessionGainedInOrder) {
    // The counters are filled by position. Only the first and fourth are non-zero, and the
    // different starting values below make a gain added to the wrong total visible: 10 + 1 = 11,
    // 20 + 3 = 23, and 7 stays 7.
    SessionCounters gains{1, 0, 0, 3, 0, 0};
    GameData::SetSessionGainSource([&] { return gains; });
    GameData::SetCountPlay(10);
    GameData::SetCountAllStars(20);
    GameData::SetCountLuckyBonus(7);
    GameData::SaveData();
    EXPECT_EQ(GameData::CountPlay(), 11);
    EXPECT_EQ(GameData::CountAllStars(), 23);
    EXPECT_EQ(GameData::CountLuckyBonus(), 7);
    EXPECT_EQ(GameData::CountBreakBricks(), 0);
    EXPECT_EQ(GameData::CountAllClear(), 0);
    EXPECT_EQ(GameData::CountHighestCombo(), 0);
}

// Mended: the roll-up summed the highest combo. The lifetime value is the highest of any game.
TEST_F(GameDataTest, SaveDataKeepsTheHighestComboAsAMaximum) {
    SessionCounters session{};
    // Captured by reference, so each change to session in the loop is what the next SaveData is
    // given.
    GameData::SetSessionGainSource([&] { return session; });
    // The 2 must not lower the kept 4, and the repeated 4 must not add to it. A sum would run 4,
    // 6, 10, 19 instead of 4, 4, 4, 9.
    for (const auto& [game, kept] : {std::pair{4, 4}, std::pair{2, 4}, std::pair{4, 4}, std::pair{9, 9}}) {
        session.countHighestCombo = game;
        GameData::SaveData();
        EXPECT_EQ(GameData::CountHighestCombo(), kept) << "after a game with " << game;
    }
}

// No source is set here and the fixture clears the one of the test before, so SaveData runs with
// none and must leave the totals alone.
TEST_F(GameDataTest, SaveDataWithoutASessionChangesNothing) {
    GameData::SetCountPlay(4);
    GameData::SaveData();
    EXPECT_EQ(GameData::CountPlay(), 4);
}

}  // namespace
}  // namespace quillet
