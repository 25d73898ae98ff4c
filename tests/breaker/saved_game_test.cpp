// The game in progress survives a kill: it is stored at every turn start, a start without the resume
// offer goes on from it, game over removes it, and a stored game that fails its check starts a new
// game with one log line. A "kill" here drops the whole world with the store kept, as a killed process
// leaves its store.
#include "breaker/block_base.h"
#include "breaker/button_rocket.h"
#include "breaker/restored_breaker_game.h"
#include "breaker_fixture.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs_store.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"

#include <climits>
#include <functional>

namespace quillet::breaker_test {
namespace {

// Plays, drops and restarts the brick-breaker mode on one preference store to check what is
// carried over. The tests either play up to a turn start or write a record under
// SavedBreakerGame::Key, then build the mode and compare the game, player, rocket, rows and
// session with it. The stored text is compared as well, because a restored game is stored again as
// its turn starts. A record has to be in the store before Build, and game and uiPort are valid
// only until the world is dropped.
std::string Stored() { return PlayerPrefs::GetString(SavedBreakerGame::Key); }

// A game at turn 12 with two rows, as play leaves one.
SavedBreakerGame TurnTwelve() {
    SavedBreakerGame game;
    game.turn = 12;
    game.score = 3400;
    game.balls = 9;
    game.launcherX = 1.25f;
    game.rocket = 11;
    // Each row is its slot and then its items as column, points left, turn of making and pickup
    // flag. The block {2, 5, 9, false} was made at turn 9 with 9 points and has 5 left; its row
    // stands at slot 3 because three turns have passed since. Pickups carry 0 for both numbers.
    game.rows = {{3, {{0, 0, 0, true}, {2, 5, 9, false}, {6, 9, 9, false}}},
                 {0, {{4, 0, 0, true}, {1, 12, 12, false}, {5, 12, 12, false}}}};
    return game;
}

class SavedGame : public BreakerFixture {
protected:
    SavedGame() {
        // Console output is off, but the crafted-record cases still read warnings back from the
        // log. Clearing it here makes their count of one cover a single test.
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
    }

    // Drops the world as a kill would (nothing ends, nothing is stored on the way out) and starts the
    // mode again on the same store.
    CtrGame* Restart() {
        NewWorld();
        return Build();
    }
    void NewWorld() {
        // The old world goes before the new one is made, so two never exist at once. PlayerPrefs
        // is left alone, as it is the store that outlives the kill. Until Build runs again, game
        // and uiPort point into the destroyed world.
        world.reset();
        world = std::make_unique<World>();
    }
    int Items() const { return CtrBlock::instance()->ItemCount(); }
};

// The callback takes a SavedGame because KilledMidTurn is declared only after this type; cases
// that need to step frames cast the reference back down.
struct KillCase {
    const char* name;
    // What runs between the turn start and the kill.
    std::function<void(SavedGame&, CtrGame&)> before;
};

// The using declaration makes the protected Frames public, so that the case lambdas, which are not
// members, can call it.
class KilledMidTurn : public SavedGame, public ::testing::WithParamInterface<KillCase> {
public:
    using SavedGame::Frames;
};

TEST_P(KilledMidTurn, GoesOnFromTheStartOfTheTurnItWasKilledIn) {
    Build();
    // A new game also starts at turn 1, so only a later turn can show that the restart read the
    // store.
    ASSERT_TRUE(Shoot(20));  // a turn played: the field, the volley and the score have moved on
    ASSERT_EQ(game->turnCount, 2);
    // Taken before the case's action runs, so that whatever the action changes must be absent
    // after the restart.
    const std::string turnStart = Stored();
    ASSERT_FALSE(turnStart.empty());
    const int balls = Player::instance()->ballMaxCount;
    const int items = Items();

    GetParam().before(*this, *game);
    Restart();
    EXPECT_EQ(game->turnCount, 2);
    EXPECT_EQ(uiPort->turn, 2);
    EXPECT_EQ(Player::instance()->ballMaxCount, balls);
    EXPECT_EQ(Items(), items);
    // Stored again at the restored turn's start: the same game, value for value.
    EXPECT_EQ(Stored(), turnStart);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledMidTurn,
    ::testing::Values(KillCase{"WhileAiming", [](SavedGame&, CtrGame&) {}},
                      KillCase{"MidVolley",
                               [](SavedGame& t, CtrGame&) {
                                   // 50 frames are about 0.83 s, a moment at which the volley is
                                   // still under way.
                                   Player::instance()->SetAimAngle(-10);
                                   Player::instance()->ShotBall();
                                   static_cast<KilledMidTurn&>(t).Frames(50);
                               }},
                      KillCase{"WhileTheRowsMoveDown",
                               [](SavedGame& t, CtrGame& game) {
                                   Player::instance()->ShotBall();
                                   auto& self = static_cast<KilledMidTurn&>(t);
                                   for (int i = 0; i < 6000 && !CtrBlock::instance()->isMoving(); ++i) self.Frames(1);
                                   // A failed ASSERT leaves only this lambda, and the test body
                                   // then goes on to the restart.
                                   ASSERT_TRUE(CtrBlock::instance()->isMoving());
                                   // The counter already stands at 3 while the rows move, yet the
                                   // store still holds the start of turn 2. That is why the test
                                   // expects turn 2 again after the restart.
                                   EXPECT_EQ(game.turnCount, 3);
                               }},
                      KillCase{"DuringTheRocket",
                               [](SavedGame& t, CtrGame&) {
                                   ButtonRocket& rocket = *ButtonRocket::instance();
                                   // Filling the meter lets the rocket launch at turn 2. Both the
                                   // filling and the launch happen after the turn start, so
                                   // neither may show in the game stored after the restart.
                                   rocket.Reload();
                                   rocket.Click_Rocket();
                                   rocket.Click_Rocket_Area(3);
                                   static_cast<KilledMidTurn&>(t).Frames(20);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGame, RestoresEveryStoredValue) {
    PlayerPrefs::SetString(SavedBreakerGame::Key, WriteRecord(TurnTwelve()));
    Build();
    EXPECT_EQ(game->turnCount, 12);
    EXPECT_EQ(Session().score, 3400);
    EXPECT_EQ(uiPort->score, 3400);
    EXPECT_EQ(uiPort->balls, 9);
    EXPECT_FLOAT_EQ(Player::instance()->nextPosition.x, 1.25f);
    EXPECT_FLOAT_EQ(ButtonRocket::instance()->reloadCount, 11);
    // The meter is full at 25, so 11 must not make the rocket ready.
    EXPECT_FALSE(ButtonRocket::instance()->isRocketReady);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows().front()->id, 3);  // the lowest row leads the list
    EXPECT_EQ(Items(), 6);
    // Starting stores the game again, and equal text shows that no value was lost or altered on
    // the way in and out, including the points and making turns not checked one by one above.
    EXPECT_EQ(Stored(), WriteRecord(TurnTwelve()));
}

TEST_F(SavedGame, GameOverRemovesItAndTheNextStartIsANewGame) {
    PlayerPrefs::SetString(SavedBreakerGame::Key, WriteRecord(TurnTwelve()));
    Build();
    // Removing a row that still holds items ends the game at once, with no need to play the row
    // down to the last slot.
    CtrBlock::instance()->blockGroups.front()->Destory(false);  // a row with items leaves the field
    ASSERT_TRUE(game->isGameOver);
    EXPECT_FALSE(PlayerPrefs::HasKey(SavedBreakerGame::Key));
    Restart();
    EXPECT_EQ(game->turnCount, 1);
    EXPECT_EQ(Session().score, 0);
}

TEST_F(SavedGame, TheResumeOfferStartsFromItsOwnValuesAndReplacesTheStoredGame) {
    PlayerPrefs::SetString(SavedBreakerGame::Key, WriteRecord(TurnTwelve()));
    GameData::SetSave_Mode(SavedMode::BrickBreaker);
    GameData::SetSave_Stars(30);
    GameData::SetSave_Score(500);
    // Both sources are present: the record says turn 12 with 3400 points, the offer turn 30 with
    // 500. The flag decides for the offer, which carries no field, so the balls equal the turn,
    // the rocket is ready because 30 is past 25, and a single new row is placed.
    Session().isSaveGameStart = true;
    Build();
    EXPECT_EQ(game->turnCount, 30);
    EXPECT_EQ(Session().score, 500);
    EXPECT_EQ(Player::instance()->ballMaxCount, 30);
    EXPECT_TRUE(ButtonRocket::instance()->isRocketReady);
    // The text goes through the same check a later start applies, which shows that the offer's
    // game has replaced the record and could itself be restored.
    const RestoredBreakerGame stored = CheckRestoredBreakerGame(Stored());
    ASSERT_TRUE(stored.usable) << stored.reason;
    EXPECT_EQ(stored.game.turn, 30);
    EXPECT_EQ(stored.game.rows.size(), 1u);
}

TEST_F(SavedGame, TheContinueIsKeptAndTheAnalyticsCountEachGame) {
    // These stand for values left over from an earlier game. A start must overwrite them: the
    // continue count becomes 1 for a record whose continue was used and 0 for a new game, and the
    // play time becomes 0.
    GameManager::Instance()->continue_no = 3;
    GameManager::Instance()->playtime = 500;
    SavedBreakerGame continued = TurnTwelve();
    continued.continued = true;
    PlayerPrefs::SetString(SavedBreakerGame::Key, WriteRecord(continued));
    Build();
    EXPECT_EQ(GameManager::Instance()->continue_no, 1);
    EXPECT_EQ(GameManager::Instance()->playtime, 0);
    CtrBlock::instance()->blockGroups.front()->Destory(false);
    EXPECT_FALSE(game->CanContinue());  // the one continue was used before the kill

    // Makes the second half start a new game whatever the game over above did to the store.
    PlayerPrefs::DeleteKey(SavedBreakerGame::Key);
    // Restart would build straight away, and the left-over count has to be set between the drop
    // and the build.
    NewWorld();
    GameManager::Instance()->continue_no = 3;
    Build();
    EXPECT_EQ(GameManager::Instance()->continue_no, 0);
    CtrBlock::instance()->SpwanBlock(breaker::RowSlots - 2, 1);
    // The row just placed is the last in the list, so this ends the game with the first row still
    // on the field.
    CtrBlock::instance()->blockGroups.back()->Destory(false);
    ASSERT_TRUE(game->Continue());
    EXPECT_EQ(GameManager::Instance()->continue_no, 1);
}

TEST_F(SavedGame, ATurnPaidOverAStoredScoreNearTheLimitSaturates) {
    SavedBreakerGame nearTheTop = TurnTwelve();
    // This is 647 below INT_MAX, so the 5000 points paid below would run 4353 past it; the sum
    // must stop at the limit.
    nearTheTop.score = 2147483000;
    PlayerPrefs::SetString(SavedBreakerGame::Key, WriteRecord(nearTheTop));
    Build();
    game->uiPort.Reset();  // the mode pays into the session itself
    game->turnScore = 5000;
    game->NextTurn();
    EXPECT_EQ(Session().score, INT_MAX);
}

// The text is a callable, so the record is written when a test asks for it and not while the
// suite's values are set up. The reason is a fragment that the check's own message must contain.
struct Crafted {
    const char* name;
    std::function<std::string()> text;
    const char* reason;
};

class CraftedStore : public SavedGame, public ::testing::WithParamInterface<Crafted> {};

// Starts from a valid game and changes one thing, so a refusal can be traced to that change.
// WriteRecord writes the bad value as it is; the refusal comes when the text is read.
std::string Spoilt(const std::function<void(SavedBreakerGame&)>& spoil) {
    SavedBreakerGame game = TurnTwelve();
    spoil(game);
    return WriteRecord(game);
}

TEST_P(CraftedStore, StartsANewGameWithOneLineNamingTheKeyAndTheReason) {
    // The check is called directly first, for its reason, and the same text then goes through a
    // real start, where exactly one warning must carry the key and that full reason.
    const RestoredBreakerGame checked = CheckRestoredBreakerGame(GetParam().text());
    EXPECT_FALSE(checked.usable);
    EXPECT_NE(checked.reason.find(GetParam().reason), std::string::npos) << checked.reason;

    PlayerPrefs::SetString(SavedBreakerGame::Key, GetParam().text());
    Build();
    EXPECT_EQ(game->turnCount, 1);
    EXPECT_EQ(Session().score, 0);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Log::WarningCount(), 1u);
    EXPECT_TRUE(Log::Contains(fmt::format("{}: a new game starts, {}", SavedBreakerGame::Key, checked.reason),
                              spdlog::level::warn));
}

// The edits lean on TurnTwelve's first row: items[0] is the pickup in column 0 and items[1] the
// block with 5 of 9 points. Moving that block to column 0 therefore collides with the pickup, and
// marking it as a pickup gives the row two. Expected messages spell out numbers, such as slot 8
// for RowSlots - 1, so they must follow a change of the layout.
INSTANTIATE_TEST_SUITE_P(
    Texts, CraftedStore,
    ::testing::Values(
        Crafted{"NotJson", [] { return std::string("{\"turn\":"); }, "not valid JSON"},
        Crafted{"NotAnObject", [] { return std::string("[12]"); }, "not an object"},
        Crafted{"KeyMissing", [] { return std::string(R"({"turn":12,"score":5})"); }, "no balls"},
        Crafted{"WrongKindDeepInside",
                [] {
                    // Turns the number 5 into the string "5" in the first block. The search needs
                    // the writer's exact spacing; if it found nothing, replace would throw
                    // std::out_of_range.
                    std::string text = WriteRecord(TurnTwelve());
                    text.replace(text.find("\"points\":5"), 10, "\"points\":\"5\"");
                    return text;
                },
                "rows: items: points has the wrong kind"},
        Crafted{"ScoreBeyondInt", [] {
                    // 3000000000 is valid JSON but above INT_MAX, 2147483647, and is reported as a
                    // wrong kind, not as a bad score.
                    std::string text = WriteRecord(TurnTwelve());
                    text.replace(text.find("3400"), 4, "3000000000");
                    return text;
                }, "score has the wrong kind"},
        Crafted{"TurnZero", [] { return Spoilt([](auto& g) { g.turn = 0; }); }, "turn 0"},
        Crafted{"MoreBallsThanTurns", [] { return Spoilt([](auto& g) { g.balls = 13; }); }, "13 balls at turn 12"},
        Crafted{"NoBalls", [] { return Spoilt([](auto& g) { g.balls = 0; }); }, "0 balls"},
        Crafted{"LauncherOffTheField", [] { return Spoilt([](auto& g) { g.launcherX = 40; }); }, "the launcher"},
        Crafted{"MeterOverfull", [] { return Spoilt([](auto& g) { g.rocket = 26; }); }, "a meter of 26"},
        Crafted{"RowOnTheLastSlot", [] { return Spoilt([](auto& g) { g.rows[0].slot = breaker::RowSlots - 1; }); },
                "a row at slot 8"},
        Crafted{"TwoRowsOnOneSlot", [] { return Spoilt([](auto& g) { g.rows[1].slot = 3; }); }, "two rows at slot 3"},
        Crafted{"ColumnOffTheField", [] { return Spoilt([](auto& g) { g.rows[0].items[1].column = 7; }); },
                "an item in column 7"},
        Crafted{"TwoItemsInOneColumn", [] { return Spoilt([](auto& g) { g.rows[0].items[1].column = 0; }); },
                "two items in column 0"},
        Crafted{"TwoPickups", [] { return Spoilt([](auto& g) { g.rows[0].items[1].pickup = true; }); },
                "two pickups"},
        Crafted{"BlockFromTheFuture", [] { return Spoilt([](auto& g) { g.rows[0].items[1].created = 13; }); },
                "a block made at turn 13"},
        Crafted{"MorePointsThanItStarted", [] { return Spoilt([](auto& g) { g.rows[0].items[1].points = 10; }); },
                "10 of 9 points"},
        Crafted{"BrokenBlockKept", [] { return Spoilt([](auto& g) { g.rows[0].items[1].points = 0; }); },
                "0 of 9 points"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::breaker_test
