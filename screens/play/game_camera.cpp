#include "screens/play/game_camera.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

void GameCamera::SetOrthographicSize(float size) {
    orthographicSize = size;
    Apply();
}

float GameCamera::BoardScale(float size, float canvasHeight, const Rect& area) {
    // Reference units per world unit of a board filmed at the default size.
    constexpr float UnitsPerWorldUnit = BoardSize.y / (2 * DefaultSize);
    const float filmed = size > 0 ? canvasHeight / (2 * size * UnitsPerWorldUnit) : 1.0f;
    const float fits = std::min(area.width / BoardSize.x, area.height / BoardSize.y);
    return std::max(0.0f, std::min(filmed, fits));
}

void GameCamera::Apply() {
    GameObject* filmed = board.Get();
    if (!filmed) return;
    const Rect canvas = World::Current().canvasRect;
    const Rect freeArea{canvas.x, canvas.y + bottomInset, canvas.width, canvas.height - topInset - bottomInset};
    const float scale = BoardScale(orthographicSize, canvas.height, freeArea);
    filmed->transform().localScale = {scale, scale};
    // The board's centre sits at the centre of the free area.
    const Vector2 centre = freeArea.Center();
    filmed->transform().anchoredPosition = {centre.x - (canvas.x + canvas.width / 2), centre.y - (canvas.y + canvas.height / 2)};
}

}  // namespace quillet
