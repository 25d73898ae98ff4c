// Pointer events through the router and the event system: what is hit, what is delivered, in
// which order, and what must receive nothing.
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "tests/platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::UiFixture;

// Logs every pointer event it receives as "<object>:<event>".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Must be set before the first event arrives, since Note uses it unchecked; Record does this
    // right after adding the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// All recorders in a test write to one log, so the order of events across different objects can be
// compared, not just the order within one object.
struct EventSystemTest : ::testing::Test, UiFixture {
    std::vector<std::string> log;
    Recorder* Record(Image* image) {
        auto* r = image->gameObject().AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
};

struct GestureCase {
    const char* name;
    std::vector<std::pair<InputEvent::Type, Vector2>> gesture;
    std::vector<std::string> expected;
};

// EventSystemTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class GestureTest : public EventSystemTest, public ::testing::WithParamInterface<GestureCase> {};

// A at x 100..300, B at x 500..700, both y 100..300.
TEST_P(GestureTest, DeliversTheEventsOfTheGesture) {
    Record(Box(canvas, "A", {100, 100, 200, 200}));
    Record(Box(canvas, "B", {500, 100, 200, 200}));
    // No frame runs between the events: whatever the log holds was delivered while the events were
    // being dispatched.
    for (auto [type, at] : GetParam().gesture) Send(type, at.x, at.y);
    EXPECT_EQ(log, GetParam().expected);
}

using T = InputEvent::Type;
// A move of (5, 3) stays a tap, while one of 50 units starts a drag, and that same move delivers
// both begin and drag. On release the order is up, click, end, with the click left out when the
// pointer is over another object. A release far away with no move before it first delivers the
// missing begin and drag, so handlers still get a complete sequence.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    ::testing::Values(
        GestureCase{"tap", {{T::Down, {150, 150}}, {T::Up, {150, 150}}}, {"A:down", "A:up", "A:click"}},
        GestureCase{"small wobble is still a tap",
                    {{T::Down, {150, 150}}, {T::Move, {155, 153}}, {T::Up, {155, 153}}},
                    {"A:down", "A:up", "A:click"}},
        GestureCase{"drag released over the same object clicks too",
                    {{T::Down, {150, 150}}, {T::Move, {200, 150}}, {T::Move, {250, 160}}, {T::Up, {250, 160}}},
                    {"A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:click", "A:end"}},
        GestureCase{"released over another object: no click, the other gets nothing",
                    {{T::Down, {150, 150}}, {T::Move, {600, 150}}, {T::Up, {600, 150}}},
                    {"A:down", "A:begin", "A:drag", "A:up", "A:end"}},
        GestureCase{"release elsewhere without a move still ends the drag",
                    {{T::Down, {150, 150}}, {T::Up, {600, 150}}},
                    {"A:down", "A:begin", "A:drag", "A:up", "A:end"}},
        GestureCase{"press on nothing, release on an object",
                    {{T::Down, {900, 900}}, {T::Up, {150, 150}}},
                    {}},
        GestureCase{"up without a down is ignored", {{T::Up, {150, 150}}}, {}}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so other characters such as the
        // colon and spaces are replaced.
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(EventSystemTest, LaterSiblingIsHitFirst) {
    Record(Box(canvas, "Below", {100, 100, 200, 200}));
    // The boxes overlap from 150 to 300 on both axes, so a press at (200, 200) is over both and
    // sibling order decides.
    Recorder* above = Record(Box(canvas, "Above", {150, 150, 200, 200}));
    Down(200, 200);
    Up(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"Above:down", "Above:up", "Above:click"}));

    log.clear();
    // Swapping the order must swap the result, which rules out that the hit depended on creation
    // order or on position.
    above->gameObject().SetAsFirstSibling();
    Down(200, 200);
    Up(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"Below:down", "Below:up", "Below:click"}));

    log.clear();
    // Below ends at 300 and Above at 350, so being first among its siblings does not keep Above
    // from being hit where nothing covers it.
    Down(320, 320);  // only the upper one covers this point
    EXPECT_EQ(log, (std::vector<std::string>{"Above:down"}));
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsHitFirst) {
    Record(Box(canvas, "Scene", {100, 100, 200, 200}));
    GameObject* overlay = ui::CreateCanvas("Overlay", 10);
    // Created last, the overlay could win by its place among its siblings. Moving it to the front
    // leaves its sorting order of 10 as the reason it is hit first.
    overlay->SetAsFirstSibling();
    Record(Box(overlay, "Overlay", {100, 100, 200, 200}));
    Down(150, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"Overlay:down"}));
}

struct BlockCase {
    const char* name;
    // A plain function pointer is enough because the cases' lambdas capture nothing.
    void (*block)(Image& top);
};

class BlockTest : public EventSystemTest, public ::testing::WithParamInterface<BlockCase> {};

// The top object receives nothing, and the press falls through to what lies below it.
TEST_P(BlockTest, BlockedObjectGetsNothing) {
    Record(Box(canvas, "Below", {100, 100, 200, 200}));
    // Gives the cases a parent to switch off without touching Below. It has no image, and it fills
    // the canvas so that Top's coordinates mean the same as Below's and the two boxes coincide.
    GameObject* holder = CreateObject("Holder", canvas);
    holder->transform().StretchToParent();
    Image* top = Box(holder, "Top", {100, 100, 200, 200});
    Record(top);
    // Applied after the tree is complete, with no Step before the press, so hit testing has to
    // take account of the change right away.
    GetParam().block(*top);
    Down(150, 150);
    Up(150, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"Below:down", "Below:up", "Below:click"}));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockTest,
    ::testing::Values(
        BlockCase{"GroupOnParentBlocksRaycastsOff",
                  [](Image& top) { top.gameObject().parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        BlockCase{"InactiveParent", [](Image& top) { top.gameObject().parent()->SetActive(false); }},
        BlockCase{"InactiveSelf", [](Image& top) { top.gameObject().SetActive(false); }},
        BlockCase{"NotARaycastTarget", [](Image& top) { top.raycastTarget = false; }},
        BlockCase{"ScaledToNothing", [](Image& top) { top.transform().localScale = {0, 0}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The press hits Icon, which has no handler, and neither has Plain above it, so the events climb
// two levels. Panel then gets down and up as well as the click.
TEST_F(EventSystemTest, ClickBubblesToTheNearestAncestorWithAHandler) {
    Image* panel = Box(canvas, "Panel", {0, 0, 600, 600});
    Record(panel);
    GameObject* plain = CreateObject("Plain", &panel->gameObject());  // no image: not a target itself
    plain->transform().StretchToParent();
    Box(plain, "Icon", {100, 100, 100, 100});  // hit, but handles nothing
    Down(150, 150);
    Up(150, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    Image* image = Box(canvas, "Button", {100, 100, 200, 100});
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    auto c = button->onClick.Subscribe([&] { ++clicks; });
    // The Step after the release lets the button update before the next check or change.
    auto tap = [&] {
        Down(150, 150);
        Up(150, 150);
        Step();
    };
    tap();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Step();
    EXPECT_EQ(image->tint, button->colors.disabledColor);
    tap();
    EXPECT_EQ(clicks, 1);

    // The button's own switch is on again, so the last tap can be refused for one reason alone:
    // the group on the canvas, the button's parent.
    button->SetInteractable(true);
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressedButtonIsTintedUntilReleased) {
    Image* image = Box(canvas, "Button", {100, 100, 200, 100});
    auto* button = image->gameObject().AddComponent<Button>();
    Down(150, 150);
    Step();
    EXPECT_EQ(image->tint, button->colors.pressedColor);
    // Released well outside the button, so the tint must return to normal even though the pointer
    // is no longer over it.
    Up(900, 900);
    Step();
    EXPECT_EQ(image->tint, button->colors.normalColor);
}

TEST_F(EventSystemTest, SwitchedOffDeliversNothingAndForgetsPresses) {
    Record(Box(canvas, "A", {100, 100, 200, 200}));
    Down(150, 150);
    // Switching off drops the press made just before, so A hears neither an up nor a click for it.
    // Events sent while it is off are not kept for later either.
    events.enabled = false;
    Up(150, 150);
    Down(150, 150);
    events.enabled = true;
    Up(150, 150);  // its press happened while switched off
    EXPECT_EQ(log, (std::vector<std::string>{"A:down"}));
}

TEST_F(EventSystemTest, HandlerMayDestroyItsObjectDuringTheClick) {
    Image* image = Box(canvas, "Doomed", {100, 100, 200, 200});
    auto* button = image->gameObject().AddComponent<Button>();
    // Tests false once the object is destroyed, so it can be checked after the click, when a plain
    // pointer would dangle.
    Ref<GameObject> doomed = &image->gameObject();
    auto c = button->onClick.Subscribe([&] { Destroy(doomed.Get()); });
    Record(image);
    Down(150, 150);
    Up(150, 150);
    Step();
    EXPECT_FALSE(doomed);
    Down(150, 150);  // nothing left to hit
    Up(150, 150);
    // The recorder sits after the button on the object: once destroyed, it hears no more.
    EXPECT_EQ(log, (std::vector<std::string>{"Doomed:down", "Doomed:up"}));
}

TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Image* image = Box(canvas, "A", {100, 100, 200, 200});
    auto* button = image->gameObject().AddComponent<Button>();
    // The recorder is added after the button on the same object, so its "A:click" shows that
    // delivery went on past the handler that threw. The exception must also not leave Dispatch, or
    // the test itself would fail.
    auto c = button->onClick.Subscribe([] { throw std::runtime_error("boom"); });
    Record(image);
    Down(150, 150);
    Up(150, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, SecondFingerIsDroppedWhileMultiTouchIsOff) {
    Record(Box(canvas, "A", {100, 100, 200, 200}));
    Record(Box(canvas, "B", {500, 100, 200, 200}));
    Input::multiTouchEnabled = false;
    Down(150, 150, 0);
    // With multi-touch off, a second pointer is not counted as a touch and B hears nothing,
    // neither for this press nor for its release. The first finger's tap goes on undisturbed.
    Down(600, 150, 1);
    EXPECT_EQ(Input::touchCount(), 1);
    Up(600, 150, 1);
    Up(150, 150, 0);
    // Shared static state, so it is restored here; the second half of the test depends on it as
    // well.
    Input::multiTouchEnabled = true;
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));

    // The same gesture with multi-touch on. Presses are tracked by pointer id, so B's tap
    // completes while the first finger is still down on A.
    log.clear();
    Down(150, 150, 0);
    Down(600, 150, 1);
    EXPECT_EQ(Input::touchCount(), 2);
    Up(600, 150, 1);
    Up(150, 150, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));
}

}  // namespace
}  // namespace quillet
