// Toggle, slider and text field driven by pointer, key and text events.
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillet {
namespace {

using testing::UiFixture;

// Drives controls through the same input path as a running game and checks their values, events
// and tints. Tests place a control at known canvas coordinates, subscribe to its events, then
// inject presses, keys or text and compare what was recorded. Tap ends with a Step, so visual
// state that is updated per frame has settled before it is checked. The text field tests build on
// this fixture and collect every event in vectors. The last suite changes the tree above a button
// once per case and checks its interaction state before and after a frame.
struct ControlsTest : ::testing::Test, UiFixture {
    void Tap(float x, float y) {
        Down(x, y);
        Up(x, y);
        Step();
    }
};

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsMark) {
    Image* back = Box(canvas, "Toggle", {100, 100, 100, 100});
    Image* mark = Box(&back->gameObject(), "Mark", {10, 10, 80, 80});
    // The mark covers the tapped point (it spans 110..190), so it is taken out of hit testing and
    // the press lands on the toggle's own image.
    mark->raycastTarget = false;
    auto* toggle = back->gameObject().AddComponent<Toggle>();
    toggle->graphic = mark;
    // Gives a known off state, so the first tap is the one that turns the toggle on.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> changes;
    auto c = toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    Tap(150, 150);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(mark->tint.a, 1.0f);
    Tap(150, 150);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(mark->tint.a, 0.0f);
    toggle->SetIsOn(false);  // no change, no event
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, SliderFollowsThePointerOverItsFillArea) {
    // Slider 100..500 wide; its fill area is inset by 50 on each side: 150..450.
    Image* back = Box(canvas, "Slider", {100, 100, 400, 40});
    GameObject* area = CreateObject("Fill Area", &back->gameObject());
    area->transform().StretchToParent({50, 0}, {50, 0});
    GameObject* fill = CreateObject("Fill", area);
    fill->AddComponent<Image>()->raycastTarget = false;
    auto* slider = back->gameObject().AddComponent<Slider>();
    slider->fillRect = fill;
    // With no size of its own, the fill's rectangle comes from its anchors alone, so anchorMax.x
    // shows the slider's normalised value.
    fill->transform().sizeDelta = {0, 0};
    std::vector<float> values;
    auto c = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // The value is the pointer's place within the fill area, not the slider: (225 - 150) / 300 =
    // 0.25, and the move to 228 gives 78 / 300 = 0.26.
    Down(225, 120);  // a quarter of the fill area: the value jumps there, no drag threshold
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Move(228, 120);
    EXPECT_NEAR(slider->value(), 0.26f, 1e-5f);
    Move(1000, 120);  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Up(1000, 120);
    // One event for the press and one for each of the two moves; the release at the same place
    // adds none.
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 1.0f);

    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    // 0.33 of the range 0..10 is 3.3, which rounds to 3. The fill then shows the rounded value, 3
    // / 10 = 0.3, and not the 0.33 that was asked for.
    slider->SetNormalizedValue(0.33f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 0.3f);
}

struct InputFieldTest : ControlsTest {
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changed, ended;
    int started = 0;
    // Declared after the vectors and the counter that the callbacks write to, so the connections
    // are destroyed before them.
    Connection c1, c2, c3;

    void SetUp() override {
        // The field covers x 100..700 and y 100..200. The tests rely on this: (200, 150) starts
        // editing and (900, 1500) is a press outside it.
        Image* box = Box(canvas, "Field", {100, 100, 600, 100});
        text = ui::MakeText(&box->gameObject(), "Text", "", 40);
        placeholder = ui::MakeText(&box->gameObject(), "Placeholder", "Name...", 40);
        field = box->gameObject().AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = placeholder;
        c1 = field->onValueChanged.Subscribe([this](const std::string& s) { changed.push_back(s); });
        c2 = field->onEndEdit.Subscribe([this](const std::string& s) { ended.push_back(s); });
        c3 = field->onStartEdit.Subscribe([this](const std::string&) { ++started; });
    }
};

TEST_F(InputFieldTest, EditsBetweenPressAndReturn) {
    Type("ab");  // not editing yet
    EXPECT_EQ(field->text(), "");
    Tap(200, 150);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    EXPECT_EQ(started, 1);
    // Text arriving in one event makes one change, so the two characters here add a single entry,
    // "Hé", to the list checked below.
    Type("Hé");
    Type("j");
    Key("Backspace");
    EXPECT_EQ(field->text(), "Hé");
    Key("Backspace");  // removes the whole two-byte character
    EXPECT_EQ(field->text(), "H");
    // The placeholder stays switched off as long as any text is left, here the "H" that survived
    // both deletions.
    EXPECT_FALSE(placeholder->gameObject().activeSelf());
    Key("Return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(changed, (std::vector<std::string>{"Hé", "Héj", "Hé", "H"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"H"}));
}

TEST_F(InputFieldTest, PressElsewhereEndsEditing) {
    Tap(200, 150);
    Type("x");
    // Nothing is placed at this point, so editing has to end even when the press hits no object.
    // The text typed so far is still handed to onEndEdit.
    Tap(900, 1500);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    Tap(200, 150);
    // Three characters but five bytes in UTF-8, so a limit counted in bytes would cut the text
    // short. The "z" that follows is dropped because the limit is reached.
    Type("ñañ");
    Type("z");
    EXPECT_EQ(field->text(), "ñañ");
    // The limit holds for text set from code as well as for typed text.
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, TypedMarkupIsShownAsWritten) {
    // Switched on first so that the test proves the field turns it off; otherwise the tags would
    // be read as markup and vanish from view.
    text->richText = true;
    Tap(200, 150);
    Type("<color=#ff0000>x</color>");
    EXPECT_FALSE(text->richText);
    EXPECT_EQ(text->text, "<color=#ff0000>x</color>");
}

TEST_F(InputFieldTest, CaretBlinksWhileEditing) {
    Tap(200, 150);
    bool shown = false, hidden = false;
    // 120 frames of 1/60 s make two seconds, long enough to see the caret both shown and hidden
    // without tying the test to a blink rate.
    for (int i = 0; i < 120; ++i) {
        Step();
        (text->showCaret ? shown : hidden) = true;
    }
    EXPECT_TRUE(shown && hidden);
    Key("Escape");
    Step();
    EXPECT_FALSE(text->showCaret);
}

// A control's interaction state (and its tint) follows every change of the groups above it, without
// looking at them per frame: each case changes the tree once and checks the state right after.
struct GroupChange {
    const char* name;
    // Receives the three levels of the tree, outermost first, and makes one change to them.
    std::function<void(GameObject& outer, GameObject& inner, GameObject& control)> change;
    bool interactable;
};

struct GroupChangeTest : ::testing::TestWithParam<GroupChange>, UiFixture {};

TEST_P(GroupChangeTest, ControlTakesTheNewStateAtOnce) {
    GameObject* outer = &Box(canvas, "Outer", {0, 0, 1080, 1920})->gameObject();
    GameObject* inner = &Box(outer, "Inner", {0, 0, 1080, 1920})->gameObject();
    Image* face = Box(inner, "Button", {100, 100, 200, 100});
    auto* button = face->gameObject().AddComponent<Button>();
    Step();
    // Asserts the starting point, so a case that expects a disabled button cannot pass merely
    // because it was never interactable.
    ASSERT_TRUE(button->IsInteractable());

    GetParam().change(*outer, *inner, face->gameObject());
    // Read before any frame runs: the state must follow from the change itself. It is read again
    // after the Step to show that the frame does not undo it.
    EXPECT_EQ(button->IsInteractable(), GetParam().interactable);
    Step();
    EXPECT_EQ(button->IsInteractable(), GetParam().interactable);
    EXPECT_EQ(face->tint, GetParam().interactable ? button->colors.normalColor : button->colors.disabledColor);
}

// Returns the group already switched off, so a case can go on to switch it on again, disable it or
// destroy it.
CanvasGroup* Blocking(GameObject& o) {
    auto* group = o.AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    return group;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GroupChangeTest,
    ::testing::Values(
        GroupChange{"GroupOnGrandparentSwitchedOff", [](GameObject& o, GameObject&, GameObject&) { Blocking(o); }, false},
        GroupChange{"GroupSwitchedOffAndOnAgain",
                    [](GameObject& o, GameObject&, GameObject&) { Blocking(o)->SetInteractable(true); }, true},
        GroupChange{"BlockingGroupDisabled",
                    [](GameObject&, GameObject& i, GameObject&) { Blocking(i)->SetEnabled(false); }, true},
        GroupChange{"BlockingGroupDestroyed", [](GameObject&, GameObject& i, GameObject&) { Destroy(Blocking(i)); }, true},
        GroupChange{"OneOfTwoBlockingGroupsSwitchedOn",
                    [](GameObject& o, GameObject& i, GameObject&) {
                        Blocking(o);
                        // The outer group still blocks, so one willing group nearer to the control
                        // is not enough.
                        Blocking(i)->SetInteractable(true);
                    },
                    false},
        GroupChange{"ControlMovedUnderABlockingGroup",
                    [](GameObject&, GameObject&, GameObject& c) {
                        // Three parents up from the button, past Inner and Outer, is the canvas,
                        // so the new object is a sibling of Outer and its group reaches the button
                        // solely through the move below.
                        GameObject* other = CreateObject("Other", c.parent()->parent()->parent());
                        Blocking(*other);
                        c.SetParent(other);
                    },
                    false},
        GroupChange{"ParentMovedOutFromUnderABlockingGroup",
                    [](GameObject& o, GameObject& i, GameObject&) {
                        Blocking(o);
                        // The button goes along with Inner and ends up directly below the canvas,
                        // out of reach of the group on Outer.
                        i.SetParent(o.parent());
                    },
                    true},
        GroupChange{"ControlSwitchedOnWhileItsObjectWasInactive",
                    [](GameObject& o, GameObject& i, GameObject&) {
                        // The group appears while the button's object is inactive, so the button
                        // has to pick up the new state when it becomes active again.
                        i.SetActive(false);
                        Blocking(o);
                        i.SetActive(true);
                    },
                    false},
        GroupChange{"ControlSwitchedOff",
                    [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<Button>()->SetInteractable(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
