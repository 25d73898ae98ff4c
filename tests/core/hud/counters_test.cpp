// Score, best-score, coin and star counters: what they show before and after the current game has a
// state, following score changes and a change of the current game; score and best in the player's
// digit grouping.
#include "core/hud/progress_counter.h"
#include "core/hud/score_counter.h"
#include "core/hud/top_score_counter.h"
#include "core/util/utility.h"
#include "platform/ui/text.h"
#include "tests/core/support/core_fixture.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing_support::CoreFixture;

// Drives the score, best, coin and star counters through the shared UserProgress record and reads
// the text each one writes. The fixture places a score and a best counter before the test body
// runs. A test then registers a GameState under an id, makes that id current and runs a frame,
// after which changes to the state should reach the texts without another frame. Registering and
// selecting are separate steps, and the tests do them in both orders. The coin and star counters
// need no game state, so only their own test creates them.
class CountersTest : public CoreFixture {
protected:
    template <class Counter>
    Text* Place(const char* name) {
        GameObject* object = CreateObject(name);
        auto* text = object->AddComponent<Text>();
        object->AddComponent<Counter>();
        return text;
    }
    std::shared_ptr<GameState> NewState(std::string_view game) {
        // The caller keeps a pointer to the same state that the record holds, so a test can change
        // the score after registering it.
        auto state = std::make_shared<GameState>();
        UserProgress::Current().SetGameState(game, state);
        return state;
    }
    Text* score = Place<ScoreCounter>("Score");
    Text* best = Place<TopScoreCounter>("Best");
};

TEST_F(CountersTest, NothingUntilTheCurrentGameHasAStateAndAProgressUpdateArrives) {
    UserProgress::Current().SetCurrentGameId("Game");
    Frames(1);
    EXPECT_EQ(score->text, "");
    // The id was selected and a frame has passed, so the counters already looked for a state and
    // found none.
    auto state = NewState("Game");
    state->SetScore(5);
    EXPECT_EQ(score->text, "");  // not held yet
    // The coin amount has nothing to do with the score; the update only makes the counters look
    // for the state again.
    UserProgress::Current().SetCoins(1);  // any progress update
    EXPECT_EQ(score->text, "5");
    EXPECT_EQ(best->text, "5");
}

TEST_F(CountersTest, ScoreFollowsEveryChangeAndBestNeverGoesDown) {
    auto state = NewState("Game");
    UserProgress::Current().SetCurrentGameId("Game");
    Frames(1);
    state->SetScore(40);
    EXPECT_EQ(score->text, "40");
    EXPECT_EQ(best->text, "40");
    // Dropping from 40 to 10 is what tells the two counters apart.
    state->SetScore(10);
    EXPECT_EQ(score->text, "10");
    EXPECT_EQ(best->text, "40");
}

TEST_F(CountersTest, ScoreAndBestShowGroupSeparatorsInThePlayersGrouping) {
    // The grouping is static and outlives the test, so it is put back at the end.
    const NumberGrouping saved = Utility::CurrentGrouping();
    auto state = NewState("Game");
    UserProgress::Current().SetCurrentGameId("Game");
    Frames(1);
    struct Case {
        NumberGrouping grouping;
        int score;
        const char* text;
    };
    // The string "\3" holds one character of value 3, meaning groups of three digits: 2345678
    // becomes 2.345.678. The scores must keep rising, or the best would stay at an earlier row's
    // number and fail the comparison.
    const Case cases[] = {
        {NumberGrouping::English(), 1304, "1,304"},
        {NumberGrouping::English(), 1234567, "1,234,567"},
        {{".", "\3"}, 2345678, "2.345.678"},
    };
    // Rising scores: the best follows each one.
    for (const Case& c : cases) {
        Utility::SetCurrentGrouping(c.grouping);
        state->SetScore(c.score);
        EXPECT_EQ(score->text, c.text) << c.score;
        EXPECT_EQ(best->text, c.text) << c.score;
    }
    Utility::SetCurrentGrouping(saved);
}

TEST_F(CountersTest, FollowsTheCurrentGameAndLetsTheOldOneGo) {
    auto first = NewState("First");
    auto second = NewState("Second");
    second->SetScore(7);
    UserProgress::Current().SetCurrentGameId("First");
    Frames(1);
    UserProgress::Current().SetCurrentGameId("Second");
    // No frame runs after the switch, so the new game's 7 has to appear during the call itself.
    EXPECT_EQ(score->text, "7");
    first->SetScore(99);
    EXPECT_EQ(score->text, "7");
    // Zero listeners means both the score and the best counter have left the old state.
    EXPECT_EQ(first->StateUpdate.ListenerCount(), 0u);
}

TEST_F(CountersTest, DestroyedCountersStopListening) {
    auto state = NewState("Game");
    UserProgress::Current().SetCurrentGameId("Game");
    Frames(1);
    world.Destroy(&score->gameObject());
    world.Destroy(&best->gameObject());
    Frames(1);
    EXPECT_EQ(state->StateUpdate.ListenerCount(), 0u);
    state->SetScore(3);  // nothing left to write into
    UserProgress::Current().SetCoins(2);
}

TEST_F(CountersTest, CoinsAndStarsShowTheRecordAndEveryChange) {
    // Set before the coin counter exists, so 120 can only come from its reading the record when it
    // starts.
    UserProgress::Current().SetCoins(120);
    Text* coins = Place<CoinsCounter>("Coins");
    Text* stars = Place<StarsCounter>("Stars");
    Frames(1);
    EXPECT_EQ(coins->text, "120");
    EXPECT_EQ(stars->text, "0");
    UserProgress::Current().SetStars(4);
    UserProgress::Current().SetCoins(95);
    EXPECT_EQ(coins->text, "95");
    EXPECT_EQ(stars->text, "4");
}

}  // namespace
}  // namespace quillet
