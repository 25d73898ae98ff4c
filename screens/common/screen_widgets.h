#pragma once
// Builders of the pieces the screens are made of, in the shared look: boxes placed by an anchor,
// pictures, labels, buttons that carry the press effect, full-screen layers and dimmers. Every
// builder names the object it makes, so flows and tests can find it by name.
//     Button* play = screen::TextButton(root, "PlayButton", "PLAY", style::Green, {0.5f, 0.5f}, {0, 0}, {560, 170});
#include "platform/engine/math.h"
#include "platform/ui/text_anchor.h"

#include <string>
#include <string_view>

namespace quillet {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;

namespace screen {

// An empty rectangle of `size` whose centre sits `position` away from the point `anchor` of its parent.
GameObject* Box(GameObject* parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size);
// A rectangle stretched over its parent, less the insets.
GameObject* Fill(GameObject* parent, std::string name, Vector2 insetMin = {0, 0}, Vector2 insetMax = {0, 0});

// A picture (pointer events pass through it unless `hit`).
Image* Picture(GameObject* parent, std::string name, std::string sprite, Color color, Vector2 anchor,
               Vector2 position, Vector2 size, bool hit = false);
// A one-line label that never wraps; it shrinks (down to half its size) rather than overflow its box.
Text* Label(GameObject* parent, std::string name, std::string text, int fontSize, Color color, Vector2 anchor,
            Vector2 position, Vector2 size, TextAnchor alignment = TextAnchor::MiddleCenter);

// A pill button with a bold label, the press effect and the named object.
Button* TextButton(GameObject* parent, std::string name, std::string label, std::string_view fillHex, Vector2 anchor,
                   Vector2 position, Vector2 size);
// A round button with an icon from the art library in its middle.
Button* IconButton(GameObject* parent, std::string name, std::string icon, std::string_view fillHex, Vector2 anchor,
                   Vector2 position, float side);
// The label child of a TextButton (null for another object).
Text* ButtonLabel(Button* button);

// A full-screen layer with an opacity group.
CanvasGroup* Layer(GameObject* parent, std::string name);
// A full-screen dark picture that catches every pointer event, at `alpha`.
Image* Dimmer(GameObject* parent, std::string name, float alpha);
// A popup's sheet: the popup picture in the sheet colour, centred at `position`.
Image* Sheet(GameObject* parent, std::string name, Vector2 position, Vector2 size);

// A horizontal bar 0 to 1: a well, a fill in `fillHex` and a knob, sized `size`.
Slider* Bar(GameObject* parent, std::string name, std::string_view fillHex, Vector2 anchor, Vector2 position,
            Vector2 size, bool withKnob);

}  // namespace screen
}  // namespace quillet
