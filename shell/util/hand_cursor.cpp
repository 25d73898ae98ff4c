/*
 * Draws the pointer as an image that follows the mouse and swaps its sprite on button changes.
 * Create builds the canvas and links the image, Start hides the system pointer, and Update then
 * handles buttons before movement.
 */
#include "shell/util/hand_cursor.h"

#include "platform/art/art_library.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/system/system_cursor.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_root.h"

namespace quillet {

HandCursor* HandCursor::Create() {
    GameObject* root = ui::CreateCanvas("HandCursor", kSortingOrder);
    World::Current().DontDestroyOnLoad(root);
    // Inactive until the image is linked, because Start passes the first sprite to Use, which does
    // nothing without an image.
    root->SetActive(false);
    GameObject* picture = CreateObject("Cursor", root);
    auto* image = picture->AddComponent<Image>();
    // The picture lies on top under the pointer and would otherwise catch the hits meant for the
    // controls below.
    image->raycastTarget = false;
    auto* cursor = root->AddComponent<HandCursor>();
    cursor->image = image;
    root->SetActive(true);
    return cursor;
}

void HandCursor::Start() {
    SystemCursor::SetVisible(false);
    Use(cursorTex);
}

void HandCursor::Use(const std::string& sprite) {
    Image* picture = image.Get();
    if (!picture || picture->sprite == sprite) return;
    picture->sprite = sprite;
    RectTransform& rect = picture->transform();
    rect.SetAnchor({0, 0});
    rect.sizeDelta = drawSize;
    // The pivot sits on the hot spot, so placing the pivot places the hot spot.
    const auto natural = ArtLibrary::Instance().NaturalSize(sprite);
    const Vector2 pixels = natural ? Vector2(static_cast<float>(natural->width), static_cast<float>(natural->height))
                                   : drawSize;
    // The hot spot is measured from the top but the pivot from the bottom, hence the 1 - y. For an
    // 80 × 104 picture this gives x = 45 / 80 = 0.5625 and y = 1 - 25 / 104, about 0.76.
    rect.pivot = {kHotSpot.x / pixels.x, 1.0f - kHotSpot.y / pixels.y};
}

void HandCursor::Update() {
    if (Input::GetMouseButtonDown(0)) Use(cursorTexDown);
    if (Input::GetMouseButtonUp(0)) Use(cursorTexUp);
    const Vector2 position = Input::mousePosition();
    if (position == lastPosition) return;  // nothing to redraw
    lastPosition = position;
    if (Image* picture = image.Get()) picture->transform().SetPosition(position);
}

void HandCursor::OnDestroy() { SystemCursor::SetVisible(true); }

}  // namespace quillet
