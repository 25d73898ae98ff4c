#pragma once
// A hand-shaped mouse pointer drawn by the app on a canvas above everything (desktop builds): one
// picture while the pointer moves, another while the primary button is down and another after it
// comes up, with the hot spot (45, 25) pixels from the picture's top-left corner. The system pointer
// is hidden while it lives.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <string>

namespace quillet {

class Image;

class HandCursor final : public Component {
public:
    static constexpr Vector2 kHotSpot{45, 25};  // pixels of the picture, from its top-left corner
    static constexpr int kSortingOrder = 1000;

    // Art names of the three pictures.
    std::string cursorTex = "hand_cursor";
    std::string cursorTexDown = "hand_cursor";
    std::string cursorTexUp = "hand_cursor";
    // Size the picture is drawn at, in reference units.
    Vector2 drawSize{80, 104};
    Ref<Image> image;

    // A kept canvas root with the cursor picture and this component.
    static HandCursor* Create();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Use(const std::string& sprite);
    Vector2 lastPosition{-1, -1};
};

}  // namespace quillet
