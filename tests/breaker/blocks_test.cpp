// Blocks, combos, bonuses and the rocket of the brick-breaker mode, driven as the contact queue drives
// them after a physics step (InDamage per ball that starts touching an item).
#include "breaker/block.h"
#include "breaker/block_ball.h"
#include "breaker/block_group.h"
#include "breaker/button_rocket.h"
#include "breaker/roket.h"
#include "breaker/combo_effect_text.h"
#include "breaker/ctr_block.h"
#include "breaker/tilt_camera.h"
#include "breaker_fixture.h"
#include "platform/engine/time.h"
#include "platform/world2d/world_space.h"
#include "profile/game_data.h"

#include <cmath>

#include <vector>

namespace quillet::breaker_test {
namespace {

class BlocksTest : public BreakerFixture {
protected:
    // Every item on the field, blocks before pickups.
    std::vector<BlockBase*> Items(bool pickups) {
        std::vector<BlockBase*> items;
        for (const auto& row : CtrBlock::instance()->blockGroups)
            if (row)
                for (const auto& item : row->blockBases)
                    if (item && item->isBall == pickups) items.push_back(item.Get());
        return items;
    }
    // Rows of one-point blocks until the field holds at least `count` blocks.
    void FillWithOnePointBlocks(int count) {
        for (int slot = 1; static_cast<int>(Items(false).size()) < count && slot < breaker::RowSlots - 1; ++slot)
            CtrBlock::instance()->SpwanBlock(slot, 1);
    }
    // Clears the field: blocks burst without a ball (no points), then the pickups are collected, the
    // last of which reports the all-clear.
    void ClearTheField() {
        for (BlockBase* block : Items(false)) block->Destory();
        for (BlockBase* pickup : Items(true)) static_cast<BlockBall*>(pickup)->Collect();
    }
    ButtonRocket& Rocket() { return *ButtonRocket::instance(); }
};

TEST(BlockPicture, StepsDownInProportionToThePointsLeft) {
    struct Case {
        int left, created;
        float spriteCount;
        int picture;
    } cases[] = {
        {7, 7, 1.47f, 1},   // made at turn 7: starts at picture 1
        {3, 7, 1.47f, 0},   // 3 / (7 / 1.47) = 0.63
        {40, 40, 8.4f, 8},  // made at turn 40 with 12 pictures
        {20, 40, 8.4f, 4},  // after 20 hits
        {1, 40, 8.4f, 0},
        {3, 2, 5.0f, 2},    // more pictures than points: one picture per point
        {0, 2, 5.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Block::PictureIndex(c.left, c.created, c.spriteCount), c.picture)
            << c.left << " of " << c.created << " from " << c.spriteCount;
}

TEST_F(BlocksTest, AHitTakesTheDamageOffAndABurstCountsOnce) {
    Build();
    CtrBlock::instance()->SpwanBlock(1, 3);
    BlockBase* block = Items(false).back();  // of the new row
    ASSERT_EQ(block->blockHealth, 3);
    block->InDamage(1);
    EXPECT_EQ(block->blockHealth, 2);
    EXPECT_FALSE(block->isDestory);
    EXPECT_EQ(game->comboCount, 0);
    block->InDamage(2);
    EXPECT_TRUE(block->isDestory);
    EXPECT_EQ(Session().counters.countBreakeBrick, 1);
    EXPECT_EQ(game->comboCount, 1);
    EXPECT_EQ(game->turnScore, 10);
}

TEST_F(BlocksTest, TheComboStopsAtTenAndTheLuckyBonusIsPaidOncePerTurn) {
    Build();
    FillWithOnePointBlocks(12);
    std::vector<BlockBase*> blocks = Items(false);
    ASSERT_GE(blocks.size(), 12u);
    for (int i = 0; i < 12; ++i) blocks[static_cast<std::size_t>(i)]->InDamage(1);
    EXPECT_EQ(game->comboCount, 10);
    EXPECT_EQ(uiPort->luckies, 1);
    // 10 + 20 + ... + 100, then 100 for each burst past the tenth.
    EXPECT_EQ(game->turnScore, 550 + 2 * 100);
    Frames(2);
    EXPECT_EQ(game->turnScore, 550 + 2 * 100 + ComboEffectText::LuckyBonus);
    EXPECT_EQ(Session().counters.countHighestCombo, 10);
    EXPECT_EQ(Session().counters.countBreakeBrick, 12);
}

TEST_F(BlocksTest, AllClearPaysOneHundredThenTwoHundredWhileEveryTurnEndsClear) {
    Build();
    ComboEffectText& display = *ComboEffectText::instance();
    struct Turn {
        int bonus;
        std::string_view skin;
    } turns[] = {{100, ComboEffectText::SkinNone}, {200, ComboEffectText::SkinDouble}, {200, ComboEffectText::SkinDouble}};
    for (const Turn& turn : turns) {
        ClearTheField();
        Frames(1);
        EXPECT_EQ(uiPort->allClears, display.allClearCount);
        EXPECT_EQ(game->turnScore, turn.bonus);
        EXPECT_EQ(display.skin(), turn.skin);
        // The turn ends in the all-clear: the next one's is doubled.
        game->NextTurnMoveEnd();
        EXPECT_TRUE(game->isAllClear);
        CtrBlock::instance()->SpwanBlock(0, 1);
    }
    EXPECT_EQ(display.allClearCount, 3);
    // A turn that ends with items left starts the run again.
    game->NextTurnMoveEnd();
    EXPECT_FALSE(game->isAllClear);
    EXPECT_EQ(display.allClearCount, 0);
}

// Mended: under a running lucky display the all-clear waited to add its bonus, and the turn's points
// were paid and cleared meanwhile: the bonus came a turn late, or never.
TEST_F(BlocksTest, AnAllClearDuringTheLuckyDisplayIsPaidWithItsOwnTurn) {
    Build();
    Player* player = Player::instance();
    player->ShotBall();
    ASSERT_TRUE(RunUntil([&] { return !player->activeBall.empty(); }));
    ComboEffectText::instance()->Lucky();
    Frames(2);  // the lucky bonus is in the turn's points
    ClearTheField();  // the all-clear recalls the volley, and the turn ends before the lucky display
    const int beforeBonus = game->turnScore;
    EXPECT_EQ(game->turnScore, ComboEffectText::LuckyBonus + ComboEffectText::AllClearBonus);
    ASSERT_TRUE(RunUntil([this] { return !game->IsLock(); }));
    EXPECT_TRUE(ComboEffectText::instance()->isLucky);
    EXPECT_EQ(uiPort->added, beforeBonus);
    Frames(120);  // the displays end
    EXPECT_EQ(game->turnScore, 0);
}

TEST_F(BlocksTest, ACollectedPickupNoLongerCountsForTheAllClear) {
    Build();
    for (BlockBase* block : Items(false)) block->Destory();
    EXPECT_EQ(uiPort->allClears, 0);  // the pickup is still there
    static_cast<BlockBall*>(Items(true).front())->Collect();
    EXPECT_EQ(uiPort->allClears, 1);
}

// Mended: rows carried off by a continue or at game over counted as broken blocks and burst.
TEST_F(BlocksTest, RowsRemovedByAContinueOrAtGameOverAreNotCountedAsBroken) {
    Build();
    for (int slot = 1; slot <= 5; ++slot) CtrBlock::instance()->SpwanBlock(slot, 4);
    EXPECT_EQ(CtrBlock::instance()->DestroyContinueBlock(), 4);
    EXPECT_EQ(Session().counters.countBreakeBrick, 0);
    CtrBlock::instance()->blockGroups.back()->Destory(false);
    EXPECT_EQ(Session().counters.countBreakeBrick, 0);
    EXPECT_TRUE(game->isGameOver);
}

TEST_F(BlocksTest, TheRocketIsReadyAtTheTwentyFifthTurnAndStaysReadyAfterCancel) {
    Build();
    ButtonRocket& rocket = Rocket();
    for (int turn = 1; turn < 25; ++turn) rocket.CheckRocketCoolTime();
    EXPECT_FALSE(rocket.isRocketReady);
    rocket.CheckRocketCoolTime();
    EXPECT_TRUE(rocket.isRocketReady);
    rocket.CheckRocketCoolTime();
    EXPECT_EQ(rocket.ReloadCount(), 25);

    rocket.Click_Rocket();
    EXPECT_TRUE(rocket.IsChoosing());
    EXPECT_FALSE(rocket.isRocketReady);
    rocket.Cancel();
    EXPECT_FALSE(rocket.IsChoosing());
    EXPECT_TRUE(rocket.isRocketReady);

    // Not while balls fly.
    Player::instance()->ShotBall();
    rocket.Click_Rocket();
    EXPECT_FALSE(rocket.IsChoosing());
    EXPECT_TRUE(rocket.isRocketReady);
}

TEST_F(BlocksTest, TheRocketBurstsItsColumnWithoutPointsComboOrAllClear) {
    Build();
    for (int slot = 1; slot <= 4; ++slot) CtrBlock::instance()->SpwanBlock(slot, 30);
    // The column of the first block on the field.
    BlockBase* target = Items(false).front();
    const float x = WorldSpace::Position(target->gameObject()).x;
    int column = 0;
    while (column + 1 < breaker::Columns && std::abs(breaker::ColumnX(column) - x) > 0.01f) ++column;
    int inColumn = 0;
    for (BlockBase* block : Items(false))
        if (std::abs(WorldSpace::Position(block->gameObject()).x - x) < 0.01f) ++inColumn;

    ButtonRocket& rocket = Rocket();
    rocket.Reload();
    rocket.Click_Rocket();
    rocket.Click_Rocket_Area(column);
    EXPECT_EQ(rocket.ReloadCount(), 0);
    EXPECT_FALSE(rocket.isRocketReady);
    // One rocket at most: a second launch finds the pool empty and does nothing.
    rocket.Reload();
    rocket.Click_Rocket();
    rocket.Click_Rocket_Area(column);
    Frames(60);
    EXPECT_TRUE(target->isDestory);
    EXPECT_EQ(Session().counters.countBreakeBrick, inColumn);
    EXPECT_EQ(game->turnScore, 0);
    EXPECT_EQ(game->comboCount, 0);
    EXPECT_EQ(uiPort->allClears, 0);
    EXPECT_FALSE(game->IsLock());
}

// Mended: the rocket started below the field, crossed the screen's bottom edge and flew on over the
// counters at the top for its whole 3 s.
TEST_F(BlocksTest, TheRocketFliesOnlyInsideTheField) {
    Build();
    ButtonRocket& rocket = Rocket();
    rocket.Reload();
    rocket.Click_Rocket();
    rocket.Click_Rocket_Area(breaker::Columns / 2);
    Roket* flying = FindObjectOfType<Roket>();
    ASSERT_TRUE(flying);
    const float start = Time::time();
    while (!flying->isDestory && Time::time() - start < Roket::LifeSeconds) {
        const float y = WorldSpace::Position(flying->gameObject()).y;
        EXPECT_GE(y, breaker::FloorY - 0.01f);
        EXPECT_LE(y - Roket::Size / 2, breaker::CeilingY + 0.5f);
        Frames(1);
    }
    EXPECT_TRUE(flying->isDestory);
    EXPECT_LT(Time::time() - start, 1.0f) << "back in its pool once out of the field";
}

TEST_F(BlocksTest, ReducedMotionKeepsTheViewStill) {
    Build();
    GameData::SetReduceMotion(true);
    TiltCamera::Shake(0.2f);
    EXPECT_FALSE(TiltCamera::instance()->isShaking);
    GameData::SetReduceMotion(false);
    TiltCamera::Shake(0.2f);
    EXPECT_TRUE(TiltCamera::instance()->isShaking);
    Frames(20);
    EXPECT_FALSE(TiltCamera::instance()->isShaking);
}

}  // namespace
}  // namespace quillet::breaker_test
