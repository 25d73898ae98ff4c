// Column buttons, game over and continue, and the touch layout: presses on the columns steer through
// the bricks drawn over them, the buttons under the field raise and lower their column.
#include "tests/games/countdown/count_down_fixture.h"

#include "platform/prefs/memory_prefs_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "shell/services/game_manager.h"

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

// The in-memory store, counting the writes of the game's saved state.
class CountingStore final : public PrefsStore {
public:
    int gameSaves = 0;
    int GetInt(std::string_view key, int value) const override { return inner.GetInt(key, value); }
    float GetFloat(std::string_view key, float value) const override { return inner.GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) const override {
        return inner.GetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    void SetInt(std::string_view key, int value) override { inner.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { inner.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        gameSaves += key == GameIds::CountDown;
        inner.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }
    bool IsDirty() const override { return inner.IsDirty(); }
    void CommitIfDirty() override { inner.CommitIfDirty(); }

private:
    MemoryPrefsStore inner;
};

class Columns : public CountDownFixture {
protected:
    bool ButtonShowsLower(int column) const {
        const auto i = static_cast<std::size_t>(column);
        return game->ButtoinDownImage[i]->activeSelf() && !game->ButtoinUpImage[i]->activeSelf();
    }
    static void StoreFullMiddleColumn(Cells extra = {}) {
        Cells stored = std::move(extra);
        for (int y = 0; y < 7; ++y) stored[{2, y}] = 5 + y % 2;
        stored[{2, 7}] = 9;
        StoreGame(stored, {2, 7}, 9);
    }
};

TEST_F(Columns, RaisedTwiceAColumnReturnsAndItsFloorIsRemoved) {
    StoreGame({{V{3, 0}, 4}, {V{3, 1}, 5}, {V{3, 2}, 6}, {V{2, 7}, 9}}, {2, 7}, 9);
    Build();
    game->ExclusiveMoveUpBlocks(3);
    EXPECT_EQ(Resting(), (Cells{{V{3, 0}, 0}, {V{3, 1}, 4}, {V{3, 2}, 5}, {V{3, 3}, 6}}));
    EXPECT_TRUE(game->IsUpLine(3));
    EXPECT_TRUE(ButtonShowsLower(3));
    EXPECT_EQ(game->State()->GetField()[3 * 8 + 3], 6);  // saved at once
    game->ExclusiveMoveUpBlocks(3);
    EXPECT_EQ(Resting(), (Cells{{V{3, 0}, 4}, {V{3, 1}, 5}, {V{3, 2}, 6}}));
    EXPECT_FALSE(game->IsUpLine(3));
    EXPECT_FALSE(ButtonShowsLower(3));
}

// Mended: a column button saved once for every brick it moved, up to seven times for one press.
TEST_F(Columns, APressSavesOnceHoweverManyBricksMove) {
    auto store = std::make_unique<CountingStore>();
    CountingStore& counted = *store;
    PlayerPrefs::Use(std::move(store));
    Cells stored;
    for (int y = 0; y < 6; ++y) stored[{0, y}] = 3 + y % 2;
    stored[{2, 7}] = 9;
    StoreGame(stored, {2, 7}, 9);
    Build();
    for (int press = 0; press < 2; ++press) {
        counted.gameSaves = 0;
        game->ExclusiveMoveUpBlocks(0);
        EXPECT_EQ(counted.gameSaves, 1) << "press " << press + 1;
    }
    counted.gameSaves = 0;
    Frames(55);  // one row down (a row takes 50 frames)
    EXPECT_EQ(game->CurrentBrick().y, 6);
    EXPECT_EQ(counted.gameSaves, 1);
}

// Mended: a column floor (0) and a one-star brick (−1) showed the same badge.
TEST_F(Columns, AFloorLooksApartFromAOneStarBrick) {
    StoreGame({{V{2, 7}, 9}}, {2, 7}, 9);
    Build();
    game->ExclusiveMoveUpBlocks(4);
    NumberedBrick* star = Place({0, 0}, -1);
    Frames(1);
    NumberedBrick* floor = game->field.Get({4, 0});
    ASSERT_TRUE(floor);
    ASSERT_EQ(floor->Number(), 0);
    EXPECT_NE(floor->sprite->sprite, star->sprite->sprite);
    EXPECT_NE(floor->sprite->color, star->sprite->color);
    EXPECT_FALSE(floor->labelImage->gameObject().activeSelf());
    EXPECT_TRUE(star->labelImage->gameObject().activeSelf());
}

TEST_F(Columns, AFullColumnDoesNotMoveAndAnEmptyOneOnlyGetsAFloor) {
    Cells stored;
    for (int y = 0; y < 8; ++y) stored[{0, y}] = 8 + y % 2;
    stored[{2, 7}] = 4;
    StoreGame(stored, {2, 7}, 9);
    Build();
    const Cells before = Resting();
    game->ExclusiveMoveUpBlocks(0);
    EXPECT_EQ(Resting(), before);
    game->ExclusiveMoveUpBlocks(4);
    Cells expected = before;
    expected[{4, 0}] = 0;
    EXPECT_EQ(Resting(), expected);
}

TEST_F(Columns, BricksRestOnAFloorAndMergeAcrossRaisedColumns) {
    StoreGame({{V{0, 0}, 3}, {V{1, 0}, 7}, {V{2, 7}, 3}}, {2, 7}, 9);
    Build();
    game->ExclusiveMoveUpBlocks(0);  // the 3 now sits next to where a brick lands on the 7
    ASSERT_TRUE(DropAt(1));
    // Two 3s: a 2 in (1, 1), resting on the 7; column 0 keeps its floor.
    EXPECT_EQ(Resting(), (Cells{{V{0, 0}, 0}, {V{1, 0}, 7}, {V{1, 1}, 2}}));
    EXPECT_EQ(Score(), 60);
}

// Mended: the buttons would move bricks under a resolving landing or a finished game.
TEST_F(Columns, ButtonsAreIgnoredWhileALandingResolvesAndAfterGameOver) {
    StoreGame({{V{2, 0}, 3}, {V{4, 0}, 6}, {V{2, 7}, 3}}, {2, 7}, 9);
    Build();
    InputController::OnMove(2);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([this] { return game->IsAnimating(); }));
    game->ExclusiveMoveUpBlocks(4);
    EXPECT_FALSE(game->IsUpLine(4));
    ASSERT_TRUE(RunUntil([this] { return IsSteering(); }));
    game->ExclusiveMoveUpBlocks(4);
    EXPECT_TRUE(game->IsUpLine(4));
}

// Mended: the fall after star collection slides bricks after the resolution has ended; a column
// button pressed meanwhile moved a brick in the field while it was still sliding to its old cell,
// where it stayed drawn (a 4 held at (0, 1), drawn in (0, 0)).
TEST_F(Columns, ButtonsWaitForTheFallAfterStarCollection) {
    StoreGame({{V{0, 0}, 5}, {V{0, 1}, 4}, {V{2, 7}, 9}}, {2, 7}, 9);
    Build();
    Place({0, 0}, -1);  // a one-star brick under the 4
    InputController::OnMove(2);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([this] { return IsSteering(); }));  // the star went, the 4 slides down
    game->ExclusiveMoveUpBlocks(0);
    Frames(30);
    for (const auto& [cell, number] : Resting())
        EXPECT_EQ(game->field.Get(cell)->transform().anchoredPosition, game->GetBrickPosition(static_cast<Vector2>(cell)))
            << "the " << number << " in (" << cell.x << ", " << cell.y << ")";
    EXPECT_EQ(Resting(), (Cells{{V{0, 0}, 4}, {V{2, 0}, 9}}));

    game->ExclusiveMoveUpBlocks(0);  // once the 4 has arrived, the column rises
    EXPECT_EQ(Resting(), (Cells{{V{0, 0}, 0}, {V{0, 1}, 4}, {V{2, 0}, 9}}));
}

TEST_F(Columns, ButtonsAreIgnoredAfterGameOver) {
    StoreFullMiddleColumn({{V{4, 0}, 6}});
    Build();
    ASSERT_TRUE(RunUntil([this] { return game->IsGameOver(); }));
    const Cells before = Resting();
    game->ExclusiveMoveUpBlocks(4);
    EXPECT_EQ(Resting(), before);
    EXPECT_FALSE(game->IsUpLine(4));
}

TEST_F(Columns, ContinueClearsRowsThreeAndAboveOnly) {
    StoreFullMiddleColumn({{V{0, 0}, 7}, {V{0, 1}, 8}, {V{0, 2}, 7}, {V{0, 3}, 8}});
    Build();
    int gameOvers = 0, continues = 0;
    auto over = game->GameOver.Subscribe([&] { ++gameOvers; });
    auto continued = game->GameContinue.Subscribe([&] { ++continues; });
    ASSERT_TRUE(RunUntil([this] { return game->IsGameOver(); }));
    EXPECT_EQ(gameOvers, 1);
    EXPECT_NE(PlayerPrefs::GetString(GameIds::CountDown).find("\"isGameOver\":true"), std::string::npos);
    const int next = game->NextNumber();
    const int continuesBefore = GameManager::Instance()->continue_no;

    game->ContinueGame();
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_EQ(Resting(), (Cells{{V{0, 0}, 7}, {V{0, 1}, 8}, {V{0, 2}, 7}, {V{2, 0}, 5}, {V{2, 1}, 6}, {V{2, 2}, 5}}));
    int falling = 0;
    ASSERT_TRUE(game->TryGetNumber({2, 7}, falling));
    EXPECT_EQ(falling, next);
    EXPECT_EQ(GameManager::Instance()->continue_no, continuesBefore + 1);
    EXPECT_NE(PlayerPrefs::GetString(GameIds::CountDown).find("\"isGameOver\":false"), std::string::npos);
    // Play goes on.
    InputController::OnMove(4);
    InputController::OnDown();
    EXPECT_TRUE(game->IsFalling());
}

// Mended: a continue outside a game over would put a second brick on the field.
TEST_F(Columns, ContinueDoesNothingUnlessTheGameIsOver) {
    StoreGame({{V{0, 3}, 7}, {V{0, 0}, 1}, {V{0, 1}, 2}, {V{0, 2}, 3}, {V{2, 7}, 9}}, {2, 7}, 9);
    Build();
    int continues = 0;
    auto continued = game->GameContinue.Subscribe([&] { ++continues; });
    const Cells before = Resting();
    game->ContinueGame();
    EXPECT_EQ(Resting(), before);
    EXPECT_EQ(continues, 0);
}

// Real pointer events on the built layout.
class Touch : public Columns {
protected:
    EventSystem events;

    void Pointer(InputEvent::Type type, Vector2 at) {
        InputEvent event;
        event.type = type;
        event.x = at.x;
        event.y = at.y;
        events.ProcessPointer(event);
    }
    Vector2 CellOnCanvas(V cell) const {
        return game->field.Get(cell) ? game->field.Get(cell)->transform().position()
                                     : game->fieldTransform->transform().WorldMatrix().Apply(
                                           game->GetBrickPosition(static_cast<Vector2>(cell)) -
                                           game->fieldTransform->transform().size() * 0.5f);
    }
};

TEST_F(Touch, PressOnAColumnThroughTheBricksSteersAndLettingGoDrops) {
    StoreGame({{V{0, 0}, 5}, {V{0, 1}, 6}, {V{2, 7}, 4}}, {2, 7}, 9);
    Build();
    const Vector2 onBrick = game->field.Get({0, 1})->transform().position();
    Pointer(InputEvent::Type::Down, onBrick);  // on a resting brick of column 0
    EXPECT_EQ(game->CurrentBrick(), (V{0, 7}));
    Pointer(InputEvent::Type::Up, onBrick);
    EXPECT_TRUE(game->IsFalling());
}

TEST_F(Touch, DraggingAcrossColumnsFollowsThePointer) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 9);
    Build();
    const Vector2 start = CellOnCanvas({1, 3});
    Pointer(InputEvent::Type::Down, start);
    EXPECT_EQ(game->CurrentBrick().x, 1);
    Pointer(InputEvent::Type::Move, CellOnCanvas({3, 3}));
    Pointer(InputEvent::Type::Move, CellOnCanvas({4, 3}));
    EXPECT_EQ(game->CurrentBrick().x, 4);
}

TEST_F(Touch, TheButtonUnderAColumnRaisesIt) {
    StoreGame({{V{1, 0}, 4}, {V{2, 7}, 9}}, {2, 7}, 9);
    Build();
    const Vector2 button = game->ButtoinUpImage[1]->parent()->transform().position();
    Pointer(InputEvent::Type::Down, button);
    Pointer(InputEvent::Type::Up, button);
    EXPECT_TRUE(game->IsUpLine(1));
    EXPECT_EQ(Resting(), (Cells{{V{1, 0}, 0}, {V{1, 1}, 4}}));
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));  // a press on a button steers nothing
}

}  // namespace
}  // namespace quillet::countdown_test
