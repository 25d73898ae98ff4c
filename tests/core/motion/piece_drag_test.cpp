// PieceDrag: lifting out of the resting place without a jump, floating above the finger, flying home
// from wherever the piece is drawn, the pointer point, and the lowest brick after a turn.
#include "core/motion/piece_drag.h"
#include "platform/engine/world.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <array>

namespace quillet {
namespace {

constexpr float Dt = 0.025f;  // four frames make one 0.1 s motion

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class PieceDragTest : public ::testing::Test {
protected:
    PieceDragTest() {
        // The slot row is offset on the canvas and the piece anchored at its lower-left corner, so
        // the anchored frame differs from both the canvas and the parent's local space.
        auto& row = parent->transform();
        row.sizeDelta = {1000, 400};
        row.anchoredPosition = {40, -600};
        auto& rect = piece->transform();
        rect.SetAnchor({0, 0});
        rect.anchoredPosition = {200, 150};
        rect.localScale = {0.5f, 0.5f};
        drag->verticalOffset = 120;
        world.Step(Dt);  // Start reads the resting place
        world.time().deltaTime = Dt;  // calls below happen inside a frame, as pointer events do
    }

    Vector2 Drawn() const { return piece->transform().anchoredPosition; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(Dt);
    }

    World world;
    GameObject* parent = world.CreateObject("Slots");
    GameObject* piece = world.CreateObject("Piece", parent);
    PieceDrag* drag = piece->AddComponent<PieceDrag>();
};

TEST_F(PieceDragTest, LiftsFromItsRestingPlaceAndFloatsAboveTheFinger) {
    const Vector2 finger{500, 100};
    drag->Lift(finger);
    // The first frame already counts: a quarter of the way, not a jump to the finger.
    ExpectNear(Drawn(), Vector2::Lerp({200, 150}, finger + Vector2{0, 120}, 0.25f));
    EXPECT_TRUE(drag->IsLifted());
    Frames(3);
    EXPECT_EQ(Drawn(), (finger + Vector2{0, 120}));
    EXPECT_EQ(piece->transform().localScale, (Vector2{1, 1}));

    drag->Follow({300, 250});
    EXPECT_EQ(Drawn(), (Vector2{300, 370}));  // follows at once, keeping the offset
}

TEST_F(PieceDragTest, FliesHomeFromWhereItIsDrawnEvenMidLift) {
    drag->Lift({600, 300});
    Frames(1);  // half-way up
    const Vector2 before = Drawn();
    drag->FlyHome();
    EXPECT_FALSE(drag->IsLifted());
    // A quarter of the way home from where it was drawn.
    ExpectNear(Drawn(), Vector2::Lerp(before, {200, 150}, 0.25f));
    Frames(3);
    EXPECT_EQ(Drawn(), (Vector2{200, 150}));
    EXPECT_EQ(piece->transform().localScale, (Vector2{0.5f, 0.5f}));
    drag->Follow({0, 0});  // not lifted: a late drag event moves nothing
    Frames(1);
    EXPECT_EQ(Drawn(), (Vector2{200, 150}));
}

TEST_F(PieceDragTest, ResetPutsItAtRestAtOnceAndStopsItsMotions) {
    drag->Lift({600, 300});
    drag->ResetPosition();
    Frames(4);
    EXPECT_EQ(Drawn(), (Vector2{200, 150}));
    EXPECT_EQ(piece->transform().localScale, (Vector2{0.5f, 0.5f}));
}

TEST_F(PieceDragTest, StandsStillWhileTheGameIsPaused) {
    drag->Lift({600, 300});
    world.time().timeScale = 0;
    const Vector2 held = Drawn();
    Frames(10);
    EXPECT_EQ(Drawn(), held);
}

TEST_F(PieceDragTest, PointerPointIsInTheAnchoredFrameLessTheLowestBrick) {
    const Vector2 canvas = parent->transform().GetWorldCorners()[0] + Vector2{300, 50};
    EXPECT_EQ(drag->PointerPoint(canvas), (Vector2{300, 50}));
    EXPECT_EQ(drag->PointerPoint(canvas, -30), (Vector2{300, 80}));
    // Placed there (before the lift offset) the piece's pivot sits right under the pointer.
    piece->transform().anchoredPosition = drag->PointerPoint(canvas);
    EXPECT_NEAR(piece->transform().position().x, canvas.x, 1e-3f);
    EXPECT_NEAR(piece->transform().position().y, canvas.y, 1e-3f);
}

struct LowestCase {
    float degrees;
    float lowest;
};

class LowestBrick : public ::testing::TestWithParam<LowestCase> {};

TEST_P(LowestBrick, AfterThePiecesTurn) {
    // An L of three bricks a step of 10 apart.
    const std::array<Vector2, 3> bricks{Vector2{0, 10}, Vector2{0, 0}, Vector2{20, 0}};
    EXPECT_NEAR(PieceDrag::LowestBrickY(GetParam().degrees, bricks), GetParam().lowest, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(PieceDrag, LowestBrick,
                         ::testing::Values(LowestCase{0, 0}, LowestCase{90, 0}, LowestCase{180, -10},
                                           LowestCase{270, -20}, LowestCase{-90, -20}),
                         [](const auto& info) { return case_name::Of("Degrees{}", info.param.degrees); });

TEST(PieceDragLowest, NoBricksHoldTheCentre) { EXPECT_EQ(PieceDrag::LowestBrickY(90, {}), 0); }

}  // namespace
}  // namespace quillet
