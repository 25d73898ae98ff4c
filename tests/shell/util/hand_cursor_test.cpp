// The app-drawn pointer: its hot spot follows the mouse, and the picture changes with the button.
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "shell/util/hand_cursor.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

void Pointer(World& world, InputEvent::Type type, Vector2 at) {
    InputEvent event;
    event.type = type;
    event.x = at.x;
    event.y = at.y;
    Input::Apply(event);
    world.Step(1.0f / 60.0f);
}

TEST(HandCursorTest, TheHotSpotFollowsThePointerAndThePictureTheButton) {
    World world;
    Input::Reset();
    HandCursor* cursor = HandCursor::Create();
    cursor->cursorTex = "move";
    cursor->cursorTexDown = "down";
    cursor->cursorTexUp = "up";
    EXPECT_TRUE(cursor->gameObject().dontDestroyOnLoad);

    Pointer(world, InputEvent::Type::Move, {300, 400});
    Image* image = cursor->image.Get();
    EXPECT_EQ(image->sprite, "move");
    EXPECT_FALSE(image->raycastTarget);
    // Without art of that name the picture's own size counts as its pixels.
    const Vector2 size = cursor->drawSize;
    EXPECT_FLOAT_EQ(image->transform().pivot.x, HandCursor::kHotSpot.x / size.x);
    EXPECT_FLOAT_EQ(image->transform().pivot.y, 1 - HandCursor::kHotSpot.y / size.y);
    EXPECT_NEAR(image->transform().position().x, 300, 1e-3f);
    EXPECT_NEAR(image->transform().position().y, 400, 1e-3f);

    Pointer(world, InputEvent::Type::Down, {310, 420});
    EXPECT_EQ(image->sprite, "down");
    EXPECT_NEAR(image->transform().position().y, 420, 1e-3f);
    Pointer(world, InputEvent::Type::Up, {310, 420});
    EXPECT_EQ(image->sprite, "up");
}

}  // namespace
}  // namespace quillet
