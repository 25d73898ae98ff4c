// Every hosted game started from what a hostile disk may hold. Restored at the limits (the score
// already at the top of an int, the field's numbers as large as the stored format holds), the game's
// own bot plays on: the score stays at the top (it neither wraps nor turns negative, in play or in the
// store) and no merge overflows (the sanitizer build halts on one). A damaged save starts a new game
// and says so in one line naming the key and the reason.
#include "core/bricks/base_game_controller.h"
#include "games/common/puzzle_bot.h"
#include "games/falling_loop/falling_bot.h"
#include "games/hosted_games.h"
#include "platform/engine/resources.h"
#include "shell/quiet_overlay.h"
#include "tests/games/support/limit_states.h"
#include "tests/games/support/puzzle_fixture.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace quillet::puzzle_test {
namespace {

using V = Vector2Int;

// Builds games as the play scene hosts them.
class StoredGameFixture : public PuzzleFixture {
protected:
    StoredGameFixture() {
        // The count-down game's star fly-ins go to the persistent overlay.
        Resources::Register("CommonUI", [](GameObject* parent) {
            GameObject* root = CreateObject("CommonUI", parent);
            root->AddComponent<QuietOverlay>();
            return root;
        });
    }

    static const HostedGameEntry* Entry(std::string_view id) {
        for (const HostedGameEntry& entry : HostedGames())
            if (entry.id == id) return &entry;
        return nullptr;
    }
    // The hosted game `id`, two frames after it was built (it has restored or started anew).
    BaseGameController* Build(std::string_view id) {
        const HostedGameEntry* entry = Entry(id);
        GameObject* root = entry ? entry->build(canvas) : nullptr;
        BaseGameController* game = root ? root->GetComponent<BaseGameController>() : nullptr;
        Frames(2);
        return game;
    }
};

class StoredLimits : public StoredGameFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StoredLimits, TheBotPlaysOnWithTheScoreHeldAtTheTop) {
    const LimitCase& c = GetParam();
    std::unique_ptr<GameState> state = c.store();
    state->SetScore(IntLimit);
    Store(c.id, *state);
    BaseGameController* game = Build(c.id);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Score(), IntLimit) << "the stored game was not restored";

    GameObject* host = CreateObject("Bots", nullptr);
    Entry(c.id)->addBot(*host);
    // The falling games share a bot of their own; every other game's bot is a PuzzleBot.
    const auto* puzzleBot = host->GetComponent<PuzzleBot>();
    const auto* fallingBot = host->GetComponent<FallingBot>();
    ASSERT_TRUE(puzzleBot || fallingBot);
    const auto played = [&] { return puzzleBot ? puzzleBot->piecesPlayed() : fallingBot->bricksPlayed(); };
    RunBotsUntil([&] { return played() >= 3 || game->IsGameOver(); }, 6000);
    EXPECT_GE(played(), 1) << "game over: " << game->IsGameOver();
    Frames(120);  // the last move settles and is saved

    EXPECT_EQ(game->Score(), IntLimit);
    const auto stored = nlohmann::json::parse(PlayerPrefs::GetString(c.id), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["score"], IntLimit);
    EXPECT_EQ(stored["topScore"], IntLimit);
    for (const auto& number : stored["field"]) {
        EXPECT_GE(number.get<long long>(), 0);
        EXPECT_LE(number.get<long long>(), IntLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, StoredLimits, ::testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save in progress that the game cannot use, and the reason its log line gives.
struct DamagedCase {
    const char* name;
    std::string_view id;
    std::unique_ptr<GameState> (*store)();
    const char* reason;
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }
};

std::unique_ptr<GameState> FallingWith(std::vector<int> field, V current = {2, 7}) {
    auto state = std::make_unique<GameState2048Bricks>();
    state->SetField(field);
    state->SetCurrentBrick(current);
    state->SetNextBrick(4);
    return state;
}
std::vector<int> FieldWith(std::size_t cells, std::size_t index, int value) {
    std::vector<int> field(cells, 0);
    field[index] = value;
    return field;
}

const DamagedCase DamagedCases[] = {
    {"CountDownShortField", GameIds::CountDown, [] { return FallingWith(std::vector<int>(39, 0)); },
     "the stored field has 39 cells, not 40"},
    // The falling brick's cell is empty and the cell of a new one is taken.
    {"CountDownNoFallingBrick", GameIds::CountDown, [] { return FallingWith(FieldWith(40, 2 * 8 + 7, 5), {0, 3}); },
     "the falling brick at (0, 3) is no brick"},
    {"Bricks2048Three", GameIds::Bricks2048, [] { return FallingWith(FieldWith(40, 0, 3)); },
     "cell 0 holds 3, which this game cannot show"},
    {"Move2048LongField", GameIds::Move2048, [] { return FallingWith(std::vector<int>(41, 0)); },
     "the stored field has 41 cells, not 40"},
    {"Up2048Negative", GameIds::Up2048, [] { return FallingWith(FieldWith(40, 9, -8)); },
     "cell 9 holds -8, which this game cannot show"},
    {"MergedNine", GameIds::Merged,
     [] {
         auto state = std::make_unique<GameStateMerged>();
         state->SetField(FieldWith(25, 4, 9));
         state->SetNextBricks({1});
         return std::unique_ptr<GameState>(std::move(state));
     },
     "cell 4 holds 9, which this game cannot show"},
    {"MergedLongPiece", GameIds::Merged,
     [] {
         auto state = std::make_unique<GameStateMerged>();
         state->SetField(std::vector<int>(25, 0));
         state->SetNextBricks(std::vector<int>(50, 1));
         return std::unique_ptr<GameState>(std::move(state));
     },
     "the piece holds 1 twice"},
    {"RingsColour99", GameIds::Rings,
     [] {
         auto state = std::unique_ptr<GameStateRings>(static_cast<GameStateRings*>(RingsAt().release()));
         std::vector<RingState> rings = state->GetRings();
         rings[4].State = {-1, 99, -1};
         state->SetRings(std::move(rings));
         return std::unique_ptr<GameState>(std::move(state));
     },
     "cell 4 holds colour 99 in slot 1"},
    {"RingsShortPiece", GameIds::Rings,
     [] {
         auto state = std::unique_ptr<GameStateRings>(static_cast<GameStateRings*>(RingsAt().release()));
         state->SetNextRings({0, -1});
         return std::unique_ptr<GameState>(std::move(state));
     },
     "the piece has 2 slots, not 3"},
    {"LinesThree", GameIds::Lines,
     [] {
         auto state = std::make_unique<GameState>();
         state->SetField(FieldWith(81, 0, 3));
         return state;
     },
     "cell 0 holds 3, which this game cannot show"},
};

class DamagedSave : public StoredGameFixture, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSave, StartsANewGameAndSaysWhy) {
    const DamagedCase& c = GetParam();
    std::unique_ptr<GameState> state = c.store();
    state->SetScore(700);
    Store(c.id, *state);
    BaseGameController* game = Build(c.id);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Score(), 0);
    EXPECT_TRUE(Log::Contains(std::string(c.id) + ": a new game starts, " + c.reason, spdlog::level::warn));
}

INSTANTIATE_TEST_SUITE_P(Games, DamagedSave, ::testing::ValuesIn(DamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A game stored over, or never stored, starts anew without a word: that is no damage.
TEST_F(StoredGameFixture, AGameOverOrNoSaveStartsAnewQuietly) {
    auto over = FallingAt(4);
    over->SetIsGameOver(true);
    Store(GameIds::Bricks2048, *over);
    ASSERT_NE(Build(GameIds::Bricks2048), nullptr);
    ASSERT_NE(Build(GameIds::Rings), nullptr);
    EXPECT_FALSE(Log::Contains("a new game starts", spdlog::level::warn));
}

}  // namespace
}  // namespace quillet::puzzle_test
