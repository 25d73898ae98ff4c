/*
 * Builds the screens' widgets in layers. Box and Fill create and place a bare object, Picture and
 * Label put a graphic on a Box, and the buttons, sheet and bar are assembled from those. Each
 * builder takes a parent and returns the new object or its main component, so a caller can hang
 * further children on it. Pictures and labels let pointer events through unless told otherwise,
 * which keeps decoration from taking a press meant for the control beneath. Sizes inside a control
 * are fractions of its own height or side, so it keeps its proportions at any size.
 */
#include "screens/common/screen_widgets.h"

#include "core/util/utility.h"
#include "platform/engine/color_contrast.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/common/screen_style.h"
#include "shell/util/button_base.h"

#include <algorithm>

namespace quillet {

Color style::Hex(std::string_view hex) { return Utility::HexToColor(hex); }

// Compares the contrast of white and of TextDark against the fill and keeps the higher; a tie goes
// to white.
Color style::LabelOn(std::string_view fillHex) {
    const Color fill = Hex(fillHex), dark = Hex(TextDark);
    return ContrastRatio(Color::White(), fill) >= ContrastRatio(dark, fill) ? Color::White() : dark;
}

namespace screen {

// The pivot is fixed at the middle, so `position` always leads to the box's centre and not to its
// edge. A box 90 wide at anchor {0, 0.5} and position {50, 0} spans 5 to 95 units from the
// parent's left edge.
GameObject* Box(GameObject* parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = CreateObject(std::move(name), parent);
    RectTransform& rect = object->transform();
    rect.SetAnchor(anchor);
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

GameObject* Fill(GameObject* parent, std::string name, Vector2 insetMin, Vector2 insetMax) {
    GameObject* object = CreateObject(std::move(name), parent);
    object->transform().StretchToParent(insetMin, insetMax);
    return object;
}

Image* Picture(GameObject* parent, std::string name, std::string sprite, Color color, Vector2 anchor,
               Vector2 position, Vector2 size, bool hit) {
    GameObject* object = Box(parent, std::move(name), anchor, position, size);
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = hit;
    return image;
}

Text* Label(GameObject* parent, std::string name, std::string text, int fontSize, Color color, Vector2 anchor,
            Vector2 position, Vector2 size, TextAnchor alignment) {
    GameObject* object = Box(parent, std::move(name), anchor, position, size);
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    label->horizontalOverflow = Text::HorizontalWrap::Overflow;
    // Best fit works between the two limits below: a 44 label can go down to 22, while a 16 one
    // stops at 10 because of the floor.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = fontSize;
    label->resizeTextMinSize = std::max(10, fontSize / 2);
    return label;
}

namespace {

// Makes a picture tappable: it has to take pointer events itself, whatever `hit` it was built
// with. Call it once per face, as each call adds another Button and ButtonBase.
Button* MakePressable(Image* face) {
    GameObject& object = face->gameObject();
    face->raycastTarget = true;
    auto* button = object.AddComponent<Button>();
    button->targetGraphic = face;
    object.AddComponent<ButtonBase>();
    return button;
}

}  // namespace

Button* TextButton(GameObject* parent, std::string name, std::string label, std::string_view fillHex, Vector2 anchor,
                   Vector2 position, Vector2 size) {
    Image* face = Picture(parent, std::move(name), "button", style::Hex(fillHex), anchor, position, size, true);
    Button* button = MakePressable(face);
    // The type size is 36% of the height, held between 24 and HeadingSize: a height of 150 gives
    // 54, 170 gives 61 and is cut to 60, and 60 gives 21 and is raised to 24. The label box is
    // narrower than the pill by half its height, which keeps text off the round ends: 475 units on
    // a 560 × 170 button.
    const int fontSize = std::clamp(static_cast<int>(size.y * 0.36f), 24, style::HeadingSize);
    // The pill's lip takes the lower twelfth: the label sits on the face above it.
    Text* text = Label(&face->gameObject(), "Text", std::move(label), fontSize, style::LabelOn(fillHex), {0.5f, 0.5f},
                       {0, size.y * 0.04f}, {size.x - size.y * 0.5f, size.y * 0.8f});
    text->bold = true;
    return button;
}

Button* IconButton(GameObject* parent, std::string name, std::string icon, std::string_view fillHex, Vector2 anchor,
                   Vector2 position, float side) {
    Image* face = Picture(parent, std::move(name), "button_round", style::Hex(fillHex), anchor, position, {side, side},
                          true);
    Button* button = MakePressable(face);
    // The icon takes 58% of the side and sits slightly above the middle: on a 150 button it is 87
    // units wide and raised by 4.5.
    Picture(&face->gameObject(), "Icon", std::move(icon), style::LabelOn(fillHex), {0.5f, 0.5f}, {0, side * 0.03f},
            {side * 0.58f, side * 0.58f});
    return button;
}

// Relies on the child name "Text" that TextButton gives its label; change both together. An
// IconButton's child is called "Icon", so it yields null here.
Text* ButtonLabel(Button* button) {
    if (!button) return nullptr;
    GameObject* child = button->gameObject().Find("Text");
    return child ? child->GetComponent<Text>() : nullptr;
}

CanvasGroup* Layer(GameObject* parent, std::string name) {
    GameObject* object = Fill(parent, std::move(name));
    return object->AddComponent<CanvasGroup>();
}

Image* Dimmer(GameObject* parent, std::string name, float alpha) {
    GameObject* object = Fill(parent, std::move(name));
    auto* image = object->AddComponent<Image>();
    image->color = style::Hex(style::Dim).WithAlpha(alpha);
    image->raycastTarget = true;
    return image;
}

// The extra 72 units are 36 on each side, so a 900 × 1200 sheet is drawn at 972 × 1272. It takes
// pointer events, so a tap on the sheet does not fall through to what lies behind it.
Image* Sheet(GameObject* parent, std::string name, Vector2 position, Vector2 size) {
    // The popup picture keeps a transparent margin around its body: the sheet is drawn a little larger.
    return Picture(parent, std::move(name), "popup_bg", style::Hex(style::Sheet), {0.5f, 0.5f}, position,
                   {size.x + 72, size.y + 72}, true);
}

Slider* Bar(GameObject* parent, std::string name, std::string_view fillHex, Vector2 anchor, Vector2 position,
            Vector2 size, bool withKnob) {
    // Only the well takes pointer events; the fill and the knob let them pass, so a press on the
    // bar lands on the object that carries the Slider.
    Image* well = Picture(parent, std::move(name), "bar_bg", style::Hex(style::Well), anchor, position, size, true);
    GameObject& root = well->gameObject();
    // The inset is 12% of the height on all four sides, which leaves a rim of the well visible
    // around the fill: about 6.7 units on a bar 56 high.
    GameObject* area = Fill(&root, "FillArea", {size.y * 0.12f, size.y * 0.12f}, {size.y * 0.12f, size.y * 0.12f});
    GameObject* fill = Fill(area, "Fill");
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->sprite = "bar_fill";
    fillImage->color = style::Hex(fillHex);
    fillImage->raycastTarget = false;
    auto* slider = root.AddComponent<Slider>();
    slider->fillRect = fill;
    slider->transition = Slider::Transition::None;
    if (withKnob) {
        // The knob's area is shortened by half the bar's height at each end: a 560 × 56 bar leaves
        // 504 units of it. The knob itself is 1.6 times the height, here 89.6, so it stands out
        // above and below the well.
        GameObject* handleArea = Fill(&root, "HandleArea", {size.y * 0.5f, 0}, {size.y * 0.5f, 0});
        GameObject* knob = Box(handleArea, "Handle", {0, 0.5f}, {0, 0}, {size.y * 1.6f, size.y * 1.6f});
        auto* knobImage = knob->AddComponent<Image>();
        knobImage->sprite = "slider_knob";
        knobImage->raycastTarget = false;
        slider->handleRect = knob;
    }
    return slider;
}

}  // namespace screen
}  // namespace quillet
