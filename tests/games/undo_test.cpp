// The step back of every puzzle, as the play scene hosts it: one move played by the game's own bot
// and undone leaves the store holding, byte for byte, what it held before the move, with the tokens
// and stars the move earned taken back; the step back outlives a restart, even one in the middle of
// a resolution; there is none mid-resolution or after game over; the first is free, the next ones
// need an advert.
#include "core/bricks/base_game_controller.h"
#include "core/state/undo_record.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/common/puzzle_bot.h"
#include "games/falling_loop/falling_bot.h"
#include "games/falling_loop/falling_game_controller.h"
#include "games/hosted_games.h"
#include "games/lines/game_controller.h"
#include "platform/engine/resources.h"
#include "shell/quiet_overlay.h"
#include "tests/games/support/limit_states.h"
#include "tests/games/support/puzzle_fixture.h"

#include <memory>

namespace quillet::puzzle_test {
namespace {

class UndoFixture : public PuzzleFixture {
protected:
    UndoFixture() {
        // The count-down game's star fly-ins go to the persistent overlay.
        Resources::Register("CommonUI", [](GameObject* parent) {
            GameObject* root = CreateObject("CommonUI", parent);
            root->AddComponent<QuietOverlay>();
            return root;
        });
    }

    static const HostedGameEntry& Entry(std::string_view id) {
        for (const HostedGameEntry& entry : HostedGames())
            if (entry.id == id) return entry;
        throw std::invalid_argument("no hosted game " + std::string(id));
    }
    // The hosted game `id`, two frames after it was built (it has restored or started anew).
    BaseGameController* Build(std::string_view id) {
        root = Entry(id).build(canvas);
        BaseGameController* game = root ? root->GetComponent<BaseGameController>() : nullptr;
        Frames(2);
        return game;
    }
    // The process ends and starts again on the same store: the scene and the cached progress go.
    BaseGameController* Restart(std::string_view id) {
        Destroy(root);
        Frames(1);
        UserProgress::Unload();
        return Build(id);
    }

    // The game's bot plays until it has played `moves` moves and `done` holds; then it goes, and the
    // input it queued for a next move with it.
    bool BotPlays(std::string_view id, int moves, const std::function<bool()>& done) {
        GameObject* host = CreateObject("Bots", nullptr);
        Entry(id).addBot(*host);
        const auto* puzzleBot = host->GetComponent<PuzzleBot>();
        const auto* fallingBot = host->GetComponent<FallingBot>();
        const auto played = [&] { return puzzleBot ? puzzleBot->piecesPlayed() : fallingBot->bricksPlayed(); };
        const bool finished = RunBotsUntil([&] { return played() >= moves && done(); }, 6000);
        Destroy(host);
        std::vector<InputEvent> leftover;
        BotInput::TakeEvents(leftover);
        return finished;
    }

    static std::string Stored(std::string_view id) { return PlayerPrefs::GetString(id); }
    static int Stars() { return UserProgress::Current().Stars(); }

    GameObject* root = nullptr;
};

class EveryGame : public UndoFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EveryGame, AnUndoneMoveLeavesTheStoreAsItWasBeforeIt) {
    const LimitCase& c = GetParam();
    std::unique_ptr<GameState> state = c.store();
    state->SetScore(100);
    Store(c.id, *state);
    BaseGameController* game = Build(c.id);
    ASSERT_NE(game, nullptr);
    game->coinProbability = 1;  // every merge the move makes pays a token
    const std::string before = Stored(c.id);
    const int coins = Coins(), stars = Stars();
    // The path-lines games draw their announced bricks anew on every start: the step back keeps them.
    const auto* lines = dynamic_cast<const GameController*>(game);
    const std::vector<int> announced = lines ? lines->NextNumbers() : std::vector<int>{};
    EXPECT_FALSE(game->CanUndo()) << "no move was made yet";

    ASSERT_TRUE(BotPlays(c.id, 1, [&] { return game->CanUndo(); })) << "no move came to rest";
    ASSERT_NE(Stored(c.id), before) << "the move changed nothing";

    ASSERT_TRUE(game->Undo(false));
    EXPECT_EQ(Stored(c.id), before);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Stars(), stars);
    EXPECT_EQ(game->Score(), 100);
    if (lines) EXPECT_EQ(lines->NextNumbers(), announced);
    EXPECT_FALSE(game->CanUndo()) << "one step back per move";

    // The game goes on from the restored state, and a restart finds it there.
    Frames(2);
    EXPECT_EQ(Restart(c.id)->Score(), 100);
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, ::testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A falling game: no step back while a landing resolves; left in the middle of one, the game plays it
// out after the restart and can then take it back.
TEST_F(UndoFixture, AFallingGameLeftMidResolutionUndoesItAfterTheRestart) {
    const std::string_view id = GameIds::Bricks2048;
    Store(id, *FallingAt(4));
    auto* game = dynamic_cast<FallingGameController*>(Build(id));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(BotPlays(id, 1, [&] { return game->CanUndo(); }));
    const std::string beforeSecond = Stored(id);

    ASSERT_TRUE(BotPlays(id, 1, [&] { return game->IsResolving(); }));
    EXPECT_FALSE(game->CanUndo());
    EXPECT_FALSE(game->Undo(true));

    auto* restarted = dynamic_cast<FallingGameController*>(Restart(id));
    ASSERT_NE(restarted, nullptr);
    ASSERT_TRUE(RunUntil([&] { return restarted->CanUndo(); }, 600));
    EXPECT_EQ(restarted->FreeUndos(), 1);
    ASSERT_TRUE(restarted->Undo(false));
    EXPECT_EQ(Stored(id), beforeSecond);
}

// The block-placing game places a figure at once, so its steps are played here by hand.
class BlocksUndo : public UndoFixture {
protected:
    GameController1010* Start(const GameState1010& state) {
        Store(GameIds::Blocks1010, state);
        auto* game = dynamic_cast<GameController1010*>(Build(GameIds::Blocks1010));
        if (game) game->coinProbability = 1;
        return game;
    }
};

TEST_F(BlocksUndo, TheFirstUndoIsFreeTheNextNeedAnAdvert) {
    GameController1010* game = Start(static_cast<GameState1010&>(*BlocksAt()));
    ASSERT_NE(game, nullptr);
    const std::string before = Stored(GameIds::Blocks1010);
    const int coins = Coins();
    EXPECT_EQ(game->FreeUndos(), UndoRecord::FreeUndosPerGame);

    ASSERT_TRUE(game->TryPlace(0, {4, 4}));
    EXPECT_EQ(Coins(), coins + 1);
    ASSERT_TRUE(game->Undo(false));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(game->FreeUndos(), 0);

    ASSERT_TRUE(game->TryPlace(1, {0, 0}));
    const std::string placed = Stored(GameIds::Blocks1010);
    EXPECT_TRUE(game->CanUndo());
    EXPECT_FALSE(game->Undo(false)) << "no free undo is left";
    EXPECT_EQ(Stored(GameIds::Blocks1010), placed);
    ASSERT_TRUE(game->Undo(true));
    EXPECT_EQ(Stored(GameIds::Blocks1010), before);

    // A new game brings the free undo back.
    HostedGame::EndStoredPuzzleGame(std::string(GameIds::Blocks1010));
    EXPECT_EQ(Restart(GameIds::Blocks1010)->FreeUndos(), UndoRecord::FreeUndosPerGame);
}

TEST_F(BlocksUndo, AStepBackOutlivesARestart) {
    GameController1010* game = Start(static_cast<GameState1010&>(*BlocksAt()));
    ASSERT_NE(game, nullptr);
    const std::string before = Stored(GameIds::Blocks1010);
    ASSERT_TRUE(game->TryPlace(2, {9, 9}));

    BaseGameController* restarted = Restart(GameIds::Blocks1010);
    ASSERT_TRUE(restarted->CanUndo());
    ASSERT_TRUE(restarted->Undo(false));
    EXPECT_EQ(Stored(GameIds::Blocks1010), before);
    EXPECT_EQ(restarted->FreeUndos(), 0);
    EXPECT_EQ(Restart(GameIds::Blocks1010)->FreeUndos(), 0) << "the used free undo stays used";
}

TEST_F(BlocksUndo, AThemeChosenAfterTheMoveStays) {
    GameController1010* game = Start(static_cast<GameState1010&>(*BlocksAt()));
    ASSERT_NE(game, nullptr);
    const std::string before = Stored(GameIds::Blocks1010);
    ASSERT_TRUE(game->TryPlace(0, {4, 4}));
    UserProgress::Current().SetCurrentThemeId("Night");

    ASSERT_TRUE(game->Undo(false));
    EXPECT_EQ(game->State()->ThemeId(), "Night");
    GameState1010 expected;
    ASSERT_TRUE(expected.FromJson(before, "before"));
    expected.SetThemeId("Night");
    EXPECT_EQ(Stored(GameIds::Blocks1010), expected.ToJson());
}

TEST_F(BlocksUndo, AMoveThatEndsTheGameCannotBeUndone) {
    // A chequered field: a one-brick figure fits, the four-long one fits nowhere, and one more brick
    // fills no row or column.
    GameState1010 state;
    std::vector<int> field(100, 0);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) field[static_cast<std::size_t>(x * 10 + y)] = (x + y) % 2;
    state.SetField(field);
    state.SetFigures({0, 3, -1});
    state.SetFigureRotations({0, 0, 0});
    state.SetFigureIndexes({1, 1, 0});
    GameController1010* game = Start(state);
    ASSERT_NE(game, nullptr);

    ASSERT_TRUE(game->TryPlace(0, {0, 0}));
    ASSERT_TRUE(game->IsGameOver());
    const std::string over = Stored(GameIds::Blocks1010);
    EXPECT_FALSE(game->CanUndo());
    EXPECT_FALSE(game->Undo(true));
    EXPECT_EQ(Stored(GameIds::Blocks1010), over);
}

TEST_F(BlocksUndo, ADamagedRecordGivesNoStepBackAndSaysWhy) {
    GameController1010* game = Start(static_cast<GameState1010&>(*BlocksAt()));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->TryPlace(0, {4, 4}));
    PlayerPrefs::SetString(UndoKey(GameIds::Blocks1010), R"({"state":"{\"score\":","freeUndos":1})");

    BaseGameController* restarted = Restart(GameIds::Blocks1010);
    EXPECT_FALSE(restarted->CanUndo());
    EXPECT_EQ(restarted->FreeUndos(), 0);
    EXPECT_TRUE(Log::Contains("GameController1010_Undo: no step back, its state is not valid JSON", spdlog::level::warn));
}

}  // namespace
}  // namespace quillet::puzzle_test
