/*
 * Checks the saved form of the game states and the rules for changing them. Values go in through
 * setters, come out as JSON text, and are read into a fresh object that must give the same values.
 * The text is compared key by key, since names and order are part of the stored format and a
 * change to either fails here. The remaining tests cover the best score and its announcements, the
 * copying of the field, and how reading treats partial, malformed or out-of-range text.
 */
#include "core/state/game_state.h"
#include "core/state/counter_limits.h"
#include "core/state/game_state_1010.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/game_state_merged.h"
#include "core/state/game_state_rings.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet {
namespace {

std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    // Parsed with the ordered type, which keeps keys as written where the default JSON object
    // would sort them. It is held in a variable because the entries given by items() refer to it
    // during the loop.
    const auto object = OrderedJson::parse(text);
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(GameState, CountDownStateIsStoredWithItsKeysInOrder) {
    GameState2048Bricks state;
    state.SetScore(40);
    // The lower second score replaces the first but leaves the best at 40, so the text shows the
    // two apart.
    state.SetScore(12);
    state.SetField({0, 3, 0, 5});
    state.SetCurrentBrick({2, 7});
    state.SetNextBrick(4);
    EXPECT_EQ(state.ToJson(),
              R"({"score":12,"topScore":40,"field":[0,3,0,5],"isGameOver":false,"themeId":"",)"
              R"("currentBrick":{"x":2,"y":7},"nextBrick":4})");
}

TEST(GameState, EverySubclassStoresBaseKeysFirstThenItsOwn) {
    struct Case {
        const char* name;
        // Each case is built and written through a base pointer, so ToJson has to reach the
        // subclass's own version for its keys to appear.
        std::function<std::unique_ptr<GameState>()> make;
        std::vector<std::string> ownKeys;
    };
    const Case cases[] = {
        {"GameState", [] { return std::make_unique<GameState>(); }, {}},
        {"GameState2048Bricks", [] { return std::make_unique<GameState2048Bricks>(); }, {"currentBrick", "nextBrick"}},
        {"GameStateMerged", [] { return std::make_unique<GameStateMerged>(); }, {"nextBricks"}},
        {"GameStateRings", [] { return std::make_unique<GameStateRings>(); }, {"rings", "nextRing", "colors"}},
        {"GameState1010", [] { return std::make_unique<GameState1010>(); },
         {"figures", "figureRotations", "figureIndexes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected = {"score", "topScore", "field", "isGameOver", "themeId"};
        // Own keys are expected after all base keys; for plain GameState nothing is added.
        expected.insert(expected.end(), c.ownKeys.begin(), c.ownKeys.end());
        const std::string text = c.make()->ToJson();
        EXPECT_EQ(KeysOf(text), expected);
        // Every array of a new record starts empty, never null.
        const auto object = OrderedJson::parse(text);
        for (const auto& item : object.items()) EXPECT_FALSE(item.value().is_null()) << item.key();
    }
}

TEST(GameState, SubclassFieldsRoundTrip) {
    GameStateRings rings;
    rings.SetScore(30);
    rings.SetIsGameOver(true);
    rings.SetThemeId("Neon");
    rings.SetRings({RingState{{0, -1, 2}}, RingState{{-1, -1, -1}}});
    rings.SetNextRings({1, -1, 3});
    rings.SetColors(4);
    const std::string text = rings.ToJson();
    // The rings are objects in an array, with a capital S in "State" unlike the other keys. The -1
    // entries have to survive as they are.
    EXPECT_NE(text.find(R"("rings":[{"State":[0,-1,2]},{"State":[-1,-1,-1]}])"), std::string::npos);

    GameStateRings read;
    ASSERT_TRUE(read.FromJson(text, "GameController_Rings"));
    EXPECT_EQ(read.Score(), 30);
    // Only the score was set, so this 30 is the best score that SetScore raised and the text
    // carried over.
    EXPECT_EQ(read.TopScore(), 30);
    EXPECT_TRUE(read.IsGameOver());
    EXPECT_EQ(read.ThemeId(), "Neon");
    // Stops the test here if the count is wrong, because the next line indexes the list.
    ASSERT_EQ(read.GetRings().size(), 2u);
    EXPECT_EQ(read.GetRings()[0].State, (std::vector<int>{0, -1, 2}));
    EXPECT_EQ(read.GetNextRings(), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(read.Colors(), 4);

    GameState1010 blocks;
    blocks.SetFigures({3, 0, 7});
    // These angles have exact binary values, so comparing the floats for equality after the trip
    // through text is sound.
    blocks.SetFigureRotations({90.0f, 0.0f, 270.5f});
    blocks.SetFigureIndexes({2, 0, 5});
    GameState1010 readBlocks;
    ASSERT_TRUE(readBlocks.FromJson(blocks.ToJson(), "GameController1010"));
    EXPECT_EQ(readBlocks.GetFigures(), blocks.GetFigures());
    EXPECT_EQ(readBlocks.GetFigureRotations(), blocks.GetFigureRotations());
    EXPECT_EQ(readBlocks.GetFigureIndexes(), blocks.GetFigureIndexes());

    GameStateMerged merged;
    merged.SetNextBricks({6, 1});
    GameStateMerged readMerged;
    ASSERT_TRUE(readMerged.FromJson(merged.ToJson(), "GameController_Merged"));
    EXPECT_EQ(readMerged.GetNextBricks(), (std::vector<int>{6, 1}));
}

TEST(GameState, BestScoreOnlyRisesAndEveryScoreSetIsAnnounced) {
    GameState state;
    int updates = 0;
    auto connection = state.StateUpdate.Subscribe([&] { ++updates; });
    struct Step {
        int score;
        int topScore;
    };
    // Repeating 10 and dropping to 4 or 0 are announced too, which makes six updates for six
    // calls. SetScore takes -5 as it is; the limit to 0 applies when stored text is read.
    const Step steps[] = {{10, 10}, {10, 10}, {4, 10}, {0, 10}, {11, 11}, {-5, 11}};
    for (const auto& step : steps) {
        state.SetScore(step.score);
        EXPECT_EQ(state.Score(), step.score);
        EXPECT_EQ(state.TopScore(), step.topScore);
    }
    EXPECT_EQ(updates, 6);
}

TEST(GameState, FieldIsCopiedInAndOut) {
    GameState state;
    std::vector<int> cells = {1, 2};
    state.SetField(cells);
    // Changing the caller's list after the call must not reach the state, so the field still
    // starts with 1.
    cells[0] = 9;
    auto copy = state.GetField();
    copy[1] = 9;
    EXPECT_EQ(state.GetField(), (std::vector<int>{1, 2}));
}

TEST(GameState, ReadingKeepsWhatTheTextLacksAndRejectsBadText) {
    Log::Init(spdlog::level::off);
    GameState2048Bricks state;
    state.SetScore(5);
    state.SetNextBrick(8);
    // The text has no topScore or nextBrick, so 5 and 8 stay from before. The unknown key is
    // skipped, and a brick given only x ends up with y = 0.
    ASSERT_TRUE(state.FromJson(R"({"score":2,"unknown":[1],"currentBrick":{"x":3}})", "id"));
    EXPECT_EQ(state.Score(), 2);
    EXPECT_EQ(state.TopScore(), 5);
    EXPECT_EQ(state.NextBrick(), 8);
    EXPECT_EQ(state.CurrentBrick(), Vector2Int(3, 0));

    // Emptied first, so the warning found below can only come from the next read.
    Log::ClearRecent();
    // Valid JSON, but an array where an object is expected. The read fails, leaves the score at 2
    // and names the given id in its warning.
    EXPECT_FALSE(state.FromJson(R"([{"score":1}])", "GameController_CountDown"));
    EXPECT_EQ(state.Score(), 2);
    EXPECT_TRUE(Log::Contains("'GameController_CountDown'", spdlog::level::warn));
}

TEST(GameState, StoredScoresAreClampedToWhatPlayReaches) {
    Log::Init(spdlog::level::off);
    GameState2048Bricks state;
    ASSERT_TRUE(state.FromJson(R"({"score":-7,"topScore":-1})", "id"));
    EXPECT_EQ(state.Score(), 0);
    EXPECT_EQ(state.TopScore(), 0);
    ASSERT_TRUE(state.FromJson(R"({"score":2147483647,"topScore":-2147483648})", "id"));
    EXPECT_EQ(state.Score(), kMaxCounter);
    // Each field is limited by itself: the best score becomes 0 and is not raised to the score
    // read along with it.
    EXPECT_EQ(state.TopScore(), 0);
}

}  // namespace
}  // namespace quillet
