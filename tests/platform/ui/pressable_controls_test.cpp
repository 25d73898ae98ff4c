// The controls a screen reader is offered: only those a touch would press, in reading order, named by
// their texts or else by their objects, and pressed as a tap would press them.
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pressable_controls.h"
#include "platform/ui/readable_text.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

// Builds small screens of buttons and checks what a screen reader would be given: which controls,
// in what order and under which names. Control makes a button from an image, with a text child
// when a label is passed, and Offered turns the list for the whole world into plain labels that
// can be compared. Tests run a Step before they ask for the controls or press one; the one that
// reads a box's texts does without.
struct ControlsFixture : UiFixture {
    Button* Control(GameObject* parent, std::string name, Rect r, std::string label = {}) {
        Image* image = Box(parent, std::move(name), r);
        auto* button = image->gameObject().AddComponent<Button>();
        // Without a label no text child is made, so the name has to come from the object itself.
        if (!label.empty()) {
            GameObject* text = CreateObject("Label", &image->gameObject());
            text->AddComponent<Text>()->text = std::move(label);
        }
        return button;
    }

    std::vector<std::string> Offered() {
        std::vector<std::string> labels;
        for (const PressableControl& c : PressableControlsInReadingOrder(world))
            labels.push_back(ControlLabel(c.control->gameObject()));
        return labels;
    }
};

TEST(PressableControls, AreOfferedInReadingOrderNamedByTextOrObject) {
    ControlsFixture f;
    // Made out of order; "Next" sits a little lower than "Pause" but on its row.
    f.Control(f.canvas, "NextGameButton", {900, 1690, 120, 120});
    // The markup is dropped and the line break becomes a space, giving "PLAY NOW".
    f.Control(f.canvas, "Play", {340, 900, 400, 160}, "<b>PLAY</b>\nNOW");
    f.Control(f.canvas, "PauseButton", {60, 1700, 120, 120});
    f.Control(f.canvas, "btn_settings", {340, 600, 400, 160});
    f.Control(f.canvas, "ColumnButton2", {340, 450, 400, 100});
    Button* off = f.Control(f.canvas, "Off", {340, 300, 400, 160}, "OFF");
    off->SetInteractable(false);
    f.Step();
    // Object names are turned into words and lose their "Button" or "btn" part: "NextGameButton"
    // becomes "Next game" and "ColumnButton2" becomes "Column 2". The control that is not
    // interactable is missing altogether.
    EXPECT_EQ(f.Offered(), (std::vector<std::string>{"Pause", "Next game", "PLAY NOW", "Settings", "Column 2"}));
}

TEST(PressableControls, ACoveredControlIsNeitherOfferedNorPressed) {
    ControlsFixture f;
    int presses = 0;
    Button* under = f.Control(f.canvas, "Under", {340, 900, 400, 160}, "UNDER");
    const Connection pressed = under->onClick.Subscribe([&] { ++presses; });
    f.Step();
    // Shows that the press works while nothing is on top, so the later refusal can be put down to
    // the cover.
    ASSERT_TRUE(PressControl(f.world, *under));
    EXPECT_EQ(presses, 1);

    GameObject* sheet = ui::CreateCanvas("Sheet", 10);
    // Not a control, yet as an image over the whole canvas at a higher sorting order it takes any
    // touch meant for "Under". "Close" is made after it and so lies above it.
    f.Box(sheet, "Dimmer", {0, 0, 1080, 1920});
    f.Control(sheet, "Close", {440, 1200, 200, 120}, "CLOSE");
    f.Step();
    EXPECT_EQ(f.Offered(), (std::vector<std::string>{"CLOSE"}));
    EXPECT_FALSE(PressControl(f.world, *under));
    EXPECT_EQ(presses, 1);
}

TEST(ReadableText, ReadsTheTextsAsSentencesAndNamesEachControl) {
    ControlsFixture f;
    GameObject* box = CreateObject("Box", f.canvas);
    CreateObject("Title", box)->AddComponent<Text>()->text = "PAUSED";
    CreateObject("Body", box)->AddComponent<Text>()->text = "Your game is kept.";
    GameObject* hidden = CreateObject("Hidden", box);
    hidden->AddComponent<Text>()->text = "not shown";
    hidden->SetActive(false);
    f.Control(box, "Resume", {340, 900, 400, 160}, "RESUME");
    f.Control(box, "CloseButton", {900, 1500, 100, 100});
    GameObject* row = CreateObject("VibrationRow", box);
    CreateObject("Label", row)->AddComponent<Text>()->text = "VIBRATION";
    // Has no text of its own, so it is named by the label beside it in the row, not by its
    // object's name.
    f.Control(row, "Switch", {700, 400, 200, 100});
    // "PAUSED" gains a full stop while the body keeps its own. "RESUME" is left out because it
    // belongs to a control, and the hidden text because its object is inactive.
    EXPECT_EQ(ReadableText(*box), "PAUSED. Your game is kept. VIBRATION.");
    EXPECT_EQ(ControlLabels(*box), (std::vector<std::string>{"RESUME", "Close", "VIBRATION"}));
}

}  // namespace
}  // namespace quillet::testing
