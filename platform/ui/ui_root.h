#pragma once
// Short ways to build user interfaces in code: a canvas root for a scene and the common widgets.
//     GameObject* root = ui::CreateCanvas("Canvas");
//     Button* play = ui::MakeButton(root, "Play", "button_green", "PLAY");
//     play->onClick.Subscribe(this, [this] { OnPlayClick(); });
#include "platform/engine/math.h"

#include <string>

namespace quillet {

class Button;
class GameObject;
class Image;
class Text;

namespace ui {

// A root object stretched over the canvas, with a Canvas component.
GameObject* CreateCanvas(std::string name, int sortingOrder = 0);
// An image at the art's natural size (100 x 100 without art).
Image* MakeImage(GameObject* parent, std::string name, std::string sprite, Color color = Color::White());
// A text filling its parent, centred, that pointer events pass through.
Text* MakeText(GameObject* parent, std::string name, std::string text, int fontSize, Color color = Color::White());
// A button with its image and, unless the label is empty, a centred label child named "Text".
Button* MakeButton(GameObject* parent, std::string name, std::string sprite, std::string label = {});

}  // namespace ui
}  // namespace quillet
