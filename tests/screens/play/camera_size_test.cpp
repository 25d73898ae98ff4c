// The play camera's size by window shape, and the scale it films the game board at.
#include "screens/play/ctr_ui.h"
#include "screens/play/game_camera.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CameraSize, FollowsTheAspectRatioTableWithItsExactBoundaries) {
    const struct {
        float aspect;
        float size;
    } cases[] = {
        {0.40f, 7.8f},  {0.469f, 7.8f}, {0.47f, 6.4f},   {0.475f, 7.6f}, {0.48f, 6.4f}, {0.49f, 7.4f},
        {0.495f, 6.4f}, {0.50f, 7.2f},  {0.5625f, 6.4f}, {0.55f, 6.4f},  {0.75f, 6.4f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CtrUI::CameraSizeFor(c.aspect), c.size) << c.aspect;
}

TEST(CameraSize, FilmsTheBoardAtItsDesignSizeAndNeverLargerThanTheFreeArea) {
    // 9:16 at the default size: the board as designed, unless the free area is smaller.
    EXPECT_FLOAT_EQ(GameCamera::BoardScale(6.4f, 1920, {0, 0, 1080, 1920}), 1.0f);
    EXPECT_FLOAT_EQ(GameCamera::BoardScale(6.4f, 1920, {0, 0, 1080, 1750}), 1750.0f / 1920.0f);
    // A tall window at 7.2 shows the board as wide as at 9:16.
    EXPECT_FLOAT_EQ(GameCamera::BoardScale(7.2f, 2160, {0, 0, 1080, 2160}), 1.0f);
    // A window exactly at 0.48 takes size 6.4 and would film the board too large: it still fits.
    EXPECT_FLOAT_EQ(GameCamera::BoardScale(6.4f, 2250, {0, 0, 1080, 2250}), 1.0f);
    // A wide window fits the board's height.
    EXPECT_FLOAT_EQ(GameCamera::BoardScale(6.4f, 1920, {0, 0, 1600, 1920}), 1.0f);
}

}  // namespace
}  // namespace quillet
