// Input components: swipe/tap thresholds, one step per drag event, column taps, arrow keys.
#include "core/input/pointer_input_controller.h"
#include "core/input/standalone_input_controller.h"
#include "core/input/tap_input_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_root.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

// Every input event in the order raised: "L", "R", "D", "M<column>".
struct Recorder {
    std::vector<std::string> seen;
    // Members are built in declaration order and destroyed in reverse, so seen exists before the
    // first subscription and outlives the last. The callbacks capture this, so a Recorder must
    // stay where it was built: a copy would still write to the original's list.
    Connection left = InputController::Left().Subscribe([this] { seen.push_back("L"); });
    Connection right = InputController::Right().Subscribe([this] { seen.push_back("R"); });
    Connection down = InputController::Down().Subscribe([this] { seen.push_back("D"); });
    Connection move = InputController::Move().Subscribe([this](int c) { seen.push_back("M" + std::to_string(c)); });
};

using Seen = std::vector<std::string>;

// The canvas comes from a free function that is not handed a world, so world and events are
// declared ahead of it and exist by the time it is created. The recorder comes last and listens
// before SetUp steps the first frame.
class PointerInputTest : public ::testing::Test {
protected:
    World world;
    EventSystem events;
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Recorder recorder;

    // The swipe area covers the whole canvas, so the tests choose coordinates for their distances
    // alone. The frame is stepped after the component is added and before any pointer event
    // arrives.
    void SetUp() override {
        Image* area = ui::MakeImage(canvas, "SwipeArea", "");
        area->transform().StretchToParent();
        area->gameObject().AddComponent<PointerInputController>();
        world.Step(0.016f);
    }
    // Hands the event straight to the event system without stepping a frame, so whatever a test
    // records was raised inside this call. With the default y, the swipe tests move along x only.
    void Pointer(InputEvent::Type type, float x, float y = 900) {
        InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        events.ProcessPointer(e);
    }
};

// dx is the signed distance from press to release: negative means left, positive right.
struct ReleaseCase {
    float dx;
    Seen expected;
};

class Release : public PointerInputTest, public ::testing::WithParamInterface<ReleaseCase> {};

// No Move is sent between press and release, so no step can have been taken and the release alone
// decides. A dx of 21 goes from 500 to 521 and raises "R"; a dx of 20 ends at 520 and still counts
// as a tap, which drops.
TEST_P(Release, BeyondTheSwipeThresholdMovesOtherwiseDrops) {
    Pointer(InputEvent::Type::Down, 500);
    Pointer(InputEvent::Type::Up, 500 + GetParam().dx);
    EXPECT_EQ(recorder.seen, GetParam().expected);
}

// The pairs 20/21 and -20/-21 pin the threshold as exclusive on both sides: exactly 20 drops, one
// more moves.
INSTANTIATE_TEST_SUITE_P(PointerInput, Release,
                         ::testing::Values(ReleaseCase{0, {"D"}}, ReleaseCase{20, {"D"}}, ReleaseCase{21, {"R"}},
                                           ReleaseCase{-20, {"D"}}, ReleaseCase{-21, {"L"}},
                                           ReleaseCase{79, {"R"}}),  // a drag short of a step is a flick
                         [](const auto& info) { return case_name::Of("Dx{}", info.param.dx); });

// A step moves the reference to where the pointer is, not 80 further on. After the jump from 180
// to 380 the reference is 380, so 440 is only 60 away and raises nothing. Had it advanced to 260
// instead, 440 would be 180 away and raise another "R".
TEST_F(PointerInputTest, OneStepPerDragEventMeasuredFromTheLastStepAndNoDropAfter) {
    Pointer(InputEvent::Type::Down, 100);
    Pointer(InputEvent::Type::Move, 180);  // exactly 80: one step
    EXPECT_EQ(recorder.seen, (Seen{"R"}));
    Pointer(InputEvent::Type::Move, 380);  // 200 in one event: still one step
    EXPECT_EQ(recorder.seen, (Seen{"R", "R"}));
    Pointer(InputEvent::Type::Move, 440);  // 60 from the last step at 380
    EXPECT_EQ(recorder.seen.size(), 2u);
    Pointer(InputEvent::Type::Move, 300);  // −80 from 380
    EXPECT_EQ(recorder.seen, (Seen{"R", "R", "L"}));
    Pointer(InputEvent::Type::Up, 300);
    EXPECT_EQ(recorder.seen, (Seen{"R", "R", "L"}));  // the release after a step raises nothing
}

// The first drag steps right at 200. The second press has to clear both things the drag left
// behind: a remembered step would silence the release, and a remembered position of 200 would make
// the release at 600 look like a swipe of 400 to the right.
TEST_F(PointerInputTest, ANewPressForgetsTheLastDrag) {
    Pointer(InputEvent::Type::Down, 100);
    Pointer(InputEvent::Type::Move, 200);
    Pointer(InputEvent::Type::Up, 200);
    Pointer(InputEvent::Type::Down, 600);
    Pointer(InputEvent::Type::Up, 600);
    EXPECT_EQ(recorder.seen, (Seen{"R", "D"}));
}

// No Recorder is created here, so the events are raised without a subscriber from this test. The
// log is shared by the process, so it is cleared before its counts are compared with zero.
TEST(InputControllerEvents, RaisingWithNobodyListeningDoesNothing) {
    Log::Init();
    Log::ClearRecent();
    InputController::OnLeft();
    InputController::OnRight();
    InputController::OnDown();
    InputController::OnMove(3);
    EXPECT_EQ(Log::ErrorCount(), 0u);
    EXPECT_EQ(Log::WarningCount(), 0u);
}

// Five column backgrounds side by side, siblings in column order under the tap controller, and the
// field background below them.
class TapInputTest : public PointerInputTest {
protected:
    // Replaces the base SetUp without calling it, so there is no swipe area here and "D" can only
    // come from the tap controller. With anchor and pivot at the lower-left corner, column c
    // covers x from 40 + 200c to 240 + 200c and y from 600 to 1600.
    void SetUp() override {
        GameObject* columns = CreateObject("Columns", canvas);
        columns->transform().StretchToParent();
        columns->AddComponent<TapInputController>();
        for (int c = 0; c < 5; ++c) {
            Image* column = ui::MakeImage(columns, "Column" + std::to_string(c), "");
            column->transform().SetAnchor({0, 0});
            column->transform().pivot = {0, 0};
            column->transform().sizeDelta = {200, 1000};
            column->transform().anchoredPosition = {40.0f + 200.0f * static_cast<float>(c), 600};
        }
        // Created after the columns, so their sibling positions stay 0 to 4, equal to their column
        // numbers. It covers y from 100 to 500 under all five. The name is the controller's own
        // constant, so a rename there carries over to this test.
        Image* background = ui::MakeImage(columns, std::string(TapInputController::FieldBackgroundName), "");
        background->transform().SetAnchor({0, 0});
        background->transform().pivot = {0, 0};
        background->transform().sizeDelta = {1000, 400};
        background->transform().anchoredPosition = {40, 100};
        world.Step(0.016f);
    }
    // The middle of column c: its left edge 40 + 200c plus half its width of 200. Column 2 gives
    // 540.
    static float ColumnX(int c) { return 140.0f + 200.0f * static_cast<float>(c); }
};

// At y 1000 the pointer is inside the columns. 540 and 570 both lie in column 2, which spans 440
// to 640, hence the second "M2". The point (1060, 1800) is right of the last column's edge at 1040
// and above the top at 1600, yet the release there still drops.
TEST_F(TapInputTest, PressMovesEachDragOverAColumnMovesAgainAndReleaseDrops) {
    Pointer(InputEvent::Type::Down, ColumnX(1), 1000);
    Pointer(InputEvent::Type::Move, ColumnX(2), 1000);
    Pointer(InputEvent::Type::Move, ColumnX(2) + 30, 1000);  // the same column raises again
    Pointer(InputEvent::Type::Move, ColumnX(3), 1000);
    Pointer(InputEvent::Type::Move, ColumnX(3), 300);  // over the field background: nothing
    Pointer(InputEvent::Type::Move, 1060, 1800);       // over nothing at all: nothing
    Pointer(InputEvent::Type::Up, 1060, 1800);
    EXPECT_EQ(recorder.seen, (Seen{"M1", "M2", "M2", "M3", "D"}));
}

// Key state is static and outlives the world, so it is reset on the way in and again on the way
// out to keep held keys from reaching other tests.
TEST(StandaloneInput, ArrowKeysGoingDownThisFrameInLeftRightDownOrder) {
    World world;
    Input::Reset();
    world.CreateObject("Keys")->AddComponent<StandaloneInputController>();
    Recorder recorder;
    world.Step(0.016f);
    // The keys are applied in the reverse of the expected order, so the result shows that the
    // controller checks left, right, down itself and does not replay arrival order.
    for (const char* key : {"Down", "Right", "Left"}) {
        InputEvent e;
        e.type = InputEvent::Type::Key;
        e.key = key;
        Input::Apply(e);
    }
    world.Step(0.016f);
    EXPECT_EQ(recorder.seen, (Seen{"L", "R", "D"}));
    world.Step(0.016f);  // held, not pressed again
    EXPECT_EQ(recorder.seen.size(), 3u);
    Input::Reset();
}

}  // namespace
}  // namespace quillet
