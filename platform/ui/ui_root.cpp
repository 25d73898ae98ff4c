/*
 * Builds ready-to-use objects by creating a game object, adding its component and setting the
 * defaults; MakeButton is put together from MakeImage and MakeText.
 */
#include "platform/ui/ui_root.h"

#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace quillet::ui {

GameObject* CreateCanvas(std::string name, int sortingOrder) {
    GameObject* root = CreateObject(std::move(name));
    root->transform().StretchToParent();
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

Image* MakeImage(GameObject* parent, std::string name, std::string sprite, Color color) {
    GameObject* object = CreateObject(std::move(name), parent);
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Needs the sprite set first, as the size comes from it.
    image->SetNativeSize();
    return image;
}

Text* MakeText(GameObject* parent, std::string name, std::string text, int fontSize, Color color) {
    GameObject* object = CreateObject(std::move(name), parent);
    object->transform().StretchToParent();
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    // Otherwise a label over a button would be the topmost hit in place of the button's image.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(GameObject* parent, std::string name, std::string sprite, std::string label) {
    Image* image = MakeImage(parent, std::move(name), std::move(sprite));
    GameObject& object = image->gameObject();
    auto* button = object.AddComponent<Button>();
    button->targetGraphic = image;
    if (!label.empty()) {
        // The text takes 45% of the button's height, at least 20: a height of 90 gives 40, while a
        // height of 30 gives 13 and so becomes 20. The height is already known because MakeImage
        // has sized the object.
        const int size = std::max(20, static_cast<int>(object.transform().sizeDelta.y * 0.45f));
        MakeText(&object, "Text", std::move(label), size, Color::White());
    }
    return button;
}

}  // namespace quillet::ui
