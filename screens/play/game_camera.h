#pragma once
// The play scene's orthographic camera over the hosted game. Its size is how many world units the
// view shows above the centre; a game board built for a 9:16 view of size 6.4 (1920 reference units
// tall) is drawn at canvas height ÷ (300 × size), but never larger than fits the free area, so no
// window shape crops the field.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace quillet {

class GameCamera final : public Component {
public:
    static constexpr float DefaultSize = 6.4f;
    static constexpr Vector2 BoardSize{1080, 1920};

    float orthographicSize = DefaultSize;
    // The game board the camera films; it must fit between the strips of `topInset` and `bottomInset` reference units.
    Ref<GameObject> board;
    float topInset = 0;
    // A strip kept free along the bottom (the banner's place while adverts are on).
    float bottomInset = 0;

    // Sets the size and redraws the board at it.
    void SetOrthographicSize(float size);
    // The board's scale for this size, canvas height and free area (reference units).
    static float BoardScale(float size, float canvasHeight, const Rect& area);
    void Apply();
};

}  // namespace quillet
