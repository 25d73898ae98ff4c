// The falling brick: the clock and the part-way display, the grace at the top, steering by taps and
// keys, the drop and the touch it needs, and standing still while a scene load is under way.
#include "tests/games/countdown/count_down_fixture.h"

#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "tests/case_name.h"

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

class Steering : public CountDownFixture {
protected:
    ~Steering() override { Input::Reset(); }

    Vector2 Drawn() const {
        int number = 0;
        EXPECT_TRUE(game->TryGetNumber(game->CurrentBrick(), number));
        return game->field.Get(game->CurrentBrick())->transform().anchoredPosition;
    }
    void PressKey(const char* key) {
        InputEvent event;
        event.type = InputEvent::Type::Key;
        event.key = key;
        Input::Apply(event);
        Frames(1);
    }
    // Column 2 filled up to the row below the top: the brick appears on top of it.
    static void StoreFullMiddleColumn() {
        Cells stored;
        for (int y = 0; y < 7; ++y) stored[{2, y}] = 5 + y % 2;
        stored[{2, 7}] = 9;
        StoreGame(stored, {2, 7}, 9);
    }
};

TEST_F(Steering, FallsARowEachRowTimeDrawnPartWayBetween) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 9);
    Build();  // def.speed = 1.2 rows per second
    const float rowHeight = game->GetBrickSize().y;
    const float top = game->GetBrickPosition({2, 7}).y;
    Seconds(0.5f / 1.2f);
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));
    EXPECT_NEAR(Drawn().y, top - 0.5f * rowHeight, rowHeight * 0.03f);
    Seconds(0.6f / 1.2f);
    EXPECT_EQ(game->CurrentBrick(), (V{2, 6}));
    EXPECT_FALSE(game->IsFalling());
}

TEST_F(Steering, ABlockedBrickCanBeMovedAsideDuringTheFirstTenthsOfARowTime) {
    StoreFullMiddleColumn();
    Build();
    // 0.25 s is 0.3 of a row time at 1.2 rows per second.
    for (float t = FrameTime; t < 0.23f; t += 0.01f) world->Step(0.01f);
    EXPECT_FALSE(game->IsFalling());
    InputController::OnMove(1);
    EXPECT_EQ(game->CurrentBrick(), (V{1, 7}));
    EXPECT_FALSE(game->IsGameOver());
}

TEST_F(Steering, ABlockedBrickLandsAfterTheGraceAndTheGameEnds) {
    StoreFullMiddleColumn();
    Build();
    int gameOvers = 0;
    auto counting = game->GameOver.Subscribe([&] { ++gameOvers; });
    for (float t = FrameTime; t < 0.27f; t += 0.01f) world->Step(0.01f);
    EXPECT_TRUE(game->IsFalling());
    InputController::OnMove(1);
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));
    ASSERT_TRUE(RunUntil([this] { return game->IsGameOver(); }));
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(game->IsAnimating());
}

TEST_F(Steering, ADropNeedsATouchSinceTheLastLanding) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 6);
    Build();
    InputController::OnDown();
    EXPECT_FALSE(game->IsFalling());
    InputController::OnMove(2);  // the brick's own column: nothing moves, but it counts as a touch
    InputController::OnDown();
    EXPECT_TRUE(game->IsFalling());
    ASSERT_TRUE(RunUntil([this] { return IsSteering(); }));
    InputController::OnDown();  // the touch was before this brick's landing
    EXPECT_FALSE(game->IsFalling());
}

TEST_F(Steering, ATouchWhileTheLandingResolvesCountsForTheNextDrop) {
    StoreGame({{V{2, 0}, 3}, {V{2, 7}, 3}}, {2, 7}, 6);
    Build();
    InputController::OnMove(2);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([this] { return game->IsAnimating(); }));
    Frames(15);  // in the middle of the merge
    ASSERT_TRUE(game->IsAnimating());
    InputController::OnMove(0);  // ignored as a move ...
    ASSERT_TRUE(RunUntil([this] { return IsSteering(); }));
    EXPECT_EQ(game->CurrentBrick().x, 2);
    InputController::OnDown();  // ... but counts as the touch
    EXPECT_TRUE(game->IsFalling());
}

TEST_F(Steering, ATapWhoseWayIsBlockedLeavesTheBrickButAllowsTheDrop) {
    Cells stored;
    for (int y = 0; y < 8; ++y) stored[{1, y}] = 8 + y % 2;
    stored[{2, 7}] = 4;
    StoreGame(stored, {2, 7}, 6);
    Build();
    InputController::OnMove(0);
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));
    InputController::OnDown();
    EXPECT_TRUE(game->IsFalling());
}

TEST_F(Steering, ATapMovesAsFarAsTheTargetAndIsClampedToTheField) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 6);
    Build();
    InputController::OnMove(4);
    EXPECT_EQ(game->CurrentBrick().x, 4);
    InputController::OnMove(-3);
    EXPECT_EQ(game->CurrentBrick().x, 0);
    // Moves are not saved at once: the stored brick is still where it was last saved.
    EXPECT_EQ(game->State()->CurrentBrick(), (V{2, 7}));
}

struct KeyCase {
    const char* key;
    int column;
};

class ArrowKeys : public Steering, public ::testing::WithParamInterface<KeyCase> {};

// Mended: a key move is a touch like a tap, so the Down key after it drops the brick.
TEST_P(ArrowKeys, MoveOneColumnAndCountAsATouch) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 6);
    Build();
    PressKey(GetParam().key);
    EXPECT_EQ(game->CurrentBrick().x, GetParam().column);
    EXPECT_TRUE(game->IsMoved());
    PressKey("Down");
    EXPECT_TRUE(game->IsFalling());
}

INSTANTIATE_TEST_SUITE_P(CountDown, ArrowKeys, ::testing::Values(KeyCase{"Left", 1}, KeyCase{"Right", 3}),
                         [](const auto& info) { return case_name::Identifier(info.param.key); });

TEST_F(Steering, ADroppedBrickFallsAtTheDropSpeedAndCannotBeSteered) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 6);
    Build();  // def.fallSpeed = 30 rows per second
    InputController::OnMove(2);
    InputController::OnDown();
    InputController::OnMove(0);
    EXPECT_EQ(game->CurrentBrick().x, 2);
    Seconds(4.0f / 30.0f);
    EXPECT_LE(game->CurrentBrick().y, 3);
    ASSERT_TRUE(RunUntil([this] { return game->IsAnimating(); }, 30));
    int landed = 0;
    EXPECT_TRUE(game->TryGetNumber({2, 0}, landed));
    EXPECT_EQ(landed, 4);
}

// Mended: while a scene load is under way the game stands still and ignores the player.
TEST_F(Steering, StandsStillWhileASceneLoads) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 6);
    SceneManager::Register("CountDownTestElsewhere", [] {});
    Build();
    auto load = world->scenes().LoadAsync("CountDownTestElsewhere");
    ASSERT_TRUE(load);
    load->allowSceneActivation = false;
    const Vector2 before = Drawn();
    Seconds(2);
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));
    EXPECT_EQ(Drawn(), before);
    InputController::OnMove(0);
    InputController::OnDown();
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));
    EXPECT_FALSE(game->IsFalling());
    game->ExclusiveMoveUpBlocks(0);
    EXPECT_FALSE(game->IsUpLine(0));
}

// Mended: the arrow keys and the columns steered and dropped while the game clock stood still (the
// pause popup or the theme picker open), and every step was saved.
TEST_F(Steering, TakesNoInputWhileTheGameClockStands) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 6);
    Build();
    const std::string stored = PlayerPrefs::GetString(GameIds::CountDown);
    Time::SetTimeScale(0);
    PressKey("Left");
    PressKey("Down");
    InputController::OnMove(4);
    InputController::OnDown();
    game->ExclusiveMoveUpBlocks(0);
    Frames(30);
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));
    EXPECT_FALSE(game->IsFalling());
    EXPECT_FALSE(game->IsMoved());
    EXPECT_FALSE(game->IsUpLine(0));
    EXPECT_EQ(PlayerPrefs::GetString(GameIds::CountDown), stored);

    Time::SetTimeScale(1);
    PressKey("Right");
    EXPECT_EQ(game->CurrentBrick().x, 3);
}

// Mended: a keyboard player could not drop in the column the brick appeared in without a side step:
// the Down key did not count as the touch a drop needs.
TEST_F(Steering, TheDownKeyCountsAsTheTouchADropNeeds) {
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 6);
    Build();
    ASSERT_FALSE(game->IsMoved());
    PressKey("Down");
    EXPECT_TRUE(game->IsFalling());
    EXPECT_EQ(game->CurrentBrick().x, 2);
}

}  // namespace
}  // namespace quillet::countdown_test
